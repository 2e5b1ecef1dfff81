// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_order.h"

#include <cstdint>

namespace quillon {

void ToScreenOrder(const Surface& s, QImage& out) {
  const int w = s.width < out.width() ? s.width : out.width();
  const int h = s.height < out.height() ? s.height : out.height();
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* from = s.row(y);
    auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
    // Red and blue change places; green stays. A loop the compiler does four pixels at a time.
    for (int x = 0; x < w; ++x) to[x] = ScreenPixel(from[x]);
  }
}

}  // namespace quillon
