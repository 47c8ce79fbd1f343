#!/usr/bin/env bash
# Draws the pictures of docs/ that come from text sources: the layers of
# docs/architecture.md from docs/architecture.dot (Graphviz).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh graphviz
dot -Tpng -Gdpi=110 docs/architecture.dot -o docs/images/architecture.png
echo "docs/images/architecture.png"
