// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/beat_commands.h"

#include <cmath>

#include "script/runner.h"
#include "ui/fountain.h"

namespace quillon {

namespace {

// Runs the script commands whose first word is "beats" and registers the printers that report beat
// values. RunBeatCommand checks the word count, parses the arguments and passes them to the
// fountain's BeatTrack, while the printers read the same track's grid or tempo and return rounded
// text. Wrong input in either path ends in a ScriptError thrown from here, so no error code comes
// back.
[[noreturn]] void fail(const std::string& reason) { throw ScriptError{reason}; }

constexpr int kDetectWaitMs = 120000;

}  // namespace

// False means only that the line is not a beats command; a beats command that is wrong throws
// instead.
bool RunBeatCommand(Fountain& f, const std::vector<std::string>& w) {
  if (w.empty() || w[0] != "beats") return false;
  if (w.size() < 2) fail("beats WHAT");
  BeatTrack& b = f.beats;
  const std::string& what = w[1];
  // n counts "beats" and the subcommand too, so need(3) asks for one argument.
  auto need = [&](size_t n) {
    if (w.size() != n) fail("wrong number of words for beats " + what);
  };
  // Marks count from 0: with 4 marks, 0 to 3 pass, and an empty grid refuses every index. The
  // range is checked before the cast to int, so a huge number cannot wrap into a valid index.
  auto index = [&](const std::string& word) {
    const long long k = ParseInteger(word);
    if (k < 0 || k >= static_cast<long long>(b.grid().marks.size())) fail("no beat mark " + word);
    return static_cast<int>(k);
  };
  if (what == "detect") {
    need(2);
    if (!f.ms.audio.FlagOpenWave) fail("beats detect: no sound track is open");
    // A detection already running is waited for, not started again.
    if (!b.detecting()) b.detect();
    b.waitForDetection(kDetectWaitMs);
    // The wait is bounded, so a detection still running after it fails the command.
    if (b.detecting()) fail("beats detect: the detection did not finish");
  } else if (what == "shift") {
    need(3);
    b.shiftAll(ParseNumber(w[2]));
  } else if (what == "halve") {
    need(2);
    b.halveBeat();
  } else if (what == "double") {
    need(2);
    b.doubleBeat();
  } else if (what == "add") {
    need(3);
    b.addMark(ParseNumber(w[2]));
  } else if (what == "delete") {
    need(3);
    b.deleteMark(index(w[2]));
  } else if (what == "move") {
    need(4);
    b.moveMark(index(w[2]), ParseNumber(w[3]));
  } else if (what == "tempo") {
    need(2);
    b.tempoFromMarks();
  } else if (what == "fit") {
    need(2);
    b.fitScene();
  } else if (what == "fit-program") {
    need(2);
    b.fitProgram();
  } else if (what == "offset") {
    need(3);
    const double ms = ParseNumber(w[2]);
    if (ms < -10000 || ms > 10000) fail("beats offset out of range");
    b.setOffset(ms);
  } else if (what == "zoom") {
    need(3);
    const double factor = ParseNumber(w[2]);
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!(factor > 0) || factor > 1e6) fail("beats zoom out of range");
    b.zoom(factor);
  } else {
    fail("unknown beats command " + what);
  }
  return true;
}

void RegisterBeatPrinters() {
  ScriptRunner::addPrinter("BeatTempo", [](Fountain& f, const std::vector<std::string>& a) {
    if (!a.empty()) fail("print BeatTempo");
    return FormatDouble(std::nearbyint(f.beats.grid().tempoMs * 1000) / 1000);
  });
  ScriptRunner::addPrinter("BeatCount", [](Fountain& f, const std::vector<std::string>& a) {
    if (!a.empty()) fail("print BeatCount");
    return std::to_string(f.beats.grid().marks.size());
  });
  ScriptRunner::addPrinter("BeatMark", [](Fountain& f, const std::vector<std::string>& a) {
    if (a.size() != 1) fail("print BeatMark N");
    const long long k = ParseInteger(a[0]);
    const auto& marks = f.beats.grid().marks;
    if (k < 0 || k >= static_cast<long long>(marks.size())) fail("no beat mark " + a[0]);
    // One decimal is kept: 1234.56 becomes 12345.6, then 12346, and prints as 1234.6.
    return FormatDouble(std::nearbyint(marks[static_cast<size_t>(k)] * 10) / 10);
  });
  ScriptRunner::addPrinter("BeatConfidence", [](Fountain& f, const std::vector<std::string>& a) {
    if (!a.empty()) fail("print BeatConfidence");
    return FormatDouble(std::nearbyint(f.beats.grid().confidence * 1000) / 1000);
  });
  ScriptRunner::addPrinter("BeatTempoAt", [](Fountain& f, const std::vector<std::string>& a) {
    if (a.size() != 1) fail("print BeatTempoAt MS");
    return FormatDouble(std::nearbyint(f.beats.tempoAt(ParseNumber(a[0])) * 100) / 100);
  });
}

}  // namespace quillon
