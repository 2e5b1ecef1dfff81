// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doors where the user's input enters the program (a front end's event, an automation
// line): each one wraps its call into the control in a UserAction, so that whatever the call
// changes in the design is taken as one action of the user, to be undone as one.
#include "controls/form.h"

namespace quillon {

class UserActionSink {
 public:
  virtual ~UserActionSink() = default;
  // Calls nest: an action raised inside another belongs to the outer one.
  virtual void begin(Control& c) = 0;
  virtual void end() = 0;
};

class UserAction {
 public:
  explicit UserAction(Control& c) {
    Form* fm = c.kind() == ControlKind::Form ? static_cast<Form*>(&c) : c.owner();
    sink_ = fm ? fm->actionSink : nullptr;
    if (sink_) sink_->begin(c);
  }
  ~UserAction() {
    if (sink_) sink_->end();
  }
  UserAction(const UserAction&) = delete;
  UserAction& operator=(const UserAction&) = delete;

 private:
  UserActionSink* sink_ = nullptr;
};

}  // namespace quillon
