#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS: builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build/fuzz and runs every target for SECONDS at once, seeded with the real files of its kind and the
# inputs kept in tests/fixtures/fuzz/<reader>/. The corpus grows in build/fuzz/corpus/ from run to run. A
# crash, hang or sanitizer report fails the run and names the input to keep as a regression file.
source "$(dirname "$0")/common.sh"
seconds="${1:-5}"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
dir="$ROOT/build/fuzz"
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEARTBOW_FUZZ=ON \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >&2
fi
cmake --build "$dir" --target fuzz_targets >&2

# The seeds of each reader: folders (or files) under content/ holding real files of its kind.
declare -A seeds=(
    [Scene]="Scenes" [Template]="Resources/Game" [Records]="Resources/Data" [Catalogue]="Resources/Data/Levels.json"
    [Motion]="Resources/Data/Motion" [ProfileKey]="" [Prefs]="" [AdsSettings]="" [Script]="solutions"
)
mkdir -p "$dir/runs"
pids=()
for reader in "${!seeds[@]}"; do
    corpus="$dir/corpus/$reader"
    mkdir -p "$corpus" "$dir/seeds/$reader" "$dir/crashes"
    for source in ${seeds[$reader]}; do
        # Named by their path: templates of one name live in several folders.
        while IFS= read -r file; do
            name="${file#"$ROOT/content/"}"
            cp "$file" "$dir/seeds/$reader/${name//\//_}"
        done < <(find "$ROOT/content/$source" -name '*.json' -size -64k)
    done
    kept="$ROOT/tests/fixtures/fuzz/$reader"
    [ -d "$kept" ] || kept=""
    ASAN_OPTIONS=detect_leaks=0 "$dir/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/crashes/$reader-" \
        "$corpus" "$dir/seeds/$reader" $kept >"$dir/runs/$reader.log" 2>&1 &
    pids+=("$!:$reader")
done
failed=0
for entry in "${pids[@]}"; do
    pid="${entry%%:*}" reader="${entry#*:}"
    if wait "$pid"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/runs/$reader.log" | grep -o '[0-9]*$')
        echo "fuzz $reader: ${runs:-?} inputs in ${seconds}s, no crash"
    else
        failed=1
        echo "fuzz $reader: FAILED (log: $dir/runs/$reader.log)"
        grep -E 'ERROR|SUMMARY|Test unit written|runtime error' "$dir/runs/$reader.log" | head -5
        echo "  keep the input as tests/fixtures/fuzz/$reader/<name> once mended"
    fi
done
exit "$failed"
