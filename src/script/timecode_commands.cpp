// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/timecode_commands.h"

#include "platform/regular_file.h"
#include "script/runner.h"
#include "ui/fountain.h"

namespace quillon {

namespace {
// Every refusal in this file's command and printer leaves through this throw, so the checks below
// can go on without an else.
[[noreturn]] void Fail(const std::string& why) { throw ScriptError{why}; }

// The lambda runs during static initialisation, which registers the printer without an explicit
// call. The stored true carries no meaning.
const bool kPrinter = [] {
  ScriptRunner::addPrinter("Timecode", [](Fountain& f, const std::vector<std::string>& args) {
    if (!args.empty()) Fail("print Timecode takes no arguments");
    return f.frmTimecode.timecodeText();
  });
  return true;
}();
}  // namespace

bool RunTimecodeCommand(Fountain& f, const std::vector<std::string>& w) {
  (void)kPrinter;
  if (w.empty()) return false;
  if (w[0] == "ltc-out") {
    if (w.size() != 3) Fail("ltc-out PATH SECONDS");
    const double seconds = ParseNumber(w[2]);
    // The condition is negated as a whole so that NaN, which fails both comparisons, is refused
    // too. 0 is refused and 3600 accepted.
    if (!(seconds > 0 && seconds <= 3600)) Fail("ltc-out: seconds out of range (0..3600)");
    if (KindOfFile(w[1]) == FileKind::NotRegular) Fail("cannot write " + w[1] + ": not a regular file");
    if (!f.sv.writer) Fail("cannot write " + w[1]);
    // An empty string means success; any other text is the reason and ends up in the error.
    const std::string why = f.frmTimecode.writeLtcWav(*f.sv.writer, w[1], seconds);
    if (!why.empty()) Fail("cannot write " + w[1] + ": " + why);
    return true;
  }
  if (w[0] == "ltc-in") {
    if (w.size() != 2) Fail("ltc-in PATH");
    if (KindOfFile(w[1]) == FileKind::NotRegular) Fail("cannot read " + w[1] + ": not a regular file");
    std::string why;
    if (!f.frmTimecode.feedRecording(w[1], why)) Fail("cannot read " + w[1] + ": " + why);
    return true;
  }
  return false;
}

}  // namespace quillon
