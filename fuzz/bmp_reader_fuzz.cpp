// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a BMP file: the reader either refuses them or hands over a whole picture, and
// never reads outside what it was given.
#include <cstddef>
#include <cstdint>

#include "platform/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillon::Surface s;
  if (quillon::DecodeBmp(data, size, s)) {
    if (s.width <= 0 || s.height <= 0 || s.pixels.size() != static_cast<std::size_t>(s.width) * s.height) __builtin_trap();
    for (std::uint32_t p : s.pixels)
      if (p > 0xFFFFFFu) __builtin_trap();  // 24-bit colours only
  }
  return 0;
}
