#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The script runner starts without the libraries only the desktop or a feature in use needs:
# the widgets, the media library, the network library and the sound file, tempo and beat
# libraries, which it opens when a script first uses them. Each would cost a script's every run
# its resident pages.
#   runner_libraries_test.sh RUNNER NETWORK_MODULE
set -euo pipefail
fail() { echo "FAIL: $*"; exit 1; }
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
runner=$(needed "$1")
[[ -n $runner ]] || fail "no libraries read from $1"
for lib in libQt6Widgets libQt6Multimedia libQt6Network libsndfile libSoundTouch libaubio; do
  if grep -q "^$lib\." <<<"$runner"; then fail "$1 links $lib"; fi
done
grep -q '^libQt6Network\.' <<<"$(needed "$2")" || fail "$2 does not link the network library"
echo "the runner links: $(tr '\n' ' ' <<<"$runner")"
