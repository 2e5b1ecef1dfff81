#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the frames a second the desktop shows of a big fountain (16 groups of 64 nozzles):
# under an X server of its own (Xvfb picks a free display) with openbox, the Qt test program
# plays the live view for SECONDS (default 20) after its first 110 frames and prints the view's
# paints a second, the frames a second and the CPU a frame.
# Usage: bench/desktop_fps.sh QT_TESTS [SECONDS]   (QT_TESTS: build/release/tests/quillon_qt_tests)
set -uo pipefail
tests=$1
seconds=${2:-20}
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
QUILLON_FPS_SECONDS=$seconds "$tests" --gtest_filter='DesktopFps.*'
status=$?
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
