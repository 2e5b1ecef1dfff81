// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace quillon {

class Fountain;
struct ScriptServices;

// `type FORM.LABEL TEXT` (a double click on a slider's value label, TEXT typed, Enter) and
// `colour R G B` / `colour cancel` (the next colour dialog's answer). True when w was one of
// them; throws ScriptError when it cannot run.
bool RunValueCommand(Fountain& f, ScriptServices& s, const std::vector<std::string>& w);

}  // namespace quillon
