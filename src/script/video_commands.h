// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner's video export lines: export-video and export-png, and ltc-wav (the music with
// the show's LTC beside it).
#include <iosfwd>
#include <string>
#include <vector>

namespace quillon {

class Fountain;

// Runs the line when it is one of these commands (true); throws ScriptError when its words are
// wrong. Unknown commands give false.
bool RunVideoCommand(Fountain& f, const std::vector<std::string>& words, std::ostream& out);

}  // namespace quillon
