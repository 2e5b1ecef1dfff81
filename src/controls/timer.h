// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls/control.h"

namespace quillon {

// Fires its Timer event every Interval ms while enabled; a front end or the script runner
// drives it through fire().
class Timer : public Control {
 public:
  Timer(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::Timer, std::move(name), index) {
    setEnabled(false);
  }
  int Interval() const { return interval_; }
  void setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    notify(Change::Value);
  }
  void fire() {
    if (Enabled()) raise(TimerEvent);
  }
  Handler TimerEvent;

 private:
  int interval_ = 0;
};

}  // namespace quillon
