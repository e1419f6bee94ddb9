#!/usr/bin/env bash
# The level checker on bad input: a broken level file and an unknown level each get a clear line and a
# failing exit, the good level beside them is still proven, and a stale solution fails without being rewritten.
# Usage: levelcheck.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
check="$(dirname "$1")/levelcheck"
root="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cp -r "$root/content" "$tmp/content"
sed -i '0,/"type": "Camera"/s//"type": "Kamera"/' "$tmp/content/Scenes/Tutorial1.json"
rm "$tmp/content/Scenes/Level1.json"
timeout 120 "$check" --content "$tmp/content" Tutorial1 Tutorial2 Level1 >"$tmp/out" 2>&1
[ $? -eq 1 ] || fail "a broken level file did not fail the check: $(cat "$tmp/out")"
grep -q '^invalid: .*Tutorial1.json.*Kamera' "$tmp/out" || fail "no line names the broken file: $(cat "$tmp/out")"
grep -q '^Tutorial1: not played: .*Kamera' "$tmp/out" || fail "the broken level was played: $(cat "$tmp/out")"
grep -q '^Level1: not played: ' "$tmp/out" || fail "no line for the missing level file: $(cat "$tmp/out")"
[ "$(wc -l <"$tmp/out")" -le 4 ] || fail "more than a line for each problem: $(head -20 "$tmp/out")"
grep -q '^Tutorial2: won in 2 shots' "$tmp/out" || fail "the good level was not proven: $(cat "$tmp/out")"

# A stored solution that no longer wins fails the check and is left as it was; only --solve writes.
echo '[]' >"$tmp/content/solutions/Tutorial2.json"
timeout 120 "$check" --content "$tmp/content" Tutorial2 >"$tmp/out" 2>&1
[ $? -eq 1 ] || fail "a failing stored solution passed: $(cat "$tmp/out")"
grep -q '^Tutorial2: not won: the stored solution fails' "$tmp/out" || fail "no line for the failing solution: $(cat "$tmp/out")"
[ "$(cat "$tmp/content/solutions/Tutorial2.json")" = "[]" ] || fail "the check rewrote the stored solution"

# An archer template without its bow is refused by name of file and field, not played as a level that
# silently cannot be won.
cp "$root/content/Resources/Game/Prefabs/Cupidon/Cupidon.json" "$tmp/Cupidon.json"
sed -i '0,/"_bow": *"Bow", */s///' "$tmp/content/Resources/Game/Prefabs/Cupidon/Cupidon.json"
timeout 120 "$check" --content "$tmp/content" Tutorial2 >"$tmp/out" 2>&1
[ $? -eq 1 ] || fail "an archer without its bow passed: $(cat "$tmp/out")"
grep -q "Cupidon/Cupidon.json: /components/0: missing required field '_bow' of Cupidon" "$tmp/out" ||
    fail "no line names the archer's file and its missing field: $(head -5 "$tmp/out")"
cp "$tmp/Cupidon.json" "$tmp/content/Resources/Game/Prefabs/Cupidon/Cupidon.json"

# A stored shot lobbed blind, far above the top of the screen, is no solution, however it lands.
cat >"$tmp/content/solutions/Level2.json" <<'EOF2'
[
  {"at": 2.750, "pointer": "down", "world": [0.146, 1.493]},
  {"at": 2.850, "pointer": "move", "world": [-0.146, -1.493]},
  {"at": 3.000, "pointer": "up", "world": [-0.146, -1.493]}
]
EOF2
timeout 120 "$check" --content "$tmp/content" Level2 >"$tmp/out" 2>&1
[ $? -eq 1 ] || fail "a blind lob passed: $(cat "$tmp/out")"
grep -q '^Level2: not won: the stored solution fails: an arrow flies above the view' "$tmp/out" ||
    fail "no line for the blind lob: $(cat "$tmp/out")"

timeout 120 "$check" Nowhere >"$tmp/out" 2>&1
[ $? -eq 1 ] || fail "an unknown level did not fail the check"
grep -q '^Nowhere: not a level of the catalogue' "$tmp/out" || fail "no line for the unknown level: $(cat "$tmp/out")"

timeout 60 "$check" --fast >"$tmp/out" 2>&1
[ $? -eq 2 ] || fail "a wrong flag did not exit 2"
grep -q 'unknown flag --fast' "$tmp/out" || fail "no line for the wrong flag: $(cat "$tmp/out")"

[ "$failures" -eq 0 ] && echo "levelcheck: bad input reported"
exit $((failures > 0))
