#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded time (seconds,
# default 60) from its seed corpus in fuzz/corpus/NAME; a crash stops the run with its input.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: no fuzzing" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4
for target in build/fuzz/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
  echo "== $name"
  log="build/fuzz/$name.log"
  status=0
  "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units|ERROR|SUMMARY" "$log" || true
  if ((status != 0)); then
    echo "$name: the fuzzer found a fault, see $log" >&2
    exit 1
  fi
done
