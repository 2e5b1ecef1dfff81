#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-applies, one at a time, faults that once passed every test, and checks that each now fails
# at least one. Not part of the test command: every fault costs a rebuild. Needs a configured
# Release build (build/release). Sources are restored after each fault, also on interrupt.
set -uo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
build=build/release
survivors=0
current=""
restore() { [[ -n "$current" ]] && cp "/tmp/quillon_mutant_orig.$$" "$current"; current=""; }
trap 'restore; exit 130' INT TERM

# mutant NAME FILE TARGET FILTER OLD NEW: FILTER is a gtest filter of TARGET's tests, or
# "ctest:REGEX" for tests run through ctest.
mutant() {
  local name=$1 file=$2 target=$3 filter=$4
  export MUTANT_OLD=$5 MUTANT_NEW=$6
  cp "$file" "/tmp/quillon_mutant_orig.$$"
  current=$file
  perl -0777 -pi -e 's/\Q$ENV{MUTANT_OLD}\E/$ENV{MUTANT_NEW}/' "$file"
  if cmp -s "$file" "/tmp/quillon_mutant_orig.$$"; then
    echo "?? $name: the code to break is not there any more"
    restore
    survivors=$((survivors + 1))
    return
  fi
  local verdict
  if ! cmake --build "$build" --target "$target" -j4 >/dev/null 2>&1; then
    verdict="does not build"
  elif [[ $filter == ctest:* ]]; then
    if timeout 300 ctest --test-dir "$build" -R "${filter#ctest:}" >/dev/null 2>&1; then verdict=SURVIVED; else verdict=caught; fi
  else
    if timeout 300 "$build/tests/$target" --gtest_filter="$filter" >/dev/null 2>&1; then verdict=SURVIVED; else verdict=caught; fi
  fi
  echo "$verdict: $name"
  [[ $verdict == caught ]] || survivors=$((survivors + 1))
  restore
}

mutant "wave amplitude uses the head channel's window" src/show/modulation.cpp quillon_tests 'Modulation.*' \
  'm.playback.AFaza, m.playback.ADelay, m.playback.ALength' 'm.playback.AFaza, m.playback.SmDelay, m.playback.SmLength'
mutant "the movement window is ignored" src/show/modulation.cpp quillon_tests 'Modulation.*' \
  'if (InWindow(B, m.playback.RotDelay, m.playback.RotLength)) {' 'if (true) {'
mutant "the wave phase drops its base outside its window" src/show/modulation.cpp quillon_tests 'Modulation.*' \
  'm.playback.TekF = CSng(kTurn / 100 * m.playback.SmF);' 'm.playback.TekF = 0;'
mutant "the frame clock polls with a zero timer" src/ui/frame_loop.cpp quillon_tests 'FrameLoop.*' \
  'timer_.start(static_cast<int>(std::ceil(left)));' 'timer_.start(0);'
mutant "the frame clock never waits" src/ui/frame_loop.cpp quillon_tests 'FrameLoop.*' \
  'if (left > 0) {' 'if (false) {'
mutant "the desktop frame clock polls (real run)" src/ui/frame_loop.cpp quillon_qt_tests 'Desktop.TheFrameClock*' \
  'timer_.start(static_cast<int>(std::ceil(left)));' 'timer_.start(0);'
mutant "an unreadable picture still switches to picture mode" src/ui/background_window.cpp quillon_tests 'Background.*' \
  'if (!LoadPictureFile(m, f.sv.images, *path)) {' 'if (!LoadPictureFile(m, f.sv.images, *path) && false) {'
mutant "the picture is shown a pixel to the right" src/scenery/background.cpp quillon_tests 'Background.*' \
  'gr.copyFrom(0, 0,' 'gr.copyFrom(1, 0,'
mutant "the loader swaps red and blue" src/platform/headless.cpp quillon_tests 'Background.*' \
  'static_cast<std::uint32_t>(px[2]) | (static_cast<std::uint32_t>(px[1]) << 8) |
             (static_cast<std::uint32_t>(px[0]) << 16);' \
  'static_cast<std::uint32_t>(px[0]) | (static_cast<std::uint32_t>(px[1]) << 8) |
             (static_cast<std::uint32_t>(px[2]) << 16);'
mutant "the truncation check is gone" src/platform/headless.cpp quillon_tests 'Background.*' \
  'if (offset + rowBytes * static_cast<std::uint64_t>(h) > size) return false;' ''
mutant "the toolkit's loader hands over its fourth byte" qt/services_qt.cpp quillon 'ctest:script.view_background_odd_files' \
  '*p &= 0xFFFFFFu;' '*p |= 0u;'
mutant "a FIFO is opened as a picture" src/ui/background_window.cpp quillon_tests 'Background.Fifo*' \
  'if (KindOfFile(*path) == FileKind::NotRegular) {' 'if (false) {'
mutant "disabled controls accept set" src/script/runner.cpp quillon_tests 'ScriptRunner.*' \
  '  Control& c = *n.control;
  requireUsable(c);' '  Control& c = *n.control;'
mutant "12abc reads as 12" src/script/runner.cpp quillon_tests 'ScriptRunner.*' \
  'else if (r.ec != std::errc() || !whole) fail("not an integer: "' 'else if (r.ec != std::errc()) fail("not an integer: "'
mutant "size accepts 0" src/script/runner.cpp quillon_tests 'ScriptRunner.*' \
  'if (wd < 1 || ht < 1 ||' 'if (wd < 0 || ht < 0 ||'
mutant "size accepts any size" src/script/runner.cpp quillon_tests 'ScriptRunner.*' \
  '|| wd > 10000 || ht > 10000) fail' ') fail'
mutant "integers are cut to 32 bits" src/script/runner.cpp quillon_tests 'ScriptRunner.*' \
  'if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())' 'if (false)'
mutant "a seed is cut to 32 bits" src/script/runner.cpp quillon_tests 'ScriptRunner.*' \
  'if (r.ec == std::errc::result_out_of_range || v < lo || v > hi)' 'if (false)'
mutant "the show runs on past the last scene" src/show/playback.cpp quillon_tests 'HostileValues.*' \
  'if (playback.CtScen > kScenes - 1) {' 'if (playback.CtScen > kScenes) {'
mutant "the datagram sender ignores the moved ports" qt/services_qt.cpp quillon_qt_tests 'DmxNetwork.*' \
  'QHostAddress(address), ports.to(port));' 'QHostAddress(address), port);'

cmake --build "$build" -j4 >/dev/null 2>&1
echo "$survivors not caught"
rm -f "/tmp/quillon_mutant_orig.$$"
[[ $survivors -eq 0 ]]
