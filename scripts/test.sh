#!/usr/bin/env bash
# Builds the project and runs every test. With --sanitize, builds in
# build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  flags+=(-DKLOVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
if [ "${CI:-}" = "true" ]; then
  flags+=(-DKLOVA_WERROR=ON)
fi

scripts/install-deps.sh
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
