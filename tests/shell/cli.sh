#!/usr/bin/env bash
# The executable's command line: a headless run, flag errors, a bad script, a missing scene, a recording.
# Usage: cli.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
root="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect CODE PATTERN ARGS...: runs the game; checks the exit code and, for a failure, that stderr is
# exactly one line starting "heartbow:" and matching PATTERN.
expect() {
    local code="$1" pattern="$2"
    shift 2
    timeout 60 "$bin" --data-dir "$tmp/data" "$@" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    [ "$got" -eq "$code" ] || fail "'$*' exited $got, expected $code: $(cat "$tmp/err")"
    if [ -n "$pattern" ]; then
        local lines
        lines=$(grep -c '^heartbow: ' "$tmp/err")
        [ "$lines" -eq 1 ] || fail "'$*' printed $lines heartbow: lines: $(cat "$tmp/err")"
        grep -q "^heartbow: .*$pattern" "$tmp/err" || fail "'$*' did not say '$pattern': $(cat "$tmp/err")"
    fi
}

expect 0 "" --headless --frames 10
expect 0 "" --headless --seconds 0.5 --fps 30 --seed 7
expect 2 "unknown flag --bogus" --bogus
expect 2 "unknown flag --bogus" --headless --frames 10 --bogus
expect 2 "--frames: expected a whole number" --headless --frames -4
expect 2 "--size: expected" --size 12
expect 0 "" --help
grep -q -- "--screenshot" "$tmp/out" || fail "--help does not list --screenshot"
expect 0 "" --headless --frames 3 --size 320x200 --screenshot "$tmp/shot.png"
[ "$(head -c 8 "$tmp/shot.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] ||
    fail "--screenshot did not write a PNG"
expect 1 "cannot write the screenshot" --headless --frames 1 --screenshot /dev/null/shot.png

echo '[{"at": 0, "pointer": "sideways", "screen": [1, 2]}]' >"$tmp/bad.json"
expect 2 "bad.json: \[0\]: unknown pointer action" --headless --frames 5 --script "$tmp/bad.json"
expect 2 "cannot open" --headless --frames 5 --script "$tmp/none.json"
expect 1 "cannot load the scene \"NoSuchScene\"" --headless --frames 5 --scene NoSuchScene

# Bad input is refused in one line, never fatal: names that leave the content folder, a folder as the
# script, numbers out of range and nesting too deep in a script, a data folder that cannot be used.
expect 2 "--scene: expected a scene name inside the content folder" --headless --frames 5 --scene ../Outside
expect 2 "--scene: expected a scene name" --headless --frames 5 --scene "$root/content/Scenes/Initial"
expect 2 "--scene: expected a scene name" --headless --frames 5 --scene Sub/../../Outside
mkdir -p "$tmp/folder"
expect 2 "folder: cannot open the input script" --headless --frames 5 --script "$tmp/folder"
expect 2 "script-overflow.json: not valid JSON" --headless --frames 5 \
    --script "$root/tests/fixtures/bad/script-overflow.json"
python3 -c 'print("[" * 20000 + "]" * 20000)' >"$tmp/deep.json"
expect 2 "deep.json: not valid JSON (malformed JSON: nested deeper" --headless --frames 5 --script "$tmp/deep.json"
: >"$tmp/a-file"
timeout 60 "$bin" --headless --frames 5 --data-dir "$tmp/a-file" >"$tmp/out" 2>"$tmp/err"
[ $? -eq 1 ] || fail "--data-dir naming a file did not exit 1"
[ "$(grep -c '^heartbow: .*a-file: cannot create the data folder' "$tmp/err")" -eq 1 ] ||
    fail "--data-dir naming a file: $(cat "$tmp/err")"
timeout 60 "$bin" --headless --frames 5 --data-dir /proc/self >"$tmp/out" 2>"$tmp/err"
[ $? -eq 1 ] || fail "--data-dir /proc/self did not exit 1"
grep -q '^heartbow: progress could not be saved: /proc/self: cannot write in the data folder' "$tmp/err" || fail "/proc/self: $(cat "$tmp/err")"

# SIGTERM ends a headless run that has no end of its own as a quit does: exit 0, what it saved on the disk.
term="$tmp/term"
mkdir -p "$term/Saves"
echo '{"Agreement":"true"}' >"$term/prefs.json"
echo '{"LevelNumber":2,"IsComplete":false}' >"$term/Saves/CurrentLevel"
echo '{"Current":1,"Prev":1,"Done":false}' >"$term/Saves/GamePhase"
"$bin" --headless --data-dir "$term" >/dev/null 2>"$tmp/err" &
game=$!
for _ in $(seq 1 300); do [ -f "$term/Saves/CupidonSkins" ] && break; sleep 0.1; done
kill -TERM "$game"
wait "$game"
code=$?
[ "$code" -eq 0 ] || fail "SIGTERM: exited $code: $(cat "$tmp/err")"
[ -f "$term/Saves/CupidonSkins" ] && [ -z "$(find "$term" -name '*.tmp*')" ] || fail "SIGTERM: the saves are not whole"

# --demo into a folder that cannot be written says so in one line.
expect 1 "/proc/self/demo: cannot write the demo pictures there" --demo /proc/self/demo

# --content plays another content folder; a missing one is a wrong value.
expect 2 "--content: no content folder" --headless --frames 5 --content "$tmp/none"
expect 0 "" --headless --frames 5 --content "$root/tests/fixtures/render" --scene Picture
expect 1 "cannot load the scene \"Initial\"" --headless --frames 5 --content "$root/tests/fixtures/render"

# A scripted session recorded and replayed gives the same recording, and a scripted quit ends the run early.
cat >"$tmp/drag.json" <<'JSON'
[
  {"at": 0.1, "pointer": "down", "screen": [100, 200]},
  {"at": 0.2, "pointer": "move", "screen": [150, 220]},
  {"at": 0.3, "pointer": "up", "screen": [180, 240]},
  {"at": 0.4, "key": "Escape", "action": "down"},
  {"at": 0.5, "app": "quit"}
]
JSON
expect 0 "" --headless --seconds 100 --script "$tmp/drag.json" --record "$tmp/first.json"
for kind in '"pointer":"down"' '"pointer":"move"' '"pointer":"up"' '"key":"Escape"' '"app":"quit"'; do
    grep -q "$kind" "$tmp/first.json" || fail "the recording lacks $kind: $(cat "$tmp/first.json")"
done
expect 0 "" --headless --seconds 100 --script "$tmp/first.json" --record "$tmp/second.json"
cmp -s "$tmp/first.json" "$tmp/second.json" || fail "a replayed recording differs: $(diff "$tmp/first.json" "$tmp/second.json")"

[ "$failures" -eq 0 ] && echo "cli: all passed"
exit "$failures"
