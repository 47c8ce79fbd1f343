#!/usr/bin/env bash
# Builds every program (klova-demo, klova-view, klova-script, klova-bitmaps,
# klova-soak) and the tests, and runs the main job, klova-demo: a control filled
# with 5,000,000 lines and used as a person would, with a screenshot of each
# step in out/. Arguments go to klova-demo (--lines N, --out DIR, FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
build/klova-demo "$@"
