#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the OnScreen tests of the Qt test program under an X server of its own (Xvfb picks a free
# display) with openbox, real input through xdotool, and settings in a folder of their own.
# Leaves the screenshots in OUTDIR. Usage: on_screen_test.sh QT_TESTS OUTDIR
set -uo pipefail
tests=$1
out=$2
mkdir -p "$out"
for tool in Xvfb openbox xdotool wmctrl xprop import; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool: run scripts/setup.sh --tests"; exit 1; }
done
wm='' xvfb=''
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null' EXIT
rm -f "$out/display" && mkfifo "$out/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 display <"$out/display" || { echo "FAIL: the X server did not start"; exit 1; }
rm -f "$out/display"
export DISPLAY=:$display QT_QPA_PLATFORM=xcb QUILLON_ON_SCREEN=$out
rm -rf "$out/config" && mkdir -p "$out/config"
export XDG_CONFIG_HOME=$out/config
openbox >"$out/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
"$tests" --gtest_filter='OnScreen.*' || { echo "FAIL: the on-screen tests"; exit 1; }
