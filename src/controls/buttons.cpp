// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/buttons.h"

#include "controls/form.h"

namespace quillon {

void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  notify(Change::Value);
  raise(Click);
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  notify(Change::Value);
  // Clearing a button selects no other and raises no Click, so a group can be left with none
  // selected.
  if (!v) return;
  if (owner()) {
    for (Control* c : owner()->controls()) {
      if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container())
        continue;
      auto* other = static_cast<OptionButton*>(c);
      if (other->value_) {
        other->value_ = false;
        other->notify(Change::Value);
      }
    }
  }
  // Raised last, so that the handler finds the rest of the group already cleared.
  raise(Click);
}

}  // namespace quillon
