#!/usr/bin/env bash
# The loop between levels played in a real window under a virtual X display with real mouse clicks through
# xdotool: the home screen's Continue opens the level, the level is won with the mouse, and the win window's
# Next opens the next level. The buttons' window pixels come from a headless run that presses them by name
# and records where its presses landed. Skips (exit 77) when Xvfb or xdotool is missing.
# Usage: window_flow.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
root="$2"
for tool in xvfb-run xdotool awk; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy

# A player who has played the tutorials: the consent given, the first usual level stored.
seed_data() {
    mkdir -p "$1/Saves"
    echo '{"Agreement":"true"}' >"$1/prefs.json"
    echo '{"LevelNumber":2,"IsComplete":false}' >"$1/Saves/CurrentLevel"
    echo '{"Current":1,"Prev":1,"Done":false}' >"$1/Saves/GamePhase"
}

# Where a headless press of the named button lands, as window pixels "x y" (the recording's first press).
press_point() {
    local scene="$1" target="$2" at="$3" script="$4"
    local dir="$tmp/probe-$target"
    mkdir -p "$dir"
    seed_data "$dir/data"
    python3 - "$script" "$at" "$target" >"$dir/script.json" <<'PY'
import json, sys
actions = json.load(open(sys.argv[1])) if sys.argv[1] != "-" else []
actions.append({"at": float(sys.argv[2]), "press": sys.argv[3]})
json.dump(actions, sys.stdout)
PY
    "$bin" --headless --scene "$scene" --size 1280x720 --data-dir "$dir/data" --script "$dir/script.json" \
        --seconds "$(awk -v a="$at" 'BEGIN { print a + 1 }')" --record "$dir/recording.json" >/dev/null 2>"$dir/err" || {
        echo "FAIL: the headless probe of $target did not press it: $(tail -2 "$dir/err")" >&2
        return 1
    }
    awk -v at="$at" -F'[][,:" ]+' '/"down"/ {
        for (i = 1; i < NF; i++) { if ($i == "at") t = $(i + 1); if ($i == "screen") { x = $(i + 1); y = $(i + 2) } }
        if (t + 0 >= at - 0.001) { printf "%d %d\n", x, 720 - y; exit } }' "$dir/recording.json"
}

continue_at=$(press_point Home ButtonContinue 1.5 -) || exit 1
next_at=$(press_point Level1 ButtonNext 9 "$root/content/solutions/Level1.json") || exit 1
[ -n "$continue_at" ] && [ -n "$next_at" ] || { echo "FAIL: no button positions recorded"; exit 1; }

awk -F'[][,:" ]+' '/"pointer"/ {
    for (i = 1; i < NF; i++) { if ($i == "at") at = $(i + 1); if ($i == "pointer") kind = $(i + 1);
                               if ($i == "world") { x = $(i + 1); y = $(i + 2) } }
    printf "%s %s %d %d\n", at, kind, 640 + x * 72, 360 - y * 72 }' "$root/content/solutions/Level1.json" >"$tmp/drags"

seed_data "$tmp/data"
cat >"$tmp/session.sh" <<'SESSION'
bin="$1"; dir="$2"; continue_at="$3"; next_at="$4"
nav="$dir/data/analytics/navigation.jsonl"
wait_for() { for _ in $(seq 1 300); do grep -q "$1" "$nav" 2>/dev/null && return 0; sleep 0.1; done; return 1; }
click() { xdotool mousemove --window "$window" $1 mousedown 1; sleep 0.08; xdotool mouseup 1; }
timeout 100 "$bin" --size 1280x720 --seconds 80 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err" &
game=$!
source "$dir/game_window.sh"
window=$(game_window "$game" 40)
[ -n "$window" ] || { echo "no game window appeared: $(cat "$dir/err")" >"$dir/failure"; kill "$game"; exit 0; }
wait_for '"LoadSceneDone_Home"' || { echo "the home screen did not open" >"$dir/failure"; kill "$game"; exit 0; }
sleep 1
click "$continue_at"
wait_for '"LoadSceneDone_Level1"' || { echo "Continue did not open Level1" >"$dir/failure"; kill "$game"; exit 0; }
previous="0"
while read -r at kind x y; do
    sleep "$(awk -v a="$at" -v b="$previous" 'BEGIN { d = a - b; print (d > 0 ? d : 0) }')"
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
sleep 2.5
click "$next_at"
wait_for '"LoadSceneStart_Level2"' || echo "Next did not open Level2" >"$dir/failure"
kill -TERM "$game"
wait "$game"
SESSION

cp "$(dirname "$0")/lib/game_window.sh" "$tmp/"
timeout 150 xvfb-run -a -s "-screen 0 1600x1000x24" bash "$tmp/session.sh" "$bin" "$tmp" "$continue_at" "$next_at" || {
    echo "FAIL: the window session did not finish"
    exit 1
}
[ -f "$tmp/failure" ] && { echo "FAIL: $(cat "$tmp/failure")"; cat "$tmp/data/analytics/navigation.jsonl" 2>/dev/null | tail -5; exit 1; }
echo "window_flow: Continue clicked at $continue_at, Level1 won with the mouse, Next clicked at $next_at opened Level2"
