// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "controls/control.h"

namespace quillon {

// A menu entry: a command, a check-mark switch or a submenu. A caption "-" is a separator.
class MenuItem : public Control {
 public:
  MenuItem(Form* owner, std::string name, std::string caption, MenuItem* parent = nullptr, int index = -1);
  bool Checked() const { return checked_; }
  void setChecked(bool v);
  bool separator() const { return Caption() == "-"; }
  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& children() const { return children_; }
  // Runs the item's handler; a command without one goes to its window's unhandledChoice.
  void choose();

 private:
  MenuItem* parent_;
  std::vector<MenuItem*> children_;
  bool checked_ = false;

 public:
  // The keys that choose the item wherever the focus is ("Ctrl+Z"), in a front end's words.
  std::vector<std::string> shortcuts;
};

}  // namespace quillon
