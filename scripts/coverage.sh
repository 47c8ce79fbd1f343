#!/usr/bin/env bash
# Builds with gcov's counters in build-coverage/ and reports the lines and
# branches of the control (src/store, src/selection, src/view, src/host)
# reached, first by every test, then by the control's fuzz corpus (and the
# seeds from the test scripts) replayed once. Each report is a table per
# folder, then every line left unreached, by file.
#
#   scripts/coverage.sh [tests|fuzz]...    default both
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

scripts/install-deps.sh gcovr
cmake -S . -B "$build" -DKLOVA_COVERAGE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs"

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
  find "$build" -name '*.gcda' -delete
  case "$which" in
    tests)
      ctest --test-dir "$build" -j "$jobs" --output-on-failure >/dev/null
      report "Reached by the tests" tests
      ;;
    fuzz)
      rm -rf "$build/seeds"
      "$build/fuzz/klova_seed_corpus" "$build/seeds" tests/scripts/*.klova
      "$build/fuzz/klova_replay_control" fuzz/corpus/control "$build/seeds"
      report "Reached by the control's fuzz corpus" fuzz
      ;;
    *)
      echo "unknown report $which: tests or fuzz" >&2
      exit 2
      ;;
  esac
done
