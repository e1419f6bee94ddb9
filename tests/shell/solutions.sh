#!/usr/bin/env bash
# Every stored level solution (content/solutions/<Id>.json), played by the game itself headless from the
# level's scene and a fresh data folder, as the README's replay command plays it, wins that level: the
# analytics of the run get "level_finish" with the result "win". (A solution from the rate-us prompt's level
# on closes the prompt first, as a new player must.)
# Usage: solutions.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
bin="$1"
root="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
played=0
failures=0
for solution in "$root"/content/solutions/*.json; do
    [ -e "$solution" ] || break
    id="$(basename "$solution" .json)"
    last="$(grep -o '"at": *[0-9.]*' "$solution" | tail -1 | grep -o '[0-9.]*$')"
    seconds="$(awk -v t="${last:-0}" 'BEGIN { print t + 12 }')"
    if ! "$bin" --headless --scene "$id" --script "$solution" --seconds "$seconds" --data-dir "$tmp/$id" \
        >"$tmp/$id.out" 2>"$tmp/$id.err"; then
        echo "FAIL: $id: the game failed: $(cat "$tmp/$id.err")"
        failures=$((failures + 1))
    elif ! grep '"level_finish"' "$tmp/$id/analytics/events.jsonl" 2>/dev/null | grep -q '"result":"win"'; then
        echo "FAIL: $id: its stored solution does not win it"
        failures=$((failures + 1))
    fi
    played=$((played + 1))
done
[ "$played" -gt 0 ] || { echo "SKIP: no stored solutions under $root/content/solutions yet"; exit 77; }
[ "$failures" -eq 0 ] || exit 1
echo "solutions: $played levels won"
