// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls/control.h"

namespace quillon {

// Value 0 (clear) or 1 (checked); Click is raised when the value changes.
class CheckBox : public Control {
 public:
  CheckBox(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::CheckBox, std::move(name), index) {}
  int Value() const { return value_; }
  void setValue(int v);
  void toggle() { setValue(value_ ? 0 : 1); }
  // Drawn as a push button that stays down while checked.
  bool graphical() const { return graphical_; }
  void setGraphical(bool g) { graphical_ = g; }

 private:
  int value_ = 0;
  bool graphical_ = false;
};

// Exclusive within its group: the option buttons of one window that share a container.
// Selecting one clears the others silently and raises Click on the one selected.
class OptionButton : public Control {
 public:
  OptionButton(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::OptionButton, std::move(name), index) {}
  bool Value() const { return value_; }
  void setValue(bool v);
  // Drawn as a push button rather than a round mark.
  bool graphical() const { return graphical_; }
  void setGraphical(bool g) { graphical_ = g; }

 private:
  bool value_ = false;
  bool graphical_ = false;
};

class CommandButton : public Control {
 public:
  CommandButton(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::CommandButton, std::move(name), index) {}
  void press() { raise(Click); }
};

}  // namespace quillon
