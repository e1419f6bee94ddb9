#!/usr/bin/env bash
# A full disk, on a small memory-backed folder of its own (a private mount namespace): a returning player
# on the home screen starts a level while the disk fills up; later saves fail, the player is told once in
# the game's own window, the files saved before stay whole, and the run ends with 1 and a heartbow: line.
# A second start on the full disk plays without saving, with the same notice. Skips (exit 77) where no
# private mount can be made.
# Usage: full_disk.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
if [ "${2:-}" != "--inside" ]; then
    unshare -rm true 2>/dev/null || { echo "SKIP: no private mount namespace here"; exit 77; }
    exec unshare -rm bash "$0" "$bin" --inside
fi
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
disk="$(mktemp -d)"
mount -t tmpfs -o size=512k tmpfs "$disk" || { echo "SKIP: cannot mount a small disk"; exit 77; }
data="$disk/data"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    [ -n "${DEBUG_FULLDISK:-}" ] && { cat "$disk/../out" "$disk/../err"; find "$data"; } | tail -40
}

mkdir -p "$data/Saves"
echo '{"Agreement":"true"}' >"$data/prefs.json"
echo '{"LevelNumber":2,"IsComplete":false}' >"$data/Saves/CurrentLevel"
echo '{"Current":1,"Prev":1,"Done":false}' >"$data/Saves/GamePhase"
echo '777' >"$data/Saves/Gold"
# Room for a few more files: the first saves fit, then the disk is full.
avail=$(df --output=avail -k "$disk" | tail -1)
dd if=/dev/zero of="$disk/fill" bs=1k count=$((avail - 16)) 2>/dev/null

script="$disk/../script.json"
# play CASE CONTINUE_AT SECONDS HEARTBOW_PATTERN: the player taps the notice away, then Continue; the run
# must end with 1 and one heartbow: line matching the pattern, the notice shown once, the level started.
play() {
    echo "[{\"at\": 1.5, \"press\": \"WindowSaveFailed/Card/Face/ButtonOk\"}, {\"at\": $2, \"press\": \"ButtonContinue\"}]" >"$script"
    "$bin" --headless --data-dir "$data" --script "$script" --seconds "$3" >"$disk/../out" 2>"$disk/../err"
    local code=$?
    [ "$code" -eq 1 ] || fail "$1: exited $code: $(cat "$disk/../err")"
    grep -q "^heartbow: progress could not be saved: .*$4" "$disk/../err" ||
        fail "$1: no heartbow: line saying '$4': $(cat "$disk/../err")"
    [ "$(grep -c 'ShowWindow_WindowSaveFailed' "$disk/../out")" -eq 1 ] || fail "$1: the notice did not show once"
    grep -q 'LoadSceneStart_Level1' "$disk/../out" || fail "$1: the level did not start behind the notice"
}

play "the disk filling up" 2.5 6 "No space left on device"
[ "$(cat "$data/Saves/Gold")" = "777" ] || fail "Gold changed: $(cat "$data/Saves/Gold")"
for f in "$data"/Saves/* "$data/prefs.json"; do
    python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$f" 2>/dev/null || fail "$f is not whole"
done
# (A journal may stay: the next start with room on the disk finishes that change.)
left=$(find "$data" -name '*.tmp*' | wc -l)
[ "$left" -eq 0 ] || fail "the failed saves left $left temporary file(s) behind"

# Nothing left at all: the start plays without saving and says so.
dd if=/dev/zero of="$disk/fill2" bs=1k count=1024 2>/dev/null
before=$(cd "$data" && find . -type f | sort | xargs md5sum)
play "a start on a full disk" 4.0 7 "cannot write in the data folder"
after=$(cd "$data" && find . -type f | sort | xargs md5sum)
[ "$before" = "$after" ] || fail "a start on a full disk changed the saves"

umount "$disk"
rmdir "$disk"
[ "$failures" -eq 0 ] && echo "full disk: the notice, the kept files and the exit code"
exit $((failures > 0))
