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
. "$(dirname "$0")/desktop_session.sh"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
QUILLON_FPS_SECONDS=$seconds "$tests" --gtest_filter='DesktopFps.*'
status=$?
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
