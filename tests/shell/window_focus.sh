#!/usr/bin/env bash
# A real focus change in a real window, under a virtual X display: the player is drawing the bow in Level2
# when the window loses its focus. The game pauses (the level stores its leave-session record, as a level
# does when the app goes to the background), the held press ends without a release (the recording has no
# "up" for it, so no arrow flies), and the click that brings the focus back is a touch the game sees.
# Skips (exit 77) when Xvfb, xdotool or xwininfo is missing.
# Usage: window_focus.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
for tool in xvfb-run xdotool xwininfo python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
mkdir -p "$tmp/data/Saves"
echo '{"Agreement":"true"}' >"$tmp/data/prefs.json"

cat >"$tmp/session.sh" <<'SESSION'
bin="$1"; dir="$2"
timeout 60 "$bin" --scene Level2 --size 1280x720 --seconds 14 --data-dir "$dir/data" \
    --record "$dir/recording.json" >"$dir/out" 2>"$dir/err" &
game=$!
source "$dir/game_window.sh"
window=$(game_window "$game" 40)
[ -n "$window" ] || { echo "no game window appeared: $(cat "$dir/err")" >"$dir/failure"; exit 0; }
root=$(xwininfo -root | awk '/Window id/ { print $4 }')
sleep 2
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool mousemove --window "$window" 640 250 mousedown 1
sleep 0.2
xdotool mousemove --window "$window" 640 400  # drawing
sleep 0.3
xdotool windowfocus "$root"  # the focus goes elsewhere in the middle of the draw
sleep 1
cp "$dir/data/prefs.json" "$dir/prefs-paused.json"
xdotool mouseup 1  # the finger lifts while the window is away
sleep 1
xdotool windowfocus "$window" mousedown 1  # the click that brings the window back
sleep 0.2
xdotool mousemove --window "$window" 600 500
sleep 0.2
xdotool mouseup 1
wait "$game"
echo "$?" >"$dir/rc"
SESSION
cp "$(dirname "$0")/lib/game_window.sh" "$tmp/"
xvfb-run -a -s "-screen 0 1280x720x24" bash "$tmp/session.sh" "$bin" "$tmp"
[ -f "$tmp/failure" ] && { echo "FAIL: $(cat "$tmp/failure")"; exit 1; }
[ "$(cat "$tmp/rc" 2>/dev/null)" = "0" ] || { echo "FAIL: the game exited $(cat "$tmp/rc" 2>/dev/null): $(tail -3 "$tmp/err")"; exit 1; }
grep -q LeaveSessionEvent "$tmp/prefs-paused.json" || { echo "FAIL: the level did not pause with the focus gone"; exit 1; }
python3 - "$tmp/recording.json" <<'PY' || exit 1
import json, sys
seen = [a.get("pointer") or a.get("app") for a in json.load(open(sys.argv[1])) if a.get("pointer") != "move"]
# The draw's press, the pause with no release before it, the resume, then the focusing click and its drag.
if seen != ["down", "pause", "resume", "down", "up"]:
    sys.exit("FAIL: the session saw %s" % seen)
PY
echo "PASS: a focus change in the middle of a draw paused the game, released nothing and the next click counted"
