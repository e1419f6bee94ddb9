#!/usr/bin/env bash
# The skin shop in a real window under a virtual X display, with real mouse clicks through xdotool: the
# home screen's skins button opens the shop, a skin is bought with gold, the shop closes, and Continue
# opens the next level, whose archer wears the skin. Checked from the profile (the worn skin, the gold
# paid) and from the level's last frame (the bought skin's golden tunic shows where a control run of the
# same level in the first skin shows none). The buttons' window pixels come from a headless run that
# presses them by name and records where its presses landed. Skips (exit 77) when Xvfb or xdotool is missing.
# Usage: window_shop.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
for tool in xvfb-run xdotool awk python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy

# A player past the tutorials with 1000 gold, the first usual level next.
seed_data() {
    mkdir -p "$1/Saves"
    echo '{"Agreement":"true"}' >"$1/prefs.json"
    echo '{"LevelNumber":2,"IsComplete":false}' >"$1/Saves/CurrentLevel"
    echo '{"Current":1,"Prev":1,"Done":false}' >"$1/Saves/GamePhase"
    echo '1000' >"$1/Saves/Gold"
}

# Where headless presses of the named buttons land, as window pixels "x y", one line per press. Each
# argument is "seconds:name"; the presses run in that order from the first scene.
press_points() {
    local dir="$tmp/probe"
    mkdir -p "$dir"
    seed_data "$dir/data"
    python3 - "$@" >"$dir/script.json" <<'PY'
import json, sys
print(json.dumps([{"at": float(a.split(":")[0]), "press": a.split(":")[1]} for a in sys.argv[1:]]))
PY
    local last="${*: -1}"
    "$bin" --headless --size 1280x720 --data-dir "$dir/data" --script "$dir/script.json" \
        --seconds "$(awk -v a="${last%%:*}" 'BEGIN { print a + 1 }')" --record "$dir/recording.json" \
        >/dev/null 2>"$dir/err" || { echo "FAIL: the headless probe did not press: $(tail -2 "$dir/err")" >&2; return 1; }
    awk -F'[][,:" ]+' '/"down"/ {
        for (i = 1; i < NF; i++) if ($i == "screen") { printf "%d %d\n", $(i + 1), 720 - $(i + 2) } }' "$dir/recording.json"
}

# The share of golden-tunic pixels in a PNG (8-bit RGB or RGBA, not interlaced), per ten thousand.
golden() {
    python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, w, h, ch = 8, b"", 0, 0, 4
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, color = struct.unpack(">IIBB", body[:10])
        ch = {2: 3, 6: 4}[color]
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, stride, rows, prev = zlib.decompress(idat), w * ch, [], bytearray(w * ch)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - ch] if i >= ch else 0
        b, c = prev[i], prev[i - ch] if i >= ch else 0
        p = a + b - c
        pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c)) else (b if abs(p - b) <= abs(p - c) else c)][f]
        line[i] = (line[i] + pred) & 255
    rows.append(line)
    prev = line
hits = sum(1 for line in rows for i in range(0, stride, ch)
           if line[i] > 225 and 180 <= line[i + 1] <= 222 and 60 <= line[i + 2] <= 150)
print(hits * 10000 // (w * h))
PY
}

points=$(press_points 2:ButtonSkins 4:CupidonSkin1 5.5:ButtonClose 7.5:ButtonContinue) || exit 1
read -r skins_at shop_item_at close_at continue_at < <(echo $points | awk '{ print $1","$2, $3","$4, $5","$6, $7","$8 }')
[ -n "$continue_at" ] || { echo "FAIL: no button positions recorded ($points)"; exit 1; }

# The control: the same level headless in the first skin, its picture after 1.5 s.
mkdir -p "$tmp/control"
seed_data "$tmp/control"
"$bin" --headless --scene Level1 --size 1280x720 --data-dir "$tmp/control" --seconds 1.5 \
    --screenshot "$tmp/control.png" >/dev/null 2>&1 || { echo "FAIL: no control picture"; exit 1; }

seed_data "$tmp/data"
cat >"$tmp/session.sh" <<'SESSION'
bin="$1"; dir="$2"; shift 2
nav="$dir/data/analytics/navigation.jsonl"
events="$dir/data/analytics/events.jsonl"
wait_for() { for _ in $(seq 1 300); do grep -q "$1" "$2" 2>/dev/null && return 0; sleep 0.1; done; return 1; }
fail() { echo "$1" >"$dir/failure"; kill -TERM "$game"; wait "$game"; exit 0; }
click() { xdotool mousemove --window "$window" ${1/,/ } mousedown 1; sleep 0.08; xdotool mouseup 1; }
timeout 100 "$bin" --size 1280x720 --seconds 80 --data-dir "$dir/data" --screenshot "$dir/level.png" >"$dir/out" 2>"$dir/err" &
game=$!
source "$dir/game_window.sh"
window=$(game_window "$game" 40)
[ -n "$window" ] || { echo "no game window appeared: $(cat "$dir/err")" >"$dir/failure"; exit 0; }
wait_for '"LoadSceneDone_Home"' "$nav" || fail "the home screen did not open"
sleep 1.5
click "$1"
wait_for '"ShowWindow_WindowSkinShop"' "$nav" || fail "the skins button did not open the shop"
sleep 1
click "$2"
wait_for '"skin_unlock"' "$events" || fail "the skin was not bought"
sleep 1
click "$3"
wait_for '"CloseWindow_WindowSkinShop"' "$nav" || fail "the shop did not close"
sleep 1
click "$4"
wait_for '"LoadSceneDone_Level1"' "$nav" || fail "Continue did not open Level1"
sleep 2
kill -TERM "$game"
wait "$game"
SESSION

cp "$(dirname "$0")/lib/game_window.sh" "$tmp/"
timeout 150 xvfb-run -a -s "-screen 0 1600x1000x24" bash "$tmp/session.sh" "$bin" "$tmp" \
    "$skins_at" "$shop_item_at" "$close_at" "$continue_at" || { echo "FAIL: the window session did not finish"; exit 1; }
[ -f "$tmp/failure" ] && { echo "FAIL: $(cat "$tmp/failure")"; tail -5 "$tmp/data/analytics/navigation.jsonl" 2>/dev/null; exit 1; }
worn=$(cat "$tmp/data/Saves/CupidonSkin" 2>/dev/null)
gold=$(cat "$tmp/data/Saves/Gold" 2>/dev/null)
[ "$worn" = '"CupidonSkin1"' ] || { echo "FAIL: the profile wears $worn, not CupidonSkin1"; exit 1; }
[ "$gold" = "500" ] || { echo "FAIL: the gold is $gold after a skin of 500 bought with 1000"; exit 1; }
[ -f "$tmp/level.png" ] || { echo "FAIL: no picture of the level"; cat "$tmp/err"; exit 1; }
shown=$(golden "$tmp/level.png")
control=$(golden "$tmp/control.png")
[ "$shown" -ge $((control + 12)) ] || { echo "FAIL: the level shows no golden tunic ($shown vs $control per 10000)"; exit 1; }
echo "window_shop: bought CupidonSkin1 for 500 gold with the mouse; Level1 shows it ($shown vs $control per 10000 golden pixels)"
