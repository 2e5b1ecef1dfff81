// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner's lines for the DMX patch and the hardware test.
#include <string>
#include <vector>

namespace quillon {

class Fountain;

// Runs `patch ...` or `dmxtest ...`; false for a line that is neither. Throws ScriptError when
// the line cannot run.
bool RunDmxCommand(Fountain& f, const std::vector<std::string>& w);
// `print patch`: the device count, then one line per device.
std::string PrintPatch(const Fountain& f);

}  // namespace quillon
