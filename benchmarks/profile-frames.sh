#!/usr/bin/env bash
# Profiles the frames of the whole-play figures (Level12, Level22, Level43 from the load to the win window)
# with perf and prints their top costs, self and inclusive
# (only the stacks through ProfiledFrames count: the loads around them do not). Build with ./bench first.
# With --draw WORD, the drawn frames of the first screen of the Screens figures whose name holds the word
# (the stacks through ProfiledDraws).
# Usage: benchmarks/profile-frames.sh [--draw WORD] [perf.data]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
run=(--profile-frames)
export PROFILED=ProfiledFrames
if [ "${1:-}" = "--draw" ]; then
    run=(--profile-draw "$2")
    PROFILED=ProfiledDraws
    shift 2
fi
data="${1:-$root/build/bench/frames.perf.data}"
perf record -o "$data" --call-graph dwarf,32768 -F 6000 \
    "$root/build/bench/benchmarks/heartbow_bench" "${run[@]}" >/dev/null 2>&1
perf script -i "$data" -F ip,sym --no-demangle 2>/dev/null | python3 -c '
import collections, os, subprocess, sys
stacks, cur = [], []
for line in sys.stdin:
    line = line.strip()
    if not line:
        if cur: stacks.append(cur)
        cur = []
        continue
    parts = line.split(None, 1)
    cur.append(parts[1] if len(parts) > 1 else "?")
if cur: stacks.append(cur)
own, incl, n = collections.Counter(), collections.Counter(), 0
for s in stacks:
    at = next((i for i, f in enumerate(s) if os.environ["PROFILED"] in f), None)
    if not at: continue
    n += 1
    own[s[0]] += 1
    for f in set(s[:at]): incl[f] += 1
names = list(set(own) | set(incl))
pretty = dict(zip(names, subprocess.run(["c++filt"], input="\n".join(names), capture_output=True,
                                        text=True).stdout.split("\n")))
print(f"{n} samples in the frames")
for title, counts in (("self", own), ("inclusive", incl)):
    print(f"--- {title}")
    for k, v in counts.most_common(20):
        print(f"{100 * v / n:6.2f}% {pretty.get(k, k)[:120]}")
'
