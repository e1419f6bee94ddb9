#!/usr/bin/env bash
# The first tutorial played in a real window under a virtual X display: the stored solution's drags, made
# with the real mouse through xdotool, win the level (the analytics get "level_finish" with "win").
# Skips (exit 77) when Xvfb or xdotool is missing.
# Usage: window_level.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
root="$2"
solution="$root/content/solutions/Tutorial1.json"
for tool in xvfb-run xdotool awk; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f "$solution" ] || { echo "SKIP: no stored solution $solution yet"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The drags as window pixels: the level camera shows 5 units above and below the middle of a 1280x720 view.
awk -F'[][,:" ]+' '/"pointer"/ {
    for (i = 1; i < NF; i++) { if ($i == "at") at = $(i + 1); if ($i == "pointer") kind = $(i + 1);
                               if ($i == "world") { x = $(i + 1); y = $(i + 2) } }
    printf "%s %s %d %d\n", at, kind, 640 + x * 72, 360 - y * 72 }' "$solution" >"$tmp/drags"
[ -s "$tmp/drags" ] || { echo "FAIL: no drags read from $solution"; exit 1; }

cat >"$tmp/session.sh" <<'SESSION'
bin="$1"
dir="$2"
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
timeout 60 "$bin" --scene Tutorial1 --size 1280x720 --seconds 40 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err" &
game=$!
source "$dir/game_window.sh"
window=$(game_window "$game" 40)
if [ -z "$window" ]; then
    echo "no game window appeared: $(cat "$dir/err")" >"$dir/failure"
    kill "$game" 2>/dev/null
    exit 0
fi
sleep 1.5
previous=""
while read -r at kind x y; do
    [ -n "$previous" ] && sleep "$(awk -v a="$at" -v b="$previous" 'BEGIN { d = a - b; print (d > 0 ? d : 0) }')"
    previous="$at"
    case "$kind" in
    down) xdotool mousemove --window "$window" "$x" "$y" mousedown 1 ;;
    move) xdotool mousemove --window "$window" "$x" "$y" ;;
    up) xdotool mousemove --window "$window" "$x" "$y" mouseup 1 ;;
    esac
done <"$dir/drags"
for _ in $(seq 1 200); do
    grep '"level_finish"' "$dir/data/analytics/events.jsonl" 2>/dev/null | grep -q '"result":"win"' && break
    sleep 0.1
done
kill -TERM "$game"
wait "$game"
SESSION

cp "$(dirname "$0")/lib/game_window.sh" "$tmp/"
timeout 90 xvfb-run -a -s "-screen 0 1600x1000x24" bash "$tmp/session.sh" "$bin" "$tmp" || {
    echo "FAIL: the window session did not finish"
    exit 1
}
[ -f "$tmp/failure" ] && { echo "FAIL: $(cat "$tmp/failure")"; exit 1; }
grep '"level_finish"' "$tmp/data/analytics/events.jsonl" 2>/dev/null | grep -q '"result":"win"' || {
    echo "FAIL: the level was not won with the real mouse"
    cat "$tmp/data/analytics/events.jsonl" "$tmp/err" 2>/dev/null
    exit 1
}
echo "window_level: Tutorial1 won with the mouse"
