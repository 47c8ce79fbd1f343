#!/usr/bin/env bash
# Builds the fuzzer with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays the kept corpus and the seeds built from
# the test scripts, then fuzzes for a bounded time on every core.
#
#   fuzz/run.sh [SECONDS]     default 180; 0 replays only
#
# A crash, a sanitizer's report, a broken invariant or a resource left over
# stops it with a non-zero status and the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-180}
build=build-fuzz
flags=(-DKLOVA_FUZZ=ON -DKLOVA_SANITIZE=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${CI:-}" = "true" ]; then
  flags+=(-DKLOVA_WERROR=ON)
fi

scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target klova_fuzzer klova_seed_corpus

fuzzer="$build/fuzz/klova_fuzzer"
seeds="$build/seeds"
found="$build/found"
artifacts="$build/artifacts"
rm -rf "$seeds" "$found"
mkdir -p "$found" "$artifacts"
"$build/fuzz/klova_seed_corpus" "$seeds" tests/scripts/*.klova

echo "Replaying fuzz/corpus and the seeds"
"$fuzzer" -runs=0 -artifact_prefix="$artifacts/" fuzz/corpus "$seeds"

if [ "$seconds" -gt 0 ]; then
  echo "Fuzzing for $seconds seconds"
  "$fuzzer" -fork="$(nproc)" -max_total_time="$seconds" -artifact_prefix="$artifacts/" "$found" fuzz/corpus "$seeds"
fi
