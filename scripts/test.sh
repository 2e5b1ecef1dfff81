#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test headless; then the core tests
# once more under the address and undefined-behaviour sanitizers, and the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs" >/dev/null || ctest --preset sanitize --rerun-failed
cmake --preset release -DQUILLON_WERROR=ON >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"
# The readers of outside files under the fuzzer, for a bounded time (skipped without clang).
FUZZ_SECONDS=${FUZZ_SECONDS:-20} ./scripts/fuzz.sh
