// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bmp_whole.h"

#include <cstdint>

namespace quillon {

namespace {

std::uint32_t Get(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | p[k];
  return v;
}

}  // namespace

bool BmpIsWhole(const unsigned char* d, std::size_t size) {
  if (size < 2 || d[0] != 'B' || d[1] != 'M') return true;
  if (size < 18) return false;
  const std::uint64_t offset = Get(&d[10], 4);
  const std::uint64_t headerSize = Get(&d[14], 4);
  if (headerSize < 12 || 14 + headerSize > size || offset > size) return false;
  std::int64_t w, h;
  std::uint32_t bpp, compression = 0, imageSize = 0;
  if (headerSize == 12) {  // the old core header: 16-bit sizes
    w = Get(&d[18], 2);
    h = Get(&d[20], 2);
    bpp = Get(&d[24], 2);
  } else {
    if (headerSize < 40) return false;
    w = static_cast<std::int32_t>(Get(&d[18], 4));
    h = static_cast<std::int32_t>(Get(&d[22], 4));
    bpp = Get(&d[28], 2);
    compression = Get(&d[30], 4);
    imageSize = Get(&d[34], 4);
  }
  if (h < 0) h = -h;
  if (w <= 0 || h == 0 || bpp == 0 || bpp > 64) return false;
  // Uncompressed rows (with or without bit-field masks): each padded to four bytes.
  if (compression == 0 || compression == 3 || compression == 6) {
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(w) * bpp + 31) / 32 * 4;
    return offset + rowBytes * static_cast<std::uint64_t>(h) <= size;
  }
  // Run-length and embedded data have no fixed size: the header's own figure is the measure.
  return offset < size && offset + imageSize <= size;
}

}  // namespace quillon
