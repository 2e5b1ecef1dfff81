// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/bitmap.h"

#include <cstdint>
#include <cstring>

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
  std::string header;
  header.reserve(54);
  header += "BM";
  put32(header, 54 + dataBytes);
  put32(header, 0);
  put32(header, 54);
  put32(header, 40);
  put32(header, w);
  put32(header, h);
  put16(header, 1);
  put16(header, 24);
  put32(header, 0);
  put32(header, dataBytes);
  put32(header, 3780);  // 96 dpi in pixels per metre
  put32(header, 3780);
  put32(header, 0);
  put32(header, 0);
  // A buffer reused for frames of one size is written over in place: sizing it again would
  // clear a megabyte or more that every byte of is written anyway. Each row's padding is written
  // too, since the buffer holds the last frame's bytes.
  if (out.size() != header.size() + dataBytes) out.assign(header.size() + dataBytes, '\0');
  std::memcpy(&out[0], header.data(), header.size());
  char* dst = &out[header.size()];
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
