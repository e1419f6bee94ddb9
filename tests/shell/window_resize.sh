#!/usr/bin/env bash
# A window resized while the game runs: the home screen lays itself out for the new size at once. The game
# opens at 1280x720 under a virtual X display, the window is made 2400x1080 (20:9), and a scripted press of
# the skins button (found by the layout, pressed through the real pointer path) then lands in the new
# bottom-left corner and opens the shop; the last frame is a 2400x1080 picture.
# Usage: window_resize.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (./test installs it)"; exit 1; }
done
mkdir -p "$tmp/data"
echo '{"Agreement":"true"}' >"$tmp/data/prefs.json"
echo '[{"at": 4.0, "press": "ButtonSkins"}]' >"$tmp/script.json"

cat >"$tmp/session.sh" <<'SESSION'
bin="$1"
dir="$2"
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
timeout 40 "$bin" --scene Home --size 1280x720 --seconds 6 --data-dir "$dir/data" --script "$dir/script.json" \
    --record "$dir/session.json" --screenshot "$dir/last.png" >"$dir/out" 2>"$dir/err" &
game=$!
source "$dir/game_window.sh"
window=$(game_window "$game" 10)
if [ -z "$window" ]; then
    echo "FAIL: no game window appeared: $(cat "$dir/err")"
    kill "$game" 2>/dev/null
    exit 1
fi
sleep 1
xdotool windowsize "$window" 2400 1080
wait "$game"
echo "exit=$?" >"$dir/exit"
SESSION

cp "$(dirname "$0")/lib/game_window.sh" "$tmp/"
timeout 90 xvfb-run -a -s "-screen 0 2600x1200x24" bash "$tmp/session.sh" "$bin" "$tmp" || {
    echo "FAIL: the window session did not finish"
    exit 1
}
failures=0
grep -q '^exit=0$' "$tmp/exit" 2>/dev/null || { echo "FAIL: the game did not exit cleanly: $(cat "$tmp/exit" "$tmp/err" 2>/dev/null)"; failures=1; }
size=$(/usr/bin/python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$tmp/last.png" 2>/dev/null)
[ "$size" = "2400x1080" ] || { echo "FAIL: the last frame is $size, not the resized 2400x1080"; failures=1; }
# The skins button sits in the bottom-left corner, clear of the notch: at 2400x1080 (one canvas unit a
# pixel) its centre is about 250 pixels in and 150 up; at 1280x720 it was about 107 in and 100 up (screen y
# counts from the bottom).
down=$(grep -o '"pointer":"down","screen":\[[0-9.]*,[0-9.]*\]' "$tmp/session.json" 2>/dev/null | head -1)
at=$(echo "$down" | grep -o '\[.*\]' | tr -d '[]')
x=${at%,*} y=${at#*,}
if [ -z "$down" ]; then
    echo "FAIL: the press of ButtonSkins did not happen"; failures=1
elif ! awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 200 && x < 400 && y > 125 && y < 300) }'; then
    echo "FAIL: the skins button was pressed at ($x, $y), not where the 2400x1080 layout puts it"; failures=1
fi
grep -q 'ShowWindow_WindowSkinShop' "$tmp/data/analytics/navigation.jsonl" "$tmp/data/analytics/"*.jsonl 2>/dev/null ||
    { echo "FAIL: the press did not open the shop"; failures=1; }
[ "$failures" -eq 0 ] || { cat "$tmp/session.json" "$tmp/err" 2>/dev/null | tail -20; exit 1; }
echo "window_resize: passed ($down)"
