#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how closely the show played by beats keeps to the wall clock on the desktop's own
# frame clock: under an X server of its own (Xvfb picks a free display) with openbox, the Qt test
# program plays by beats for SECONDS (default 180, three minutes) and prints the frames begun
# against the frames due, counted from the start of the frame loop's schedule.
# Usage: bench/beat_drift.sh QT_TESTS [SECONDS]   (QT_TESTS: build/release/tests/quillon_qt_tests)
set -uo pipefail
tests=$1
seconds=${2:-180}
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool: run scripts/setup.sh --tests"; exit 1; }
done
out=$(mktemp -d)
wm='' xvfb=''
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$out"' EXIT
mkfifo "$out/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 display <"$out/display" || { echo "FAIL: the X server did not start"; exit 1; }
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$out/config
mkdir -p "$XDG_CONFIG_HOME"
openbox >"$out/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
QUILLON_DRIFT_SECONDS=$seconds "$tests" --gtest_filter='DesktopDrift.*'
status=$?
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
