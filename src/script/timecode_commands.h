// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner's lines for timecode: `ltc-out PATH SECONDS` and `ltc-in PATH`, and `print Timecode`.
#include <string>
#include <vector>

namespace quillon {

class Fountain;

// Runs the line when it is one of these and says so; a line that cannot run throws ScriptError.
bool RunTimecodeCommand(Fountain& f, const std::vector<std::string>& w);

}  // namespace quillon
