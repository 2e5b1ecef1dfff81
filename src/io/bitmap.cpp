// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/bitmap.h"

#include <cstdint>

namespace quillon {

namespace {
void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 255);
  out += static_cast<char>((v >> 8) & 255);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
}  // namespace

std::string EncodeBmp(const Surface& s) {
  std::string out;
  EncodeBmp(s, out);
  return out;
}

void EncodeBmp(const Surface& s, std::string& out) {
  const auto w = static_cast<std::uint32_t>(s.width > 0 ? s.width : 0);
  const auto h = static_cast<std::uint32_t>(s.height > 0 ? s.height : 0);
  const std::uint32_t rowBytes = (w * 3 + 3) & ~3u;
  const std::uint32_t dataBytes = rowBytes * h;
  out.clear();
  out.reserve(54 + dataBytes);
  out += "BM";
  put32(out, 54 + dataBytes);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, w);
  put32(out, h);
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, dataBytes);
  put32(out, 3780);  // 96 dpi in pixels per metre
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  // Whole rows at a time: the string is sized once and each row written in place, its padding
  // too (a reused buffer holds the last frame's bytes).
  const size_t header = out.size();
  out.resize(header + dataBytes);
  char* dst = &out[header];
  for (std::uint32_t y = h; y-- > 0; dst += rowBytes) {
    const std::uint32_t* p = s.row(static_cast<int>(y));
    char* q = dst;
    for (std::uint32_t x = 0; x < w; ++x, q += 3) {
      const std::uint32_t c = p[x];
      q[0] = static_cast<char>((c >> 16) & 255);  // blue, green, red
      q[1] = static_cast<char>((c >> 8) & 255);
      q[2] = static_cast<char>(c & 255);
    }
    for (char* pad = dst + w * 3; pad < dst + rowBytes; ++pad) *pad = '\0';
  }
}

}  // namespace quillon
