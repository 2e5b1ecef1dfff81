// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 32-bit raster held in a plain buffer: the pixels of a picture box, the view and the
// background. Colours are packed red + 256 green + 65536 blue.
#include <cstdint>
#include <vector>

namespace quillon {

// A packed colour in the screen's own order, 0xffRRGGBB (red and blue change places).
inline std::uint32_t ScreenPixel(std::uint32_t c) {
  return 0xFF000000u | (c & 0x00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  void resize(int w, int h) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A buffer of another size is let go before the new one is made: a window that shrinks
    // would otherwise keep its largest picture, and one that grows would hold both at once.
    if (pixels.capacity() != n) std::vector<std::uint32_t>().swap(pixels);
    pixels.assign(n, 0u);
  }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  const std::uint32_t* row(int y) const {
    return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
  }
};

}  // namespace quillon
