// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/scroll_bar.h"

namespace quillon {

// Works through lower() and upper(), so a reversed range holds too: with Min 100 and Max 0, 120
// becomes 100.
int ScrollBar::clamp(int v) const {
  if (v < lower()) return lower();
  if (v > upper()) return upper();
  return v;
}

void ScrollBar::setValue(int v) {
  v = clamp(v);
  // Ends a drag even when the value stays, so a later endDrag() raises nothing.
  dragging_ = false;
  if (v == value_) return;
  value_ = v;
  notify(quillon::Change::Value);
  raise(Change);
}

void ScrollBar::drag(int v) {
  v = clamp(v);
  // Only the first step records the start: dragging from 10 to 30 and back raises Scroll twice,
  // and endDrag() then raises no Change.
  if (!dragging_) {
    dragging_ = true;
    dragStart_ = value_;
  }
  if (v == value_) return;
  value_ = v;
  notify(quillon::Change::Value);
  raise(Scroll);
}

void ScrollBar::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (value_ != dragStart_) raise(Change);
}

void ScrollBar::applyRange() {
  int v = clamp(value_);
  if (v == value_) {
    notify(quillon::Change::Range);
    return;
  }
  // The widget takes the new range and the clamped value in one refresh.
  value_ = v;
  notify(quillon::Change::Range | quillon::Change::Value);
  raise(Change);
}

void ScrollBar::setMin(int v) {
  if (v == min_) return;
  min_ = v;
  applyRange();
}

void ScrollBar::setMax(int v) {
  if (v == max_) return;
  max_ = v;
  applyRange();
}

// Both ends move before one clamp. From 0..10 at 5 to 20..30 raises Change once, at 20; setMin()
// then setMax() would raise it twice, at 10 and 20.
void ScrollBar::setRange(int mn, int mx) {
  if (mn == min_ && mx == max_) return;
  min_ = mn;
  max_ = mx;
  applyRange();
}

void ScrollBar::setSmallChange(int v) {
  if (v == small_) return;
  small_ = v;
  notify(quillon::Change::Range);
}

void ScrollBar::setLargeChange(int v) {
  if (v == large_) return;
  large_ = v;
  notify(quillon::Change::Range);
}

}  // namespace quillon
