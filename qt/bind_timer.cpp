// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTimer>

#include "control_binding.h"
#include "controls/timer.h"

namespace quillon {

// A timer has no widget: a QTimer owned by the window fires the control while it is enabled.
Bound bindTimer(Control& c, QWidget* parent) {
  auto& t = static_cast<Timer&>(c);
  auto* timer = new QTimer(parent);
  QObject::connect(timer, &QTimer::timeout, timer, [&t] { t.fire(); });
  auto refresh = [&t, timer](Change what) {
    if (!touches(what, Change::Enabled | Change::Value)) return;
    if (t.Enabled() && t.Interval() > 0) {
      if (!timer->isActive() || timer->interval() != t.Interval()) timer->start(t.Interval());
    } else {
      timer->stop();
    }
  };
  return {nullptr, refresh};
}

}  // namespace quillon
