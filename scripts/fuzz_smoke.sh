#!/usr/bin/env bash
# A short, bounded run of every fuzz target of a fuzz build (default build/fuzz), each seeded
# from the files the tests already hold. A crash, a sanitizer report, a leak or an input that
# runs too long fails the run and leaves the input in the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build/fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-20}
declare -A seeds=(
  [script_runner_fuzz]=tests/scripts
  [bmp_reader_fuzz]=tests/render/golden
)
shopt -s nullglob
status=0
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seed=${seeds[$name]:-}
  echo "fuzz $name for ${seconds} s"
  if ! (cd "$build" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          "$corpus" ${seed:+"$root/$seed"} 2>"$name.log"); then
    tail -40 "$build/$name.log"
    status=1
  fi
done
exit $status
