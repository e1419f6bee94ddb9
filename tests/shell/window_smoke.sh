#!/usr/bin/env bash
# The real window under a virtual X display: a mouse drag sent with xdotool reaches the game's input (the
# session's recording holds the press, the moves and the release), and a terminate signal quits it cleanly.
# Usage: window_smoke.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (./test installs it)"; exit 1; }
done

cat >"$tmp/session.sh" <<'SESSION'
bin="$1"
dir="$2"
# SDL's video start-up (the desktop bus, the GL driver) keeps a few allocations until exit; they are not ours.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
timeout 30 "$bin" --size 400x300 --seconds 25 --data-dir "$dir/data" --record "$dir/session.json" \
    >"$dir/out" 2>"$dir/err" &
game=$!
source "$dir/game_window.sh"
window=$(game_window "$game" 10)
if [ -z "$window" ]; then
    echo "FAIL: no game window appeared: $(cat "$dir/err")"
    kill "$game" 2>/dev/null
    exit 1
fi
sleep 0.3
xdotool mousemove --window "$window" 60 60 mousedown 1 \
    mousemove --window "$window" 120 100 sleep 0.1 mousemove --window "$window" 200 150 sleep 0.1 mouseup 1
sleep 1
kill -TERM "$game"
wait "$game"
echo "exit=$?" >"$dir/exit"
SESSION

cp "$(dirname "$0")/lib/game_window.sh" "$tmp/"
timeout 60 xvfb-run -a -s "-screen 0 800x600x24" bash "$tmp/session.sh" "$bin" "$tmp" || {
    echo "FAIL: the window session did not finish"
    exit 1
}
failures=0
grep -q '^exit=0$' "$tmp/exit" 2>/dev/null || { echo "FAIL: the game did not exit cleanly: $(cat "$tmp/exit" "$tmp/err" 2>/dev/null)"; failures=1; }
for kind in '"pointer":"down"' '"pointer":"move"' '"pointer":"up"' '"app":"quit"'; do
    grep -q "$kind" "$tmp/session.json" 2>/dev/null || { echo "FAIL: the recording lacks $kind"; failures=1; }
done
# The press was at window pixel (60, 60) of a 300-pixel-high window: screen y is counted from the bottom.
grep -q '"pointer":"down","screen":\[60.5,239.5\]' "$tmp/session.json" 2>/dev/null ||
    { echo "FAIL: the press is not at (60.5, 239.5) in screen pixels"; failures=1; }
[ "$failures" -eq 0 ] || { cat "$tmp/session.json" "$tmp/err" 2>/dev/null; exit 1; }
echo "window_smoke: passed"
