// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_shape.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {
constexpr int kTwips = 15;

int Pixel(double v) {
  if (!(v > -1e9 && v < 1e9)) return v > 0 ? 1000000000 : (v < 0 ? -1000000000 : 0);
  return static_cast<int>(std::nearbyint(v));
}
}  // namespace

void PictureShape::place(double left, double top, double width, double height) {
  const int l = Pixel(left), t = Pixel(top), w = std::max(0, Pixel(width)), h = std::max(0, Pixel(height));
  const bool same = l == l_ && t == t_ && w == w_ && h == h_;
  l_ = l;
  t_ = t;
  w_ = w;
  h_ = h;
  if (same) return;
  follow();
}

void PictureShape::follow() {
  // The picture's own pixel size is its surface's; before it has one, its twips decide.
  const int pw = pic_.surface().width > 0 ? pic_.surface().width : pic_.Width() / kTwips;
  const int ph = pic_.surface().height > 0 ? pic_.surface().height : pic_.Height() / kTwips;
  // A line of width 0 still covers one column (and a flat one one row).
  const int x0 = std::clamp(l_, 0, std::max(pw - 1, 0)), y0 = std::clamp(t_, 0, std::max(ph - 1, 0));
  const int x1 = std::clamp(l_ + std::max(w_, 1), x0 + 1, std::max(pw, x0 + 1));
  const int y1 = std::clamp(t_ + std::max(h_, 1), y0 + 1, std::max(ph, y0 + 1));
  Move(pic_.Left() + x0 * kTwips, pic_.Top() + y0 * kTwips, (x1 - x0) * kTwips, (y1 - y0) * kTwips);
}

}  // namespace quillon
