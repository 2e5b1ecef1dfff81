#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything under the address and undefined-behaviour
# sanitizers and runs every test there (the script and desktop tests included), then the same in
# Release with warnings as errors; last, a short bounded run of each fuzz target when clang is
# present. Nothing is retried, so a test that fails once fails the run; a failing stage does not
# hide the later ones, and the run fails at the end if any stage failed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
failed=()
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs" || failed+=("sanitizer tests")
cmake --preset release -DQUILLON_WERROR=ON >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs" || failed+=("release tests")
if command -v clang++ >/dev/null; then
  FUZZ_SECONDS=${FUZZ_SECONDS:-20} ./scripts/fuzz.sh || failed+=("fuzzing")
else
  echo "clang++ not found: the fuzz run is skipped"
fi
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
