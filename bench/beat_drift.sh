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
. "$(dirname "$0")/desktop_session.sh"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
QUILLON_DRIFT_SECONDS=$seconds "$tests" --gtest_filter='DesktopDrift.*'
status=$?
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
