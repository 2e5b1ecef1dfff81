// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/caption_commands.h"

#include <ostream>

#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "ui/fountain.h"

namespace quillon {

namespace {
// Kinds that show a caption of their own; a scroll bar, a picture, a text box or a timer has
// none a user reads (a label's may be a value, and is listed all the same).
bool showsCaption(ControlKind k) {
  switch (k) {
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::Frame:
    case ControlKind::MenuItem: return true;
    default: return false;
  }
}

// Kinds a user can point at, so that a tool tip can show.
bool pointable(ControlKind k) { return k != ControlKind::Timer && k != ControlKind::MenuItem; }
}  // namespace

void PrintCaptions(const Fountain& f, std::ostream& out) {
  const Translation& t = f.translation;
  for (const Form* fm : f.forms()) {
    out << fm->name() << ".Caption = " << t.caption(*fm) << "\n";
    for (const Control* c : fm->controls()) {
      const std::string name = fm->name() + "." + c->fullName();
      if (c->kind() == ControlKind::MenuItem && static_cast<const MenuItem*>(c)->separator()) continue;
      if (showsCaption(c->kind())) out << name << ".Caption = " << t.caption(*c) << "\n";
      if (auto* l = dynamic_cast<const ListControl*>(c))
        for (int k = 0; k < l->ListCount(); ++k) out << name << ".List(" << k << ") = " << t.item(*l, k) << "\n";
      if (pointable(c->kind())) out << name << ".ToolTipText = " << t.toolTip(*c) << "\n";
    }
  }
}

}  // namespace quillon
