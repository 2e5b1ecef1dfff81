#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time (FUZZ_SECONDS each, default 30) from a seed
# corpus of valid files, and prints how many inputs each one tried. Without clang it says so and
# does nothing. A crash stops the script with the fuzzer's report and the input in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed, fuzz targets skipped"
  exit 0
fi
out=build/fuzz
cmake --preset fuzz >/dev/null
mkdir -p "$out"
if ! cmake --build --preset fuzz -j4 >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  exit 1
fi
mkdir -p "$out/corpus/qln" "$out/corpus/trm"
"$out/fuzz/make_seeds" "$out/corpus/qln" "$out/corpus/trm"
run() {
  local target=$1 corpus=$2
  local log="$out/$target.log"
  # The seeds are whole files of up to a few hundred kilobytes; inputs may grow a little past them.
  if ! (cd "$out" && "./fuzz/$target" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=4096 \
          -print_final_stats=1 "corpus/$corpus") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target failed, see $log"
    exit 1
  fi
  echo "fuzz: $target $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)"
}
run project_file_fuzz qln
run player_file_fuzz trm
