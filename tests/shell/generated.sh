#!/usr/bin/env bash
# The generated-content check catches hand edits: in a copy of the repository a generated scene with one
# byte changed, a generated sound deleted and a file that says it is generated but that no generator writes
# each fail the check with a line naming the file, and nothing else is named.
# Usage: generated.sh HEARTBOW_BINARY SOURCE_ROOT
set -u
soundgen="$(dirname "$1")/soundgen"
root="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS=detect_leaks=0
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
/usr/bin/python3 -c 'import fontTools' 2>/dev/null || { echo "SKIP: python3-fonttools is not installed"; exit 77; }

for folder in content tools app engine game scripts tests/fixtures; do
    mkdir -p "$(dirname "$tmp/repo/$folder")"
    cp -r "$root/$folder" "$tmp/repo/$folder"
done
content="$tmp/repo/content"
grep -q '^{"generatedBy":"tools/citygen/generate.py"' "$content/Scenes/City.json" ||
    fail "the city scene does not name its generator: $(head -c 80 "$content/Scenes/City.json")"
sed -i 's/0\.5/0.6/' "$content/Scenes/City.json"  # the file is one line: the first 0.5 only
rm "$content/Resources/Game/Audio/BowShot.wav"
cp "$content/Resources/Game/Prefabs/Level/DeathZone.json" "$content/Resources/Game/Prefabs/Level/Stale.json"

timeout 120 /usr/bin/python3 "$tmp/repo/scripts/check_generated.py" --root "$tmp/repo" --soundgen "$soundgen" \
    >"$tmp/out" 2>&1
[ $? -eq 1 ] || fail "the edited copy passed the check: $(cat "$tmp/out")"
grep -q '^generated: content/Scenes/City.json: differs from what tools/citygen/generate.py writes' "$tmp/out" ||
    fail "no line names the edited scene: $(cat "$tmp/out")"
grep -q '^generated: content/Resources/Game/Audio/BowShot.wav: missing; tools/soundgen writes it' "$tmp/out" ||
    fail "no line names the deleted sound: $(cat "$tmp/out")"
grep -q '^generated: content/Resources/Game/Prefabs/Level/Stale.json: says it is generated, but no generator' \
    "$tmp/out" || fail "no line names the stray generated file: $(cat "$tmp/out")"
[ "$(wc -l <"$tmp/out")" -eq 3 ] || fail "other files were named too: $(cat "$tmp/out")"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "generated content check: all cases passed"
