// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "platform/services.h"
#include "render/mix_color.h"

namespace quillon {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Painted(const Surface& s, std::uint32_t c) {
  Pixels out;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.row(y)[x] == c) out.insert({x, y});
  return out;
}

constexpr std::uint32_t kInk = 0x123456;

TEST(Raster, LineExcludesItsEndPixelAndJoinsAPolyline) {
  struct Case {
    int x0, y0, x1, y1;
    Pixels want;
  } cases[] = {
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
      {2, 5, 2, 2, {{2, 5}, {2, 4}, {2, 3}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {3, 3, 3, 3, {}},
  };
  for (const Case& c : cases) {
    Surface s;
    s.resize(8, 8);
    Raster r(s);
    r.penColor = kInk;
    r.moveTo(c.x0, c.y0);
    r.lineTo(c.x1, c.y1);
    EXPECT_EQ(Painted(s, kInk), c.want) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    EXPECT_EQ(r.currentX(), c.x1);
    EXPECT_EQ(r.currentY(), c.y1);
  }
  // A closed polyline paints every joint exactly once and nothing outside the figure.
  Surface s;
  s.resize(8, 8);
  Raster r(s);
  r.penColor = kInk;
  r.moveTo(1, 1);
  r.lineTo(5, 1);
  r.lineTo(5, 4);
  r.lineTo(1, 4);
  r.lineTo(1, 1);
  EXPECT_EQ(Painted(s, kInk).size(), 14u);
}

TEST(Raster, LineIsClippedWideAndInvisibleAsAsked) {
  Surface s;
  s.resize(10, 10);
  Raster r(s);
  r.penColor = kInk;
  r.moveTo(-10000, 4);
  r.lineTo(30000, 4);  // far beyond both edges: the row inside is painted in full
  EXPECT_EQ(Painted(s, kInk).size(), 10u);
  r.penWidth = 2;
  r.moveTo(2, 7);
  r.lineTo(5, 7);
  for (int x = 2; x < 5; ++x) {
    EXPECT_EQ(s.row(7)[x], kInk);
    EXPECT_EQ(s.row(8)[x], kInk) << "a pen of width 2 paints two rows";
  }
  r.penWidth = 1;
  r.penStyle = kPenInvisible;
  r.penColor = 0x00FF00;
  r.moveTo(0, 0);
  r.lineTo(9, 0);
  EXPECT_TRUE(Painted(s, 0x00FF00).empty());
}

TEST(Raster, EllipseWithInvisiblePenPaintsItsBoxWithoutRightAndBottomEdges) {
  struct Case {
    int l, t, r, b;
    size_t count;
  } cases[] = {
      {2, 2, 3, 3, 1}, {2, 2, 4, 4, 4}, {2, 2, 4, 3, 2},
      {2, 2, 2, 6, 0}, {2, 2, 6, 2, 0}, {4, 4, 2, 2, 4},  // a box given backwards is the same box
  };
  for (const Case& c : cases) {
    Surface s;
    s.resize(10, 10);
    Raster r(s);
    r.penStyle = kPenInvisible;
    r.fillColor = kInk;
    r.ellipse(c.l, c.t, c.r, c.b);
    const Pixels p = Painted(s, kInk);
    EXPECT_EQ(p.size(), c.count) << c.l << "," << c.t << "," << c.r << "," << c.b;
    for (const auto& xy : p) {
      EXPECT_LT(xy.first, std::max(c.l, c.r));
      EXPECT_LT(xy.second, std::max(c.t, c.b));
    }
  }
  // A larger one is round: the corners of its box stay clear, the middle row is full.
  Surface s;
  s.resize(12, 12);
  Raster r(s);
  r.penStyle = kPenInvisible;
  r.fillColor = kInk;
  r.ellipse(1, 1, 11, 11);
  EXPECT_NE(s.row(1)[1], kInk);
  EXPECT_NE(s.row(10)[10], kInk);
  for (int x = 1; x < 11; ++x) EXPECT_EQ(s.row(5)[x], kInk);
  EXPECT_NE(s.row(5)[11], kInk);
}

TEST(Raster, OutlinedEllipseRingsItsFillAndTransparentFillKeepsTheInside) {
  Surface s;
  s.resize(20, 20);
  Raster r(s);
  r.penColor = kInk;
  r.fillColor = 0x00FF00;
  r.ellipse(2, 2, 16, 16);
  EXPECT_EQ(s.row(9)[2], kInk);   // left end of the middle row
  EXPECT_EQ(s.row(9)[16], kInk);  // right edge included with a visible pen
  EXPECT_EQ(s.row(9)[9], 0x00FF00u);
  r.fillStyle = kFillTransparent;
  r.fillColor = 0x0000FF;
  r.ellipse(2, 2, 16, 16);
  EXPECT_EQ(s.row(9)[9], 0x00FF00u);
}

TEST(Raster, PixelReadAndWriteOutsideThePicture) {
  Surface s;
  s.resize(4, 3);
  Raster r(s);
  r.setPixel(3, 2, kInk);
  r.setPixel(4, 2, kInk);
  r.setPixel(-1, 0, kInk);
  EXPECT_EQ(r.getPixel(3, 2), static_cast<std::int64_t>(kInk));
  for (auto xy : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}}) EXPECT_EQ(r.getPixel(xy.first, xy.second), -1);
  EXPECT_EQ(Painted(s, kInk).size(), 1u);
}

TEST(Raster, PolygonFillsByPixelCentresAndOutlinesWithThePen) {
  Surface s;
  s.resize(12, 12);
  Raster r(s);
  r.penStyle = kPenInvisible;
  r.fillColor = kInk;
  r.polygon({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  EXPECT_EQ(Painted(s, kInk).size(), 24u);  // [2, 8) x [2, 6)
  r.penStyle = kPenSolid;
  r.penColor = 0x00FF00;
  r.fillColor = 0x0000FF;
  r.polygon({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  EXPECT_EQ(s.row(2)[2], 0x00FF00u);
  EXPECT_EQ(s.row(6)[8], 0x00FF00u);
  EXPECT_EQ(s.row(4)[5], 0x0000FFu);
  // A polygon of no area paints only its outline.
  Surface z;
  z.resize(6, 6);
  Raster rz(z);
  rz.penStyle = kPenInvisible;
  rz.fillColor = kInk;
  rz.polygon({{1, 1}, {4, 1}, {4, 1}, {1, 1}});
  EXPECT_TRUE(Painted(z, kInk).empty());
}

TEST(Raster, FloodFillStopsAtTheBorderColourOnly) {
  Surface s;
  s.resize(10, 10);
  Raster r(s);
  r.penColor = kInk;
  r.moveTo(0, 5);
  r.lineTo(10, 5);             // a border across the picture
  r.setPixel(3, 2, 0x0000FF);  // any other colour is filled over
  r.fillColor = 0x400000;
  r.floodFill(4, 2, kInk);
  EXPECT_EQ(Painted(s, 0x400000).size(), 50u);
  EXPECT_EQ(s.row(7)[4], 0u);
  r.fillColor = 0x00FF00;
  r.floodFill(4, 5, kInk);   // starting on the border fills nothing
  r.floodFill(40, 2, kInk);  // nor outside
  EXPECT_TRUE(Painted(s, 0x00FF00).empty());
}

TEST(Raster, BlockCopyIsClippedToBothPicturesAndBlackModePaintsBlack) {
  Surface src;
  src.resize(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.row(y)[x] = static_cast<std::uint32_t>(1 + x + 10 * y);
  Surface s;
  s.resize(5, 4);
  Raster r(s);
  r.copyFrom(3, 2, 10, 10, src, 0, 0);
  EXPECT_EQ(s.row(2)[3], 1u);
  EXPECT_EQ(s.row(3)[4], 12u);
  r.copyFrom(-1, -1, 5, 5, src, 0, 0);
  EXPECT_EQ(s.row(0)[0], 12u);
  EXPECT_EQ(s.row(1)[1], 23u);
  EXPECT_EQ(s.row(2)[2], 0u) << "beyond the source nothing is copied";
  r.fillBlack(0, 0, 100, 100);
  EXPECT_EQ(Painted(s, 0).size(), 20u);
}

class RecordingText : public TextDrawer {
 public:
  void draw(Surface&, int x, int y, const std::string& text, const TextStyle& st) override {
    calls.push_back({x, y, text, st.color, st.pointSize, st.bold});
  }
  int textWidth(const std::string& text, const TextStyle&) override { return 7 * static_cast<int>(text.size()); }
  int textHeight(const TextStyle&) override { return 12; }
  struct Call {
    int x, y;
    std::string text;
    std::uint32_t color;
    int size;
    bool bold;
  };
  std::vector<Call> calls;
};

TEST(Raster, ClearResetsTheTextPositionAndPrintMovesPastTheText) {
  Surface s;
  s.resize(4, 4);
  Raster r(s);
  r.backColor = kInk;
  r.textX = 3;
  r.textY = 3;
  r.clear();
  EXPECT_EQ(Painted(s, kInk).size(), 16u);
  RecordingText td;
  r.penColor = 0xFFFFFF;
  r.fontSize = 12;
  r.fontBold = false;
  r.textX = 10;
  r.textY = 2;
  r.print(td, "600");
  r.print(td, " X ");
  ASSERT_EQ(td.calls.size(), 2u);
  EXPECT_EQ(td.calls[0].x, 10);
  EXPECT_EQ(td.calls[1].x, 31);
  EXPECT_EQ(td.calls[1].y, 2);
  EXPECT_EQ(td.calls[0].color, 0xFFFFFFu);
  EXPECT_EQ(td.calls[0].size, 12);
  EXPECT_FALSE(td.calls[0].bold);
}

TEST(Raster, UserScaleMapsCornersToThePicture) {
  Surface s;
  s.resize(100, 50);
  Raster r(s);
  r.scale(0, 100, 200, 0);  // y up, as the head diagram sets it
  EXPECT_EQ(r.userToPixelX(0), 0);
  EXPECT_EQ(r.userToPixelX(100), 50);
  EXPECT_EQ(r.userToPixelY(100), 0);
  EXPECT_EQ(r.userToPixelY(50), 25);
  r.lineUser(0, 50, 100, 50, kInk);
  EXPECT_EQ(Painted(s, kInk).size(), 50u);
  EXPECT_EQ(s.row(25)[0], kInk);
  EXPECT_EQ(r.penColor, 0x0000FFu) << "the line's colour is its own, the pen keeps its";
}

TEST(MixColor, MixesTheDropWithThePixelOfTheLastProjection) {
  Surface s;
  s.resize(2, 2);
  s.row(1)[1] = static_cast<std::uint32_t>(RGB(10, 20, 30));
  const Long white = RGB(255, 255, 255), drop = RGB(200, 100, 50);
  struct Case {
    Long colour;
    Single c;
    int x, y;
    Long want;
  } cases[] = {
      {drop, 0.0f, 1, 1, drop},                   // c = 0: the drop colour
      {drop, 0.7f, 1, 1, drop},                   // any c above 0 too
      {drop, -1.0f, 1, 1, RGB(10, 20, 30)},       // c = -1: the pixel's own
      {white, -0.5f, 0, 0, RGB(128, 128, 128)},   // 127.5 rounds to even
      {RGB(3, 0, 0), -0.5f, 0, 0, RGB(2, 0, 0)},  // 1.5 rounds to even too
      // 0.75 x 200 + 0.25 x 10 = 152.5 -> 152, 75 + 5 = 80, 37.5 + 7.5 = 45
      {drop, -0.25f, 1, 1, RGB(152, 80, 45)},
  };
  for (const Case& c : cases) {
    Long fill = -7;
    MixColor(s, c.x, c.y, c.colour, c.c, fill);
    EXPECT_EQ(fill, c.want) << "c = " << c.c;
  }
  Long fill = -7;
  MixColor(s, 2, 0, drop, 0.0f, fill);
  EXPECT_EQ(fill, -7) << "a pixel outside leaves the colour as it was";
}

}  // namespace
}  // namespace quillon

namespace quillon {

TEST(Raster, FloodFillMatchesAPlainRegionSearch) {
  // Mazes of border pixels with stray pixels already in the fill colour: the fast fill must
  // reach exactly the pixels a plain four-way search reaches, through fill-coloured ones too.
  constexpr std::uint32_t kBorder = 0x00FF00, kFill = 0x0000FF, kOther = 0x123456;
  std::uint32_t state = 12345;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  for (int trial = 0; trial < 40; ++trial) {
    Surface s;
    s.resize(37, 23);
    for (auto& px : s.pixels) {
      const unsigned v = next() % 10;
      px = v < 3 ? kBorder : (v < 4 ? kFill : kOther);
    }
    const int sx = static_cast<int>(next() % 37), sy = static_cast<int>(next() % 23);
    Surface expected = s;
    if (expected.row(sy)[sx] != kBorder) {
      std::vector<char> seen(expected.pixels.size(), 0);
      std::vector<PointI> todo{{sx, sy}};
      while (!todo.empty()) {
        PointI p = todo.back();
        todo.pop_back();
        if (!expected.inside(p.x, p.y)) continue;
        const size_t k = static_cast<size_t>(p.y) * 37 + static_cast<size_t>(p.x);
        if (seen[k] || expected.pixels[k] == kBorder) continue;
        seen[k] = 1;
        expected.pixels[k] = kFill;
        todo.push_back({p.x + 1, p.y});
        todo.push_back({p.x - 1, p.y});
        todo.push_back({p.x, p.y + 1});
        todo.push_back({p.x, p.y - 1});
      }
    }
    Raster r(s);
    r.fillColor = kFill;
    r.floodFill(sx, sy, kBorder);
    ASSERT_EQ(s.pixels, expected.pixels) << "trial " << trial;
  }
}

}  // namespace quillon

namespace quillon {
namespace {

// The line by its definition, pixel by pixel: step i paints a dab of the pen at the major
// coordinate plus i and the minor coordinate plus i * dminor / dmajor rounded half up, each
// pixel of the dab checked against the picture.
void ReferenceLine(Surface& s, int x0, int y0, int x1, int y1, int pen, std::uint32_t c) {
  const long long dx = std::llabs(static_cast<long long>(x1) - x0), dy = std::llabs(static_cast<long long>(y1) - y0);
  const bool xMajor = dx >= dy;
  const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  const int w = pen > 1 ? pen : 1, a = (w - 1) / 2;
  for (long long i = 0; i < major; ++i) {
    const long long k = (2 * i * minor + major) / (2 * major);
    const long long px = xMajor ? x0 + sx * i : x0 + sx * k;
    const long long py = xMajor ? y0 + sy * k : y0 + sy * i;
    for (long long yy = py - a; yy < py - a + w; ++yy)
      for (long long xx = px - a; xx < px - a + w; ++xx)
        if (xx >= 0 && yy >= 0 && xx < s.width && yy < s.height) s.row(static_cast<int>(yy))[xx] = c;
  }
}

// Whole numbers from lo to hi, the same run for the same seed.
struct Draws {
  std::uint32_t state;
  int operator()(int lo, int hi) {
    state = state * 1103515245u + 12345u;
    return lo + static_cast<int>((state >> 8) % static_cast<unsigned>(hi - lo + 1));
  }
};

TEST(Raster, LineClippedAtEveryBorderPaintsTheReferencePixels) {
  // Ends inside, on and beyond every edge and corner, every direction, pens of 1 to 5 pixels
  // and one wider than the picture: the lines' runs inside are written without checks, so
  // each border and pen must still end exactly where the pixel-by-pixel line does.
  Draws next{2024};
  constexpr int kW = 17, kH = 11;
  int cases = 0;
  for (int pen : {1, 2, 3, 4, 5, 40}) {
    for (int trial = 0; trial < 600; ++trial) {
      int x0 = next(-8, kW + 8), y0 = next(-8, kH + 8), x1 = next(-8, kW + 8), y1 = next(-8, kH + 8);
      if (trial % 7 == 0) y1 = y0;  // level lines are written as blocks of rows
      if (trial % 11 == 0) x1 = x0;
      if (trial % 13 == 0) x1 = x0 + (y1 - y0);
      Surface got, want;
      got.resize(kW, kH);
      want.resize(kW, kH);
      Raster r(got);
      r.penColor = kInk;
      r.penWidth = pen;
      r.moveTo(x0, y0);
      r.lineTo(x1, y1);
      ReferenceLine(want, x0, y0, x1, y1, pen, kInk);
      ASSERT_EQ(got.pixels, want.pixels) << "pen " << pen << ": " << x0 << "," << y0 << " to " << x1 << "," << y1;
      ++cases;
    }
  }
  EXPECT_EQ(cases, 3600);
  // Ends as far apart as ints go: the products of the closed form exceed 64 bits.
  const int far[][4] = {{-2147483647, -2147483647, 2147483647, 2147483647},
                        {2147483647, 5, -2147483647, 6},
                        {-2147483647, 2147483647, 2147483647, -2147483647},
                        {3, -2147483647, 4, 2147483647}};
  for (const auto& l : far) {
    Surface got;
    got.resize(kW, kH);
    Raster r(got);
    r.penColor = kInk;
    r.moveTo(l[0], l[1]);
    r.lineTo(l[2], l[3]);
    // The pixels of the far line that fall inside, found by its closed form for those steps.
    Surface want;
    want.resize(kW, kH);
    const long long dx = std::llabs(static_cast<long long>(l[2]) - l[0]),
                    dy = std::llabs(static_cast<long long>(l[3]) - l[1]);
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int sm = (xMajor ? l[2] >= l[0] : l[3] >= l[1]) ? 1 : -1;
    const int sn = (xMajor ? l[3] >= l[1] : l[2] >= l[0]) ? 1 : -1;
    const long long m0 = xMajor ? l[0] : l[1], n0 = xMajor ? l[1] : l[0];
    const int limit = xMajor ? kW : kH;
    for (int mm = 0; mm < limit; ++mm) {
      const long long i = sm > 0 ? mm - m0 : m0 - mm;
      if (i < 0 || i >= major) continue;
      __extension__ using Wide = __int128;
      const auto k =
          static_cast<long long>((2 * static_cast<Wide>(i) * minor + major) / (2 * static_cast<Wide>(major)));
      const long long nn = n0 + sn * k;
      const long long px = xMajor ? mm : nn, py = xMajor ? nn : mm;
      if (px >= 0 && py >= 0 && px < kW && py < kH) want.row(static_cast<int>(py))[px] = kInk;
    }
    EXPECT_FALSE(Painted(want, kInk).empty());
    EXPECT_EQ(got.pixels, want.pixels) << l[0] << "," << l[1] << " to " << l[2] << "," << l[3];
  }
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// The even-odd fill by its definition: every row, every edge, the crossings of the row's
// centre sorted and paired.
void ReferencePolygonFill(Surface& s, const std::vector<PointI>& pts, std::uint32_t c) {
  const size_t n = pts.size();
  for (int y = 0; y < s.height; ++y) {
    const double yc = y + 0.5;
    std::vector<double> xs;
    for (size_t k = 0; k < n; ++k) {
      const PointI& a = pts[k];
      const PointI& b = pts[(k + 1) % n];
      const double ya = a.y, yb = b.y;
      if (a.y != b.y && ((yc >= ya && yc < yb) || (yc >= yb && yc < ya)))
        xs.push_back(a.x + (yc - ya) * (static_cast<double>(b.x) - a.x) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int x = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
           x < std::min(s.width, static_cast<int>(std::ceil(xs[k + 1] - 0.5))); ++x)
        s.row(y)[x] = c;
  }
}

TEST(Raster, PolygonFillMeetsOnlyTheRowsEachEdgeCrossesAndPaintsTheReferencePixels) {
  // Convex, concave and self-crossing outlines of 3 to 40 corners, reaching beyond every edge,
  // with level and repeated corners: the same pixels as the scan of every edge on every row.
  Draws next{77};
  constexpr int kW = 23, kH = 19;
  for (int trial = 0; trial < 2000; ++trial) {
    const int corners = trial < 1000 ? next(3, 6) : next(3, 40);
    std::vector<PointI> pts;
    for (int k = 0; k < corners; ++k) {
      PointI p{next(-10, kW + 10), next(-10, kH + 10)};
      if (k > 0 && trial % 5 == 0) p.y = pts.back().y;  // level edges
      if (k > 0 && trial % 9 == 0) p = pts.back();      // a corner twice
      pts.push_back(p);
    }
    Surface got, want;
    got.resize(kW, kH);
    want.resize(kW, kH);
    Raster r(got);
    r.penStyle = kPenInvisible;
    r.fillColor = kInk;
    r.polygon(pts);
    ReferencePolygonFill(want, pts, kInk);
    ASSERT_EQ(got.pixels, want.pixels) << "trial " << trial << ", " << corners << " corners";
  }
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// The filled ellipse row by row from its definition: pixel centres inside the inscribed ellipse.
void ReferenceEllipseFill(Surface& s, int left, int top, int w, int h, std::uint32_t c) {
  const double rx = w / 2.0, ry = h / 2.0, cx = left + rx, cy = top + ry;
  for (int y = std::max(top, 0); y < std::min(top + h, s.height); ++y) {
    const double q = (y + 0.5 - cy) / ry;
    const double r = 1 - q * q;
    if (r < 0) continue;
    const double d = rx * std::sqrt(r);
    const int x0 = static_cast<int>(std::ceil(cx - d - 0.5)), x1 = static_cast<int>(std::floor(cx + d - 0.5)) + 1;
    for (int x = std::max(x0, 0); x < std::min(x1, s.width); ++x) s.row(y)[x] = c;
  }
}

TEST(Raster, EllipseFromItsRowTableIsTheEllipseComputedRowByRow) {
  // Every box of 1 to 34 pixels either way (the table holds up to 32, so the sizes beyond it are
  // computed), odd and even, put at places along a wide and a tall picture and across their
  // edges: the rows looked up and shifted must be the rows computed where the box lies.
  struct Strip {
    int width, height;
    std::vector<PointI> places;
  } strips[] = {
      {1100, 40, {{-7, -5}, {0, 0}, {3, 1}, {517, 3}, {1070, 2}, {1090, 20}}},
      {40, 1100, {{-5, -7}, {1, 3}, {2, 517}, {20, 1070}, {3, 1090}}},
  };
  int painted = 0;
  for (const Strip& strip : strips) {
    Surface got, want;
    got.resize(strip.width, strip.height);
    want.resize(strip.width, strip.height);
    for (int w = 1; w <= 34; ++w)
      for (int h = 1; h <= 34; ++h) {
        if (w <= 2 && h <= 2) continue;  // boxes of one or two pixels either way are plain boxes
        for (const PointI& at : strip.places) {
          std::fill(got.pixels.begin(), got.pixels.end(), 0u);
          std::fill(want.pixels.begin(), want.pixels.end(), 0u);
          Raster r(got);
          r.penStyle = kPenInvisible;
          r.fillColor = kInk;
          r.ellipse(at.x, at.y, at.x + w, at.y + h);
          ReferenceEllipseFill(want, at.x, at.y, w, h, kInk);
          ASSERT_EQ(got.pixels, want.pixels) << w << " x " << h << " at " << at.x << "," << at.y;
          painted += std::count(got.pixels.begin(), got.pixels.end(), kInk) > 0;
        }
      }
  }
  EXPECT_GT(painted, 10000);
}

}  // namespace
}  // namespace quillon
