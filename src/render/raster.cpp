// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/numbers.h"
#include "platform/services.h"

namespace quillon {

namespace {
// The drawings a tape holds.
constexpr int kOpLine = 1, kOpPolygon = 2, kOpFlood = 3, kOpBand = 4;
}  // namespace

void Raster::span(int y, int x0, int x1, std::uint32_t c) {
  if (y < 0 || y >= s_->height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, s_->width);
  if (x0 >= x1) return;
  std::fill(s_->row(y) + x0, s_->row(y) + x1, c);
}

void Raster::brush(int x, int y, std::uint32_t c) {
  if (penWidth <= 1) {
    setPixel(x, y, c);
    return;
  }
  const int w = std::min(penWidth, 1000);
  const int x0 = x - (w - 1) / 2, y0 = y - (w - 1) / 2;
  if (x0 >= 0 && y0 >= 0 && x0 + w <= s_->width && y0 + w <= s_->height) {
    // The usual dab lies wholly inside: no clipping per row.
    for (int yy = y0; yy < y0 + w; ++yy) {
      std::uint32_t* row = s_->row(yy) + x0;
      for (int k = 0; k < w; ++k) row[k] = c;
    }
    return;
  }
  for (int yy = y0; yy < y0 + w; ++yy) span(yy, x0, x0 + w, c);
}

namespace {

// Products of two coordinate differences need more than 64 bits on lines of any int ends.
__extension__ using Wide = __int128;

template <class T>
T CeilDiv(T a, T b) {
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Lines shorter than this keep every product of the closed form within 64 bits.
constexpr long long kNarrowMajor = 1LL << 30;

// The first step whose k reaches kLo and the last whose k stays within kHi, for 0 <= kLo <= kHi
// <= minor, minor > 0: k(i) >= K exactly when 2 i minor >= 2 major K - major.
template <class T>
void StepsOfK(T major, T minor, T kLo, T kHi, T& first, T& last) {
  first = CeilDiv<T>(2 * major * kLo - major, 2 * minor);
  last = CeilDiv<T>(2 * major * (kHi + 1) - major, 2 * minor) - 1;
}

// The steps i of a line whose major coordinate m0 + sm i lies in [mLo, mHi] and whose minor
// coordinate n0 + sn k(i), k(i) = floor((2 i minor + major) / (2 major)), lies in [nLo, nHi];
// within [from, to]. Both coordinates move one way only, so the steps form one run.
bool StepsWithin(long long major, long long minor, long long m0, int sm, long long n0, int sn, long long mLo,
                 long long mHi, long long nLo, long long nHi, long long& from, long long& to) {
  if (mLo > mHi || nLo > nHi) return false;
  if (sm > 0) {
    from = std::max(from, mLo - m0);
    to = std::min(to, mHi - m0);
  } else {
    from = std::max(from, m0 - mHi);
    to = std::min(to, m0 - mLo);
  }
  long long kLo = sn > 0 ? nLo - n0 : n0 - nHi, kHi = sn > 0 ? nHi - n0 : n0 - nLo;
  kLo = std::max(kLo, 0LL);
  kHi = std::min(kHi, minor);
  if (kLo > kHi) return false;
  if (minor > 0) {
    if (major < kNarrowMajor) {
      long long first, last;
      StepsOfK<long long>(major, minor, kLo, kHi, first, last);
      from = std::max(from, first);
      to = std::min(to, last);
    } else {
      Wide first, last;
      StepsOfK<Wide>(major, minor, kLo, kHi, first, last);
      from = static_cast<long long>(std::max<Wide>(from, first));
      to = static_cast<long long>(std::min<Wide>(to, last));
    }
  }
  return from <= to;
}

// A run of pen dabs that lie wholly inside, stepped along the line; Pen 0 is a pen of any width.
template <int Pen>
void DabRun(std::uint32_t* pix, std::ptrdiff_t at, long long count, std::ptrdiff_t majorStep, std::ptrdiff_t minorStep,
            std::ptrdiff_t rowStep, long long rem, long long step, long long den, std::uint32_t c, int w = Pen) {
  // Offsets, not pointers, move past the last dab: only a dab inside is ever written.
  for (long long n = 0; n < count; ++n) {
    std::uint32_t* d = pix + at;
    if (Pen == 1) {
      d[0] = c;
    } else if (Pen == 2) {
      d[0] = d[1] = c;
      d[rowStep] = d[rowStep + 1] = c;
    } else {
      for (int r = 0; r < w; ++r) std::fill(d + r * rowStep, d + r * rowStep + w, c);
    }
    at += majorStep;
    rem += step;
    if (rem >= den) {
      rem -= den;
      at += minorStep;
    }
  }
}

}  // namespace

// Pixel i of a line is the major coordinate plus i and the minor coordinate plus i * dminor /
// dmajor rounded half up. Written in closed form so that the loop can start and stop at the
// picture's edges: a line far beyond the picture costs no more than one across it, and the run
// of steps whose pen dab lies wholly inside is written with no check per pixel.
void Raster::lineTo(int x, int y) {
  const int x0 = curX_, y0 = curY_;
  curX_ = x;
  curY_ = y;
  if (tape_) {
    note(kOpLine, {x0, y0, x, y});
    return;
  }
  if (penStyle == kPenInvisible) return;
  const long long dx = std::llabs(static_cast<long long>(x) - x0), dy = std::llabs(static_cast<long long>(y) - y0);
  const int sx = x >= x0 ? 1 : -1, sy = y >= y0 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  if (major == 0) return;
  const int m0 = xMajor ? x0 : y0, sm = xMajor ? sx : sy;
  const int n0 = xMajor ? y0 : x0, sn = xMajor ? sy : sx;
  const int W = s_->width, H = s_->height;
  const long long limitMajor = xMajor ? W : H, limitMinor = xMajor ? H : W;
  const int w = penWidth > 1 ? std::min(penWidth, 1000) : 1;
  const int a = (w - 1) / 2;  // a dab covers [p - a, p - a + w) either way
  // Steps whose dab can touch the picture, and among them those whose dab lies wholly inside.
  long long iLo = 0, iHi = major - 1;
  if (!StepsWithin(major, minor, m0, sm, n0, sn, a - w + 1, limitMajor + a - 1, a - w + 1, limitMinor + a - 1, iLo,
                   iHi))
    return;
  long long jLo = iLo, jHi = iHi;
  if (!StepsWithin(major, minor, m0, sm, n0, sn, a, limitMajor - w + a, a, limitMinor - w + a, jLo, jHi)) {
    jLo = iHi + 1;
    jHi = iHi;
  }
  const long long den = 2 * major, step = 2 * minor;
  const std::uint32_t c = penColor;
  // The closed form at the first step of a run, then stepped: one division a run.
  auto start = [&](long long i, long long& k, long long& rem) {
    if (major < kNarrowMajor) {
      const long long num = 2 * i * minor + major;
      k = num / den;
      rem = num % den;
      return;
    }
    const Wide num = 2 * static_cast<Wide>(i) * minor + major;
    k = static_cast<long long>(num / den);
    rem = static_cast<long long>(num % den);
  };
  auto clipped = [&](long long from, long long to) {
    if (from > to) return;
    long long k, rem;
    start(from, k, rem);
    for (long long i = from; i <= to; ++i) {
      const long long mm = m0 + sm * i, nn = n0 + sn * k;
      brush(static_cast<int>(xMajor ? mm : nn), static_cast<int>(xMajor ? nn : mm), c);
      rem += step;
      if (rem >= den) {
        rem -= den;
        ++k;
      }
    }
  };
  clipped(iLo, std::min(iHi, jLo - 1));
  if (jLo <= jHi) {
    long long k, rem;
    start(jLo, k, rem);
    const long long mm = m0 + sm * jLo, nn = n0 + sn * k;
    const int px = static_cast<int>(xMajor ? mm : nn), py = static_cast<int>(xMajor ? nn : mm);
    const std::ptrdiff_t rowStep = W;
    const std::ptrdiff_t majorStep = xMajor ? sm : sm * rowStep, minorStep = xMajor ? sn * rowStep : sn;
    std::uint32_t* const pix = s_->pixels.data();
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(py - a) * rowStep + (px - a);
    const long long count = jHi - jLo + 1;
    if (minor == 0 && xMajor) {
      // A level line: its dabs make one block of rows.
      const std::ptrdiff_t left = sm > 0 ? at : at - static_cast<std::ptrdiff_t>(count - 1);
      for (int r = 0; r < w; ++r) {
        std::uint32_t* row = pix + left + r * rowStep;
        std::fill(row, row + (count - 1 + w), c);
      }
    } else if (w == 1) {
      DabRun<1>(pix, at, count, majorStep, minorStep, rowStep, rem, step, den, c);
    } else if (w == 2) {
      DabRun<2>(pix, at, count, majorStep, minorStep, rowStep, rem, step, den, c);
    } else {
      DabRun<0>(pix, at, count, majorStep, minorStep, rowStep, rem, step, den, c, w);
    }
  }
  clipped(std::max(iLo, jHi + 1), iHi);
}

namespace {

// The row extents of the ellipses in boxes up to kTabled pixels either way, relative to the box's
// corner, worked out once. A row's extent is ceil(cx - d - 0.5) and floor(cx + d - 0.5) + 1; with
// the box at left instead of 0 the same doubles are only shifted by left, and the sums stay
// exact, as long as no bound lies within rounding of a whole number. A size with such a bound is
// left out of the table and computed row by row wherever it lies, and so is a box far off.
class EllipseTable {
 public:
  static constexpr int kTabled = 32;
  static constexpr int kNear = 1 << 20;  // |left|, |top| within which a shifted bound is exact

  static const EllipseTable& Get() {
    static const EllipseTable table;
    return table;
  }
  // The extents of rows 0..h-1 as [x0, x1) pairs from the box's left edge (x1 <= x0: nothing),
  // or null when the size is not tabled.
  const std::int16_t* rows(int w, int h) const {
    if (w < 1 || h < 1 || w > kTabled || h > kTabled) return nullptr;
    const Entry& e = entries_[static_cast<size_t>((w - 1) * kTabled + (h - 1))];
    return e.exact ? spans_.data() + e.first : nullptr;
  }

 private:
  struct Entry {
    size_t first = 0;
    bool exact = false;
  };
  EllipseTable() {
    entries_.resize(kTabled * kTabled);
    for (int w = 1; w <= kTabled; ++w)
      for (int h = 1; h <= kTabled; ++h) {
        Entry& e = entries_[static_cast<size_t>((w - 1) * kTabled + (h - 1))];
        e.first = spans_.size();
        e.exact = true;
        for (int j = 0; j < h; ++j) {
          int x0 = 0, x1 = 0;
          bool exact = true;
          EllipseRowAtOrigin(w, h, j, x0, x1, exact);
          e.exact = e.exact && exact;
          spans_.push_back(static_cast<std::int16_t>(x0));
          spans_.push_back(static_cast<std::int16_t>(x1));
        }
      }
  }
  // The row computed as fillEllipseSpans computes it for the box at (0, 0); exact false when a
  // bound lies so near a whole number that a shift might round it across.
  static void EllipseRowAtOrigin(int w, int h, int j, int& x0, int& x1, bool& exact) {
    const double rx = w / 2.0, ry = h / 2.0, cx = rx, cy = ry;
    const double q = (j + 0.5 - cy) / ry;
    const double r = 1 - q * q;
    if (r < 0) return;
    const double d = rx * std::sqrt(r);
    const double lo = cx - d - 0.5, hi = cx + d - 0.5;
    auto clear = [](double v) { return std::fabs(v - std::nearbyint(v)) > 1e-6; };
    exact = clear(lo) && clear(hi);
    x0 = static_cast<int>(std::ceil(lo));
    x1 = static_cast<int>(std::floor(hi)) + 1;
  }

  std::vector<Entry> entries_;
  std::vector<std::int16_t> spans_;
};

}  // namespace

void Raster::fillEllipseSpans(int left, int top, int w, int h, std::uint32_t c, int rowLo, int rowHi) {
  const int y0 = std::max(top, rowLo), y1 = std::min(top + h, rowHi);
  const std::int16_t* table = std::abs(left) < EllipseTable::kNear && std::abs(top) < EllipseTable::kNear
                                  ? EllipseTable::Get().rows(w, h)
                                  : nullptr;
  if (table) {
    for (int y = y0; y < y1; ++y) {
      const std::int16_t* row = table + 2 * (y - top);
      span(y, left + row[0], left + row[1], c);
    }
    return;
  }
  const double rx = w / 2.0, ry = h / 2.0, cx = left + rx, cy = top + ry;
  for (int y = y0; y < y1; ++y) {
    const double q = (y + 0.5 - cy) / ry;
    const double r = 1 - q * q;
    if (r < 0) continue;
    const double d = rx * std::sqrt(r);
    span(y, static_cast<int>(std::ceil(cx - d - 0.5)), static_cast<int>(std::floor(cx + d - 0.5)) + 1, c);
  }
}

namespace {
// The pixels of row y inside the ellipse inscribed in [l, l + w) x [t, t + h): [x0, x1).
bool EllipseRow(double l, double t, double w, double h, int y, int& x0, int& x1) {
  if (w <= 0 || h <= 0) return false;
  const double rx = w / 2, ry = h / 2, cx = l + rx, cy = t + ry;
  const double q = (y + 0.5 - cy) / ry;
  const double r = 1 - q * q;
  if (r < 0) return false;
  const double d = rx * std::sqrt(r);
  x0 = static_cast<int>(std::ceil(cx - d - 0.5));
  x1 = static_cast<int>(std::floor(cx + d - 0.5)) + 1;
  return x0 < x1;
}
}  // namespace

void Raster::ellipseOutlined(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  const int w = right - left + 1, h = bottom - top + 1;
  const int pw = Clamp(penWidth, 1, 1000);
  const int y0 = std::max(top, 0), y1 = std::min(top + h, s_->height);
  for (int y = y0; y < y1; ++y) {
    int ox0, ox1;
    if (!EllipseRow(left, top, w, h, y, ox0, ox1)) continue;
    int ix0 = 0, ix1 = 0;
    const bool inner = EllipseRow(left + pw, top + pw, w - 2.0 * pw, h - 2.0 * pw, y, ix0, ix1);
    if (!inner) {
      span(y, ox0, ox1, penColor);
      continue;
    }
    span(y, ox0, ix0, penColor);
    span(y, ix1, ox1, penColor);
    if (fillStyle == kFillSolid) span(y, ix0, ix1, fillColor);
  }
}

namespace {

// An edge of a polygon that is not level, as the fill meets it: it crosses the centres of rows
// first..last, at ax + (y + 0.5 - ay) * bxa / bya, the same expression from its first corner
// whichever way it runs, so that each crossing is the one a row-by-row scan of every edge finds.
struct FillEdge {
  int first, last;
  double ax, ay, bxa, bya;
};

// A handful of crossings: sorted in place.
void SortSmall(double* v, size_t n) {
  for (size_t i = 1; i < n; ++i) {
    const double x = v[i];
    size_t j = i;
    for (; j > 0 && v[j - 1] > x; --j) v[j] = v[j - 1];
    v[j] = x;
  }
}

// A flood fill's run, filled from l to r on row y, and a seed with the run it came from.
struct FillRun {
  int y, l, r;
};
struct FillSeed {
  int x, y, fromY, fromL, fromR;
};

}  // namespace

struct RasterScratch {
  std::vector<FillEdge> edges;
  std::vector<const FillEdge*> active;
  std::vector<double> crosses;
  std::vector<std::uint8_t> doneMarks;
  std::vector<FillSeed> stack;
  std::vector<FillRun> runs;
};

RasterScratchStore::RasterScratchStore() = default;
RasterScratchStore::RasterScratchStore(const RasterScratchStore&) {}
RasterScratchStore& RasterScratchStore::operator=(const RasterScratchStore&) { return *this; }
RasterScratchStore::~RasterScratchStore() = default;
RasterScratch& RasterScratchStore::get() {
  if (!p_) p_.reset(new RasterScratch);
  return *p_;
}

// Pixels whose centres lie inside by the even-odd rule. Each edge is set up once and meets only
// the rows it crosses: a row's crossings are those of the edges active on it.
void Raster::fillPolygon(const std::vector<PointI>& pts) {
  const size_t n = pts.size();
  RasterScratch& work = scratch();
  std::vector<FillEdge>& edges = work.edges;
  std::vector<const FillEdge*>& active = work.active;
  std::vector<double>& xs = work.crosses;
  edges.clear();
  const int H = s_->height;
  int yFrom = H, yTo = -1;
  for (size_t k = 0; k < n; ++k) {
    const PointI& a = pts[k];
    const PointI& b = pts[k + 1 == n ? 0 : k + 1];
    if (a.y == b.y) continue;
    // Row y's centre y + 0.5 lies in [min, max) of the ends' rows exactly for the rows min to max - 1.
    const int first = std::max(std::min(a.y, b.y), 0);
    const int last = static_cast<int>(std::min<long long>(static_cast<long long>(std::max(a.y, b.y)) - 1, H - 1));
    if (first > last) continue;
    edges.push_back({first, last, static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x) - a.x,
                     static_cast<double>(b.y) - a.y});
    yFrom = std::min(yFrom, first);
    yTo = std::max(yTo, last);
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const FillEdge& l, const FillEdge& r) { return l.first < r.first; });
  active.clear();
  size_t next = 0;
  for (int y = yFrom; y <= yTo; ++y) {
    while (next < edges.size() && edges[next].first <= y) active.push_back(&edges[next++]);
    size_t live = 0;
    for (const FillEdge* e : active)
      if (e->last >= y) active[live++] = e;
    active.resize(live);
    const double yc = y + 0.5;
    xs.resize(live);
    double* x = xs.data();
    for (size_t k = 0; k < live; ++k) {
      const FillEdge& e = *active[k];
      x[k] = e.ax + (yc - e.ay) * e.bxa / e.bya;
    }
    if (live == 2) {
      if (x[1] < x[0]) std::swap(x[0], x[1]);
    } else if (live <= 16) {
      SortSmall(x, live);
    } else {
      std::sort(xs.begin(), xs.end());
    }
    for (size_t k = 0; k + 1 < live; k += 2)
      span(y, static_cast<int>(std::ceil(x[k] - 0.5)), static_cast<int>(std::ceil(x[k + 1] - 0.5)), fillColor);
  }
}

void Raster::polygon(const std::vector<PointI>& pts) {
  const size_t n = pts.size();
  if (n == 0) return;
  if (tape_) {
    note(kOpPolygon, {static_cast<std::int64_t>(n)});
    for (const PointI& p : pts) {
      tape_->push_back(p.x);
      tape_->push_back(p.y);
    }
    return;
  }
  if (fillStyle == kFillSolid && n >= 3) fillPolygon(pts);
  if (penStyle != kPenInvisible) {
    const int cx = curX_, cy = curY_;
    moveTo(pts[n - 1].x, pts[n - 1].y);
    for (const PointI& p : pts) lineTo(p.x, p.y);
    if (n == 1) brush(pts[0].x, pts[0].y, penColor);
    moveTo(cx, cy);
  }
}

void Raster::fillRowBand(int x, int y, std::uint32_t border) {
  if (tape_) {
    note(kOpBand, {x, y, border});
    return;
  }
  Surface& s = *s_;
  if (!s.inside(x, y) || s.row(y)[x] == border) return;
  int top = y, bottom = y;
  while (top > 0 && s.row(top - 1)[x] != border) --top;
  while (bottom < s.height - 1 && s.row(bottom + 1)[x] != border) ++bottom;
  for (int r = top; r <= bottom; ++r) std::fill(s.row(r), s.row(r) + s.width, fillColor);
}

void Raster::note(int op, std::initializer_list<std::int64_t> args) {
  tape_->insert(tape_->end(), {op, penColor, penWidth, penStyle, fillColor, fillStyle});
  tape_->insert(tape_->end(), args);
}

void Raster::replay(const std::vector<std::int64_t>& tape) {
  std::vector<std::int64_t>* const keepTape = tape_;
  tape_ = nullptr;
  SavedPen keep(*this);
  const int cx = curX_, cy = curY_;
  std::vector<PointI> pts;
  size_t k = 0;
  auto next = [&] { return tape[k++]; };
  while (k + 6 <= tape.size()) {
    const auto op = static_cast<int>(next());
    penColor = static_cast<std::uint32_t>(next());
    penWidth = static_cast<int>(next());
    penStyle = static_cast<int>(next());
    fillColor = static_cast<std::uint32_t>(next());
    fillStyle = static_cast<int>(next());
    if (op == kOpLine) {
      const auto x0 = static_cast<int>(next()), y0 = static_cast<int>(next());
      const auto x1 = static_cast<int>(next()), y1 = static_cast<int>(next());
      moveTo(x0, y0);
      lineTo(x1, y1);
    } else if (op == kOpPolygon) {
      const auto n = static_cast<size_t>(next());
      pts.resize(n);
      for (PointI& p : pts) {
        p.x = static_cast<int>(next());
        p.y = static_cast<int>(next());
      }
      polygon(pts);
    } else {
      const auto x = static_cast<int>(next()), y = static_cast<int>(next());
      const auto border = static_cast<std::uint32_t>(next());
      if (op == kOpBand)
        fillRowBand(x, y, border);
      else
        floodFill(x, y, border);
    }
  }
  moveTo(cx, cy);
  tape_ = keepTape;
}

void Raster::floodFill(int x, int y, std::uint32_t border) {
  if (tape_) {
    note(kOpFlood, {x, y, border});
    return;
  }
  if (!s_->inside(x, y) || s_->row(y)[x] == border) return;
  const int w = s_->width, h = s_->height;
  const std::uint32_t fill = fillColor;
  // A pixel is open when it is not the border and not yet filled. Only pixels that already
  // show the fill colour can have been filled, so the done marks are consulted for those alone,
  // and afterwards cleared run by run instead of wholesale.
  // The work buffers outlive the call, so a frame's fill allocates nothing once the picture size
  // has been seen.
  RasterScratch& work = scratch();
  std::vector<std::uint8_t>& doneMarks = work.doneMarks;
  if (doneMarks.size() < static_cast<size_t>(w) * static_cast<size_t>(h))
    doneMarks.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  std::uint8_t* done = doneMarks.data();
  auto open = [&](const std::uint32_t* row, int py, int px) {
    const std::uint32_t v = row[px];
    return v != border && (v != fill || !done[static_cast<size_t>(py) * w + px]);
  };
  // A seed remembers the run it came from: that run is filled throughout, so the row it lies on
  // needs scanning only where the new run reaches beyond it.
  using Seed = FillSeed;
  std::vector<Seed>& stack = work.stack;
  std::vector<FillRun>& runs = work.runs;
  stack.clear();
  runs.clear();
  stack.push_back({x, y, -1, 1, 0});
  auto scan = [&](int ny, int lo, int hi, int l, int r) {
    const std::uint32_t* nrow = s_->row(ny);
    bool inRun = false;
    for (int k = lo; k <= hi; ++k) {
      const bool o = open(nrow, ny, k);
      if (o && !inRun) stack.push_back({k, ny, 0, l, r});
      inRun = o;
    }
  };
  while (!stack.empty()) {
    Seed p = stack.back();
    stack.pop_back();
    std::uint32_t* row = s_->row(p.y);
    if (!open(row, p.y, p.x)) continue;
    int l = p.x, r = p.x;
    while (l > 0 && open(row, p.y, l - 1)) --l;
    while (r < w - 1 && open(row, p.y, r + 1)) ++r;
    std::fill(row + l, row + r + 1, fill);
    std::fill(done + static_cast<size_t>(p.y) * w + l, done + static_cast<size_t>(p.y) * w + r + 1, 1);
    runs.push_back({p.y, l, r});
    const size_t first = stack.size();
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      if (ny == p.fromY) {
        if (l < p.fromL) scan(ny, l, std::min(r, p.fromL - 1), l, r);
        if (r > p.fromR) scan(ny, std::max(l, p.fromR + 1), r, l, r);
      } else {
        scan(ny, l, r, l, r);
      }
    }
    for (size_t k = first; k < stack.size(); ++k) stack[k].fromY = p.y;
  }
  for (const FillRun& run : runs)
    std::fill(done + static_cast<size_t>(run.y) * w + run.l, done + static_cast<size_t>(run.y) * w + run.r + 1, 0);
}

void Raster::copyFrom(int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  // Clip the rectangle against both pictures, moving source and destination together.
  long long dx0 = x, dy0 = y, sx0 = sx, sy0 = sy, ww = w, hh = h;
  auto trim = [](long long& d, long long& s, long long& len, long long dLimit, long long sLimit) {
    if (d < 0) {
      s -= d;
      len += d;
      d = 0;
    }
    if (s < 0) {
      d -= s;
      len += s;
      s = 0;
    }
    len = std::min({len, dLimit - d, sLimit - s});
  };
  trim(dx0, sx0, ww, s_->width, src.width);
  trim(dy0, sy0, hh, s_->height, src.height);
  if (ww <= 0 || hh <= 0) return;
  for (long long r = 0; r < hh; ++r) {
    const std::uint32_t* from = src.row(static_cast<int>(sy0 + r)) + sx0;
    std::copy(from, from + ww, s_->row(static_cast<int>(dy0 + r)) + dx0);
  }
}

void Raster::fillBlack(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const long long y1 = std::min<long long>(static_cast<long long>(y) + h, s_->height);
  const long long x1 = std::min<long long>(static_cast<long long>(x) + w, s_->width);
  for (long long r = std::max(y, 0); r < y1; ++r) span(static_cast<int>(r), x, static_cast<int>(x1), 0);
}

void Raster::clear() {
  std::fill(s_->pixels.begin(), s_->pixels.end(), backColor);
  textX = 0;
  textY = 0;
}

void Raster::scale(double x1, double y1, double x2, double y2) {
  ux1_ = x1;
  uy1_ = y1;
  ux2_ = x2;
  uy2_ = y2;
  userScale_ = true;
}

int Raster::userToPixelX(double x) const {
  if (!userScale_) return static_cast<int>(CLng(x));
  if (ux2_ == ux1_) return 0;
  return static_cast<int>(CLng((x - ux1_) / (ux2_ - ux1_) * s_->width));
}

int Raster::userToPixelY(double y) const {
  if (!userScale_) return static_cast<int>(CLng(y));
  if (uy2_ == uy1_) return 0;
  return static_cast<int>(CLng((y - uy1_) / (uy2_ - uy1_) * s_->height));
}

void Raster::lineUser(double xa, double ya, double xb, double yb, std::uint32_t color) {
  const std::uint32_t pen = penColor;
  const int style = penStyle;
  penColor = color;
  penStyle = kPenSolid;
  moveTo(userToPixelX(xa), userToPixelY(ya));
  lineTo(userToPixelX(xb), userToPixelY(yb));
  penColor = pen;
  penStyle = style;
}

void Raster::print(TextDrawer& td, const std::string& text) {
  TextStyle st;
  st.pointSize = fontSize;
  st.bold = fontBold;
  st.italic = fontItalic;
  st.color = penColor;
  td.draw(*s_, textX, textY, text, st);
  textX += td.textWidth(text, st);
}

}  // namespace quillon
