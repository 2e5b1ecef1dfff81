#!/usr/bin/env bash
# Installs what is missing, builds everything under the address and undefined-behaviour
# sanitizers and runs every test there (the script and desktop tests included), then the same in
# Release with warnings as errors; last, a short bounded run of each fuzz target when clang is
# present. Each ctest run fails on its first failure: nothing is retried, so a flaky test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
cmake --preset release -DQUILLON_WERROR=ON >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"
if command -v clang++ >/dev/null; then
  ./scripts/fuzz.sh 20
else
  echo "clang++ not found: the fuzz smoke run is skipped"
fi
