// SPDX-License-Identifier: GPL-3.0-or-later
// A BMP is whole when its headers and every row its header promises are in the file.
#include "platform/bmp_whole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/project_fixture.h"
#include "platform/headless.h"

using namespace quillon;

namespace {

// Checks BmpIsWhole, which answers from the bytes and their length whether a BMP has all its rows.
// One test cuts a picture written by the headless writer and expects DecodeBmp to refuse the same
// cuts. Another builds headers field by field over zeroed rows, since only lengths matter there.
// The last shows that data without the BMP mark gets true, so true alone does not prove that the
// data is a BMP.
std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Writes the low n bytes of v, lowest first, as BMP headers store numbers: 1078 in 4 bytes becomes
// 36 04 00 00 in hex. The vector must already reach at + n.
void Put(std::vector<unsigned char>& d, std::size_t at, std::uint32_t v, int n) {
  for (int k = 0; k < n; ++k) d[at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
}

// The 64 x 48 picture the headless writer makes: 54 bytes of headers and 48 rows of 192.
std::vector<unsigned char> WholeBmp() {
  test::TempFolder dir;
  Surface s;
  s.resize(64, 48);
  BmpImageIO io;
  EXPECT_TRUE(io.save(dir / "p.bmp", s));
  return Bytes(test::ReadBytes(dir / "p.bmp"));
}

}  // namespace

TEST(BmpIsWhole, EveryCutOfTheRowsOrHeadersIsRefused) {
  const std::vector<unsigned char> whole = WholeBmp();
  // 64 pixels of 3 bytes make 192, already a multiple of 4, so 54 + 48 * 192 = 9270.
  ASSERT_EQ(whole.size(), 9270u);
  EXPECT_TRUE(BmpIsWhole(whole.data(), whole.size()));
  // 54 leaves the headers and no row, 245 is one byte short of the first row (54 + 192 - 1), and
  // 9269 lacks just the last byte.
  for (std::size_t cut : {0, 1, 2, 10, 17, 18, 53, 54, 60, 245, 9269}) {
    if (cut >= 2) {  // shorter is no "BM" yet
      EXPECT_FALSE(BmpIsWhole(whole.data(), cut)) << cut;
    }
    Surface s;
    EXPECT_FALSE(DecodeBmp(whole.data(), cut, s)) << cut << ": the headless reader agrees";
  }
  // Trailing bytes after the rows do no harm.
  std::vector<unsigned char> longer = whole;
  longer.resize(whole.size() + 7);
  EXPECT_TRUE(BmpIsWhole(longer.data(), longer.size()));
}

TEST(BmpIsWhole, HeadersOfEveryKindAreMeasured) {
  const struct {
    const char* what;
    std::uint32_t header, width, height, bpp, compression, imageSize, offset;
    // The file's length, often offset plus rows. 33 pixels at 1 bit need 5 bytes, padded to 8, so
    // three rows take 24. Run-length rows have no fixed size, so there imageSize counts: 1078 +
    // 300 = 1378.
    std::size_t size;
    bool whole;
  } cases[] = {
      // 8 x 2 at 8 bits: rows of 8 bytes after a palette.
      {"palette, whole", 40, 8, 2, 8, 0, 0, 1078, 1094, true},
      {"palette, one row short", 40, 8, 2, 8, 0, 0, 1078, 1086, false},
      {"1 bit, rows padded to 4 bytes", 40, 33, 3, 1, 0, 0, 62, 62 + 3 * 8, true},
      {"1 bit, last row short", 40, 33, 3, 1, 0, 0, 62, 62 + 3 * 8 - 1, false},
      {"top-down rows", 40, 4, static_cast<std::uint32_t>(-2), 32, 0, 0, 54, 54 + 32, true},
      {"bit fields", 108, 4, 2, 16, 3, 0, 122, 122 + 16, true},
      {"run-length, as long as it says", 40, 100, 100, 8, 1, 300, 1078, 1378, true},
      {"run-length, cut", 40, 100, 100, 8, 1, 300, 1078, 1377, false},
      {"offset beyond the end", 40, 1, 1, 24, 0, 0, 5000, 100, false},
      {"no width", 40, 0, 1, 24, 0, 0, 54, 200, false},
      {"info header cut", 40, 1, 1, 24, 0, 0, 54, 40, false},
      {"core header", 12, 2, 2, 24, 0, 0, 26, 26 + 16, true},
      {"core header cut", 12, 2, 2, 24, 0, 0, 26, 26 + 15, false},
  };
  for (const auto& c : cases) {
    // The header fields reach up to byte 38, so the vector never gets shorter than 40, while
    // BmpIsWhole is told c.size.
    std::vector<unsigned char> d(std::max<std::size_t>(c.size, 40), 0);
    d[0] = 'B';
    d[1] = 'M';
    Put(d, 10, c.offset, 4);
    Put(d, 14, c.header, 4);
    // The 12-byte header has 16-bit width and height, which moves the bit depth to 24, and it has
    // no compression or image size.
    if (c.header == 12) {
      Put(d, 18, c.width, 2);
      Put(d, 20, c.height, 2);
      Put(d, 24, c.bpp, 2);
    } else {
      Put(d, 18, c.width, 4);
      Put(d, 22, c.height, 4);
      Put(d, 28, c.bpp, 2);
      Put(d, 30, c.compression, 4);
      Put(d, 34, c.imageSize, 4);
    }
    EXPECT_EQ(BmpIsWhole(d.data(), c.size), c.whole) << c.what;
  }
}

TEST(BmpIsWhole, WhatIsNoBmpIsLeftToItsReader) {
  for (const std::string& s : {std::string(), std::string("B"), std::string("\x89PNG\r\n\x1a\n", 8), std::string("GIF89a")})
    EXPECT_TRUE(BmpIsWhole(reinterpret_cast<const unsigned char*>(s.data()), s.size())) << s;
}
