#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays each target's kept corpus and seeds,
# then fuzzes each for its share of a bounded time on every core.
#
#   fuzz/run.sh [SECONDS [TARGET...]]   default 180 and every target; 0 replays only
#
# A crash, a sanitizer's report, a broken check, a hang or a resource left
# over stops it with a non-zero status and the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-180}
shift || true
# Each target with its share of the time, in percent: the control's actions
# have the most to explore.
declare -A shares=([control]=55 [script]=20 [line_reader]=9 [tab_stops]=8 [view_options]=8)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(control script line_reader tab_stops view_options)
fi

build=build-fuzz
flags=(-DKLOVA_FUZZ=ON -DKLOVA_SANITIZE=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${CI:-}" = "true" ]; then
  flags+=(-DKLOVA_WERROR=ON)
fi

scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target klova_seed_corpus "${targets[@]/#/klova_fuzz_}"

seeds="$build/seeds"
artifacts="$build/artifacts"
rm -rf "$seeds" "$build/found"
mkdir -p "$seeds/script" "$artifacts"
# The test scripts are the control target's seeds, as actions, and the script target's as they are.
"$build/fuzz/klova_seed_corpus" "$seeds/control" tests/scripts/*.klova
cp tests/scripts/*.klova "$seeds/script/"

for target in "${targets[@]}"; do
  fuzzer="$build/fuzz/klova_fuzz_$target"
  corpora=("fuzz/corpus/$target")
  [ -d "$seeds/$target" ] && corpora+=("$seeds/$target")
  options=(-timeout=25 -artifact_prefix="$artifacts/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  echo "Replaying the corpus of $target"
  "$fuzzer" -runs=0 "${options[@]}" "${corpora[@]}"
  share=$((seconds * ${shares[$target]} / 100))
  if [ "$share" -gt 0 ]; then
    echo "Fuzzing $target for $share seconds"
    found="$build/found/$target"
    mkdir -p "$found"
    "$fuzzer" -fork="$(nproc)" -max_total_time="$share" "${options[@]}" "$found" "${corpora[@]}"
  fi
done
