// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "control_binding.h"
#include "controls/scroll_bar.h"
#include "controls/user_action.h"

namespace quillon {

namespace {
// Qt's range always rises; a bar whose Min lies above its Max is shown negated.
int toQt(const ScrollBar& b, int v) { return b.Min() > b.Max() ? -v : v; }
int fromQt(const ScrollBar& b, int v) { return b.Min() > b.Max() ? -v : v; }
}  // namespace

Bound bindScrollBar(Control& c, QWidget* parent) {
  auto& b = static_cast<ScrollBar&>(c);
  auto* bar = new QScrollBar(b.vertical() ? Qt::Vertical : Qt::Horizontal, parent);
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [&b, bar](int v) {
    const int value = fromQt(b, v);
    UserAction action(b);
    if (bar->isSliderDown()) b.drag(value);
    else b.setValue(value);
  });
  QObject::connect(bar, &QScrollBar::sliderReleased, bar, [&b] {
    UserAction action(b);
    b.endDrag();
  });
  auto refresh = [&b, bar](Change what) {
    QSignalBlocker block(bar);
    if (touches(what, Change::Range)) {
      const int lo = toQt(b, b.Min()), hi = toQt(b, b.Max());
      bar->setRange(std::min(lo, hi), std::max(lo, hi));
      bar->setSingleStep(b.SmallChange());
      bar->setPageStep(b.LargeChange());
    }
    // A range that flips direction moves the shown value too.
    if (touches(what, Change::Value | Change::Range)) bar->setValue(toQt(b, b.Value()));
  };
  return {bar, refresh};
}

}  // namespace quillon
