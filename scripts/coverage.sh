#!/usr/bin/env bash
# Builds with gcov's counters in build-coverage/ and reports the lines and
# branches of the control (src/store, src/selection, src/view, src/host)
# reached, first by every test, then by the control's fuzz corpus (and its
# seeds) replayed once. Each report is a table per folder, then every line
# left unreached, by file. "edges" reports instead the control's edges that
# the corpus reaches as libFuzzer counts them, in a clang build of the
# control target without optimisation and without the sanitizers
# (build-fuzz-edges/): so each edge is one of the source's own, not one of a
# sanitizer's checks nor of a copy of a function inlined everywhere.
#
#   scripts/coverage.sh [tests|fuzz|edges]...    default tests and fuzz
#
# Branches are counted as gcovr counts them without the branches that only
# exceptions take and those the compiler made and cannot reach.
set -euo pipefail
cd "$(dirname "$0")/.."

reports=("$@")
if [ ${#reports[@]} -eq 0 ]; then
  reports=(tests fuzz)
fi
build=build-coverage
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
# A program the stop tests signal while it writes its counters makes the next
# one complain; the complaint goes here, not into what the tests compare.
export GCOV_ERROR_FILE="$PWD/$build/gcov-errors.log"

coverage_build() {
  scripts/install-deps.sh gcovr
  cmake -S . -B "$build" -DKLOVA_COVERAGE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" -j "$jobs"
}

seeds() {
  rm -rf "$1"
  "$2" "$1" tests/scripts/*.klova
}

report() {
  local title=$1
  local json="$build/coverage-$2.json"
  gcovr -r . "$build" --filter 'src/(store|selection|view|host)/' --exclude-throw-branches \
    --exclude-unreachable-branches --json -o "$json"
  python3 - "$title" "$json" <<'PY'
import json, sys
from collections import defaultdict
title, path = sys.argv[1], sys.argv[2]
files = json.load(open(path))["files"]
folders = defaultdict(lambda: [0, 0, 0, 0])
unreached = {}
for f in files:
    name = f["file"]
    folder = "/".join(name.split("/")[:2])
    counts = folders[folder]
    missing = []
    for line in f["lines"]:
        if line.get("gcovr/noncode"):
            continue
        counts[0] += line["count"] > 0
        counts[1] += 1
        if line["count"] == 0:
            missing.append(str(line["line_number"]))
        for branch in line["branches"]:
            counts[2] += branch["count"] > 0
            counts[3] += 1
    if missing:
        unreached[name] = missing
def share(a, b):
    return f"{100 * a / b:.1f} %" if b else "-"
print(f"\n## {title}\n")
print("| Folder | Lines reached | Branches reached |")
print("|---|---|---|")
total = [0, 0, 0, 0]
for folder in sorted(folders):
    c = folders[folder]
    total = [t + x for t, x in zip(total, c)]
    print(f"| `{folder}` | {c[0]} of {c[1]} ({share(c[0], c[1])}) | {c[2]} of {c[3]} ({share(c[2], c[3])}) |")
print(f"| the control | {total[0]} of {total[1]} ({share(total[0], total[1])}) "
      f"| {total[2]} of {total[3]} ({share(total[2], total[3])}) |")
print("\nLines not reached:" if unreached else "\nEvery line reached.")
for name in sorted(unreached):
    print(f"  {name}: {' '.join(unreached[name])}")
PY
}

for which in "${reports[@]}"; do
  case "$which" in
    tests)
      coverage_build
      find "$build" -name '*.gcda' -delete
      if ! ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$build/ctest.log"; then
        grep -A20 -- '\*\*\*Failed' "$build/ctest.log" | head -60
        exit 1
      fi
      report "Reached by the tests" tests
      ;;
    fuzz)
      coverage_build
      find "$build" -name '*.gcda' -delete
      seeds "$build/seeds" "$build/fuzz/klova_seed_corpus"
      # What the platform says of refused values is no failure; a broken check stops the replay.
      "$build/fuzz/klova_replay_control" fuzz/corpus/control "$build/seeds" 2>"$build/replay.log"
      report "Reached by the control's fuzz corpus" fuzz
      ;;
    edges)
      edges=build-fuzz-edges
      scripts/install-deps.sh clang libclang-rt-14-dev
      CXX=clang++ cmake -S . -B "$edges" -DKLOVA_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
      cmake --build "$edges" -j "$jobs" --target klova_fuzz_control klova_seed_corpus
      seeds "$edges/seeds" "$edges/fuzz/klova_seed_corpus"
      "$edges/fuzz/klova_fuzz_control" -runs=0 fuzz/corpus/control "$edges/seeds" 2>&1 |
        grep -E 'Loaded 1 modules|INITED' | sed -e 's/.*(\([0-9]*\) inline.*/instrumented edges of the control: \1/' \
          -e 's/.*INITED cov: \([0-9]*\).*/edges reached by the corpus: \1/'
      ;;
    *)
      echo "unknown report $which: tests, fuzz or edges" >&2
      exit 2
      ;;
  esac
done
