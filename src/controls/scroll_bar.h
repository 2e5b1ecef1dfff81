// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls/control.h"

namespace quillon {

// A horizontal or vertical slider. Min may lie above Max (a vertical bar whose top is its Min).
// Change is raised when Value changes by any means but a drag; Scroll while the thumb is dragged.
class ScrollBar : public Control {
 public:
  ScrollBar(Form* owner, std::string name, int index = -1, bool vertical = false)
      : Control(owner, ControlKind::ScrollBar, std::move(name), index), vertical_(vertical) {}

  bool vertical() const { return vertical_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return small_; }
  int LargeChange() const { return large_; }

  // Sets the value as the program or a click on the bar does: clamped into the range, raises
  // Change when it differs from the current value.
  void setValue(int v);
  // The thumb is dragged to v: raises Scroll only.
  void drag(int v);
  // The thumb is let go: raises Change when the value moved since the drag began.
  void endDrag();
  void setMin(int v);
  void setMax(int v);
  void setRange(int mn, int mx);
  void setSmallChange(int v);
  void setLargeChange(int v);
  // Value as it would be after clamping into the range.
  int clamp(int v) const;
  int lower() const { return min_ < max_ ? min_ : max_; }
  int upper() const { return min_ < max_ ? max_ : min_; }

  Handler Change;
  Handler Scroll;

 private:
  void applyRange();
  bool vertical_;
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  bool dragging_ = false;
  int dragStart_ = 0;
};

}  // namespace quillon
