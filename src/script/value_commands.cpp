// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/value_commands.h"

#include "controls/user_action.h"
#include "script/runner.h"
#include "ui/fountain.h"

namespace quillon {

// The caller must pass at least one word, since w[0] is read unchecked.
bool RunValueCommand(Fountain& f, ScriptServices& s, const std::vector<std::string>& w) {
  if (w[0] == "type") {
    if (w.size() != 3) throw ScriptError{"type FORM.LABEL TEXT"};
    const auto dot = w[1].find('.');
    // A word without a dot leaves fm null, and that null passes through c and the cast. A missing
    // dot, an unknown form, an unknown name and a control that is no Label therefore all end in
    // the same error.
    Form* fm = dot == std::string::npos ? nullptr : f.form(w[1].substr(0, dot));
    Control* c = fm ? fm->find(w[1].substr(dot + 1)) : nullptr;
    auto* label = dynamic_cast<Label*>(c);
    if (!label) throw ScriptError{"unknown label " + w[1]};
    if (!label->typed) throw ScriptError{w[1] + " takes no typed value"};
    if (!label->Enabled()) throw ScriptError{w[1] + " is disabled"};
    // Built only after the checks, so a refused line starts no action; it lives until the return
    // and so spans the callback.
    UserAction action(*label);
    label->typed(w[2]);
    return true;
  }
  if (w[0] == "wheel") {
    if (w.size() < 3 || w.size() > 5) throw ScriptError{"wheel FORM.CONTROL NOTCHES [shift] [ctrl]"};
    const auto dot = w[1].find('.');
    Form* fm = dot == std::string::npos ? nullptr : f.form(w[1].substr(0, dot));
    Control* c = fm ? fm->find(w[1].substr(dot + 1)) : nullptr;
    if (!c) throw ScriptError{"unknown control " + w[1]};
    const int notches = static_cast<int>(ParseInteger(w[2], -100, 100));
    int shift = 0;
    for (size_t k = 3; k < w.size(); ++k) {
      if (w[k] == "shift") shift |= vbShiftMask;
      else if (w[k] == "ctrl") shift |= vbCtrlMask;
      else throw ScriptError{"unknown modifier " + w[k]};
    }
    UserAction action(*c);
    // A control without a wheel handler still counts as a line that ran.
    if (c->MouseWheel) c->MouseWheel(notches, shift, 0, 0);
    return true;
  }
  if (w[0] == "colour") {
    if (!s.files) throw ScriptError{"no scripted dialogs"};
    // An empty optional in the queue stands for a cancelled dialog.
    if (w.size() == 2 && w[1] == "cancel") {
      s.files->colours.push_back(std::nullopt);
      return true;
    }
    if (w.size() != 4) throw ScriptError{"colour R G B | colour cancel"};
    const auto r = ParseInteger(w[1], 0, 255), g = ParseInteger(w[2], 0, 255), b = ParseInteger(w[3], 0, 255);
    // Red takes the lowest byte, then green, then blue: 255 128 0 gives 255 + 32768 = 33023. The
    // 0..255 ranges keep each part inside its own byte.
    s.files->colours.push_back(static_cast<std::int32_t>(r | (g << 8) | (b << 16)));
    return true;
  }
  return false;
}

}  // namespace quillon
