#!/usr/bin/env bash
# The house style checks itself: clang-format (with the root's .clang-format) finds nothing to change in the
# C++ of the project. Prints the files it would change and fails when there are any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find app engine game tools tests benchmarks fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
files=("${existing[@]}")
# One run over every file; its complaints name the files ("path:line:col: error: ...").
mapfile -t unformatted < <(clang-format --dry-run --Werror "${files[@]}" 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: error' |
    cut -d: -f1 | sort -u || true)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format: clang-format would change ${#unformatted[@]} file(s) (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} files as clang-format writes them"
