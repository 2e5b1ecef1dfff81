#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset release -j"$(nproc)"
