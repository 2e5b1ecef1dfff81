// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop colour mixed with the pixel it falls on, so that falling water looks translucent.
#include <cstdint>

#include "app/numbers.h"
#include "controls/surface.h"
#include "render/raster.h"

namespace quillon {

// colour: the drop at full opacity; c in -1..1: 0 and above paints the drop opaquely, below 0
// the pixel shows through in proportion (-1 leaves it as it is). The pixel read is the one at
// (xpic, ypic), the pixel of the last projection; outside the picture fill is left as it was
// and the answer is false.
inline bool MixColor(const Surface& view, Long xpic, Long ypic, Long colour, Single c, Long& fill) {
  if (!view.inside(xpic, ypic)) return false;
  const std::uint32_t g = view.row(ypic)[xpic];
  if (c >= 0) {
    fill = colour;
    return true;
  }
  const double a = static_cast<double>(c) + 1, b = -static_cast<double>(c);
  auto channel = [&](int shift) {
    const double d = (colour >> shift) & 255, p = (g >> shift) & 255;
    // A factor below -1 would leave the channel range; keep the byte whole.
    return static_cast<Long>(Clamp<Long>(CLng(a * d + b * p), 0, 255)) << shift;
  };
  fill = channel(0) | channel(8) | channel(16);
  return true;
}

inline bool MixColor(const Raster& view, Long xpic, Long ypic, Long colour, Single c, Long& fill) {
  return MixColor(view.surface(), xpic, ypic, colour, c, fill);
}

}  // namespace quillon
