#include "render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/numbers.h"
#include "platform/services.h"

namespace quillon {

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

Wide CeilDiv(Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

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
    // k(i) >= K exactly when 2 i minor >= 2 major K - major.
    const Wide den = 2 * static_cast<Wide>(minor);
    const Wide first = CeilDiv(2 * static_cast<Wide>(major) * kLo - major, den);
    const Wide last = CeilDiv(2 * static_cast<Wide>(major) * (kHi + 1) - major, den) - 1;
    from = static_cast<long long>(std::max<Wide>(from, first));
    to = static_cast<long long>(std::min<Wide>(to, last));
  }
  return from <= to;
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
    // Offsets, not pointers, move past the last dab: only a dab inside is ever written.
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(py - a) * rowStep + (px - a);
    const long long count = jHi - jLo + 1;
    if (minor == 0 && xMajor) {
      // A level line: its dabs make one block of rows.
      const std::ptrdiff_t left = sm > 0 ? at : at - static_cast<std::ptrdiff_t>(count - 1);
      for (int r = 0; r < w; ++r) {
        std::uint32_t* row = pix + left + r * rowStep;
        std::fill(row, row + (count - 1 + w), c);
      }
    } else {
      for (long long n = 0; n < count; ++n) {
        std::uint32_t* d = pix + at;
        if (w == 1) {
          d[0] = c;
        } else if (w == 2) {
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
  }
  clipped(std::max(iLo, jHi + 1), iHi);
}

void Raster::fillEllipseSpans(int left, int top, int w, int h, std::uint32_t c) {
  const double rx = w / 2.0, ry = h / 2.0, cx = left + rx, cy = top + ry;
  const int y0 = std::max(top, 0), y1 = std::min(top + h, s_->height);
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

void Raster::polygon(const std::vector<PointI>& pts) {
  const size_t n = pts.size();
  if (n == 0) return;
  if (fillStyle == kFillSolid && n >= 3) {
    int yMin = pts[0].y, yMax = pts[0].y;
    for (const PointI& p : pts) {
      yMin = std::min(yMin, p.y);
      yMax = std::max(yMax, p.y);
    }
    yMin = std::max(yMin, 0);
    yMax = std::min(yMax, s_->height - 1);
    std::vector<double> xs;
    xs.reserve(n);
    for (int y = yMin; y <= yMax; ++y) {
      const double yc = y + 0.5;
      xs.clear();
      for (size_t k = 0; k < n; ++k) {
        const PointI& a = pts[k];
        const PointI& b = pts[(k + 1) % n];
        if (a.y == b.y) continue;
        const double ya = a.y, yb = b.y;
        if ((yc >= ya && yc < yb) || (yc >= yb && yc < ya))
          xs.push_back(a.x + (yc - ya) * (static_cast<double>(b.x) - a.x) / (yb - ya));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2)
        span(y, static_cast<int>(std::ceil(xs[k] - 0.5)), static_cast<int>(std::ceil(xs[k + 1] - 0.5)), fillColor);
    }
  }
  if (penStyle != kPenInvisible) {
    const int cx = curX_, cy = curY_;
    moveTo(pts[n - 1].x, pts[n - 1].y);
    for (const PointI& p : pts) lineTo(p.x, p.y);
    if (n == 1) brush(pts[0].x, pts[0].y, penColor);
    moveTo(cx, cy);
  }
}

void Raster::floodFill(int x, int y, std::uint32_t border) {
  if (!s_->inside(x, y) || s_->row(y)[x] == border) return;
  const int w = s_->width, h = s_->height;
  const std::uint32_t fill = fillColor;
  // A pixel is open when it is not the border and not yet filled. Only pixels that already
  // show the fill colour can have been filled, so the done marks are consulted for those alone,
  // and afterwards cleared run by run instead of wholesale.
  // The work buffers outlive the call (pictures are drawn on the one interface thread), so a
  // frame's fill allocates nothing once the picture size has been seen.
  struct FillRun {
    int y, l, r;
  };
  static std::vector<std::uint8_t> doneMarks;
  if (doneMarks.size() < static_cast<size_t>(w) * static_cast<size_t>(h))
    doneMarks.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  std::uint8_t* done = doneMarks.data();
  auto open = [&](const std::uint32_t* row, int py, int px) {
    const std::uint32_t v = row[px];
    return v != border && (v != fill || !done[static_cast<size_t>(py) * w + px]);
  };
  // A seed remembers the run it came from: that run is filled throughout, so the row it lies on
  // needs scanning only where the new run reaches beyond it.
  struct Seed {
    int x, y, fromY, fromL, fromR;
  };
  static std::vector<Seed> stack;
  static std::vector<FillRun> runs;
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
