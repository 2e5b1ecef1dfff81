#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target of fuzz/ for a bounded time (FUZZ_SECONDS each, or the first
# argument; default 30) from its seeds: fuzz/corpus/NAME, and valid project and player files made
# by make_seeds. Prints how many inputs each one tried. Without clang it says so and does nothing.
# A crash stops the script with the fuzzer's report and the input in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-${FUZZ_SECONDS:-30}}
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
declare -A made=([project_file]=qln [player_file]=trm)
for target in "$out"/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  log="$out/${name}_fuzz.log"
  mkdir -p "$out/corpus/$name"
  seeds=()
  [[ -d "fuzz/corpus/$name" ]] && seeds+=("$root/fuzz/corpus/$name")
  [[ -n "${made[$name]:-}" ]] && seeds+=("corpus/${made[$name]}")
  # The seeds are whole files of up to a few hundred kilobytes; inputs may grow a little past them.
  if ! (cd "$out" && "./fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=4096 \
          -print_final_stats=1 "corpus/$name" "${seeds[@]}") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: ${name}_fuzz failed, see $log"
    exit 1
  fi
  echo "fuzz: ${name}_fuzz $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)"
done
