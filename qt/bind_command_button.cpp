// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>

#include "control_binding.h"
#include "controls/buttons.h"
#include "controls/user_action.h"

namespace quillon {

// A click reaches the control's press() while a UserAction is in scope; the returned refresh
// carries changes the other way, writing only the caption or colours that the change names.
Bound bindCommandButton(Control& c, QWidget* parent) {
  auto& cmd = static_cast<CommandButton&>(c);
  auto* btn = new QPushButton(parent);
  QObject::connect(btn, &QPushButton::clicked, btn, [&cmd] {
    UserAction action(cmd);
    cmd.press();
  });
  auto refresh = [&cmd, btn](Change what) {
    if (touches(what, Change::Caption)) btn->setText(shownCaption(cmd));
    if (touches(what, Change::Colour)) applyButtonColours(btn, cmd);
  };
  return {btn, refresh};
}

}  // namespace quillon
