// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/menu_item.h"

#include "controls/form.h"

namespace quillon {

MenuItem::MenuItem(Form* owner, std::string name, std::string caption, MenuItem* parent, int index)
    : Control(owner, ControlKind::MenuItem, std::move(name), index), parent_(parent) {
  setCaption(caption);
  if (parent_) parent_->children_.push_back(this);
}

void MenuItem::choose() {
  if (Click) return Click();
  // A submenu opens and a separator is no choice; neither has anything to report.
  if (separator() || !children_.empty()) return;
  if (owner() && owner()->unhandledChoice) owner()->unhandledChoice(*this);
}

void MenuItem::setChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  notify(Change::Value);
}

}  // namespace quillon
