// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "render/raster.h"
#include "show/program_ops.h"

namespace quillon {

namespace {

double Width(const PictureBox& p) { return p.surface().width; }

void VerticalLine(Raster& gr, double x, int y0, int y1) {
  const int px = static_cast<int>(CLng(x));
  gr.moveTo(px, y0);
  gr.lineTo(px, y1);
}

// A row of `count` tick lines at x(k) for k = 0..count-1 between y0 and y1. Lines closer than a
// pixel cover every column they span, so a dense row is filled instead of drawn line by line:
// the same pixels, at a cost that does not grow with a hostile scene's thousands of beats.
template <class X>
void TickRow(Raster& gr, long long count, X x, int y0, int y1, int pen) {
  if (count <= 0) return;
  gr.penWidth = pen;
  if (count > 4LL * std::max(gr.width(), 1)) {
    const int a = static_cast<int>(CLng(x(0))) - (pen - 1) / 2;
    const int b = static_cast<int>(CLng(x(count - 1))) + pen / 2;
    for (int y = std::max(y0, 0); y < std::min(y1, gr.height()); ++y)
      for (int px = std::max(a, 0); px <= std::min(b, gr.width() - 1); ++px) gr.setPixel(px, y, gr.penColor);
    return;
  }
  for (long long k = 0; k < count; ++k) VerticalLine(gr, x(k), y0, y1);
}

// The timeline's horizontal mapping from its own scale (x = W f / M) to the columns shown. At
// zoom 1 it is the identity, so that the pictures are the scale's to the pixel; zoomed, a pixel
// x of the scale lands at z (x - off), off being the scale's pixel of the view's first frame.
struct Axis {
  double W = 0, M = 1;
  bool zoomed = false;
  double z = 1, off = 0;
  double at(double x) const { return zoomed ? z * (x - off) : x; }
  double span(double w) const { return zoomed ? z * w : w; }
  // Whether columns a..b (a <= b) reach into the picture.
  bool inSight(double a, double b) const { return b >= -1 && a <= W + 1; }
};

Axis AxisOf(const TimelinePanel& t) {
  Axis a;
  a.W = Width(t.Picture1);
  a.M = TimelineDivisor(t);
  if (TimelineZoomed(t)) {
    a.zoomed = true;
    a.z = t.view->zoom;
    a.off = a.W * t.view->leftFrame / a.M;
  }
  return a;
}

// A bar over the timeline from scale pixel `left`, `width` wide: zoomed, a bar wholly out of
// sight is hidden rather than left clipped to a one-pixel sliver at the edge.
void PlaceBar(PictureShape& s, const Axis& a, double left, double width, bool setLeft) {
  if (!a.zoomed) {
    if (setLeft) s.setPxLeft(left);
    s.setPxWidth(width);
    if (!s.Visible()) s.setVisible(true);
    return;
  }
  const double x = a.at(left), w = a.span(width);
  s.place(x, s.pxTop(), w, s.pxHeight());
  // A bar of no width still covers a column, as it does at zoom 1.
  const bool seen = x + std::max(w, 1.0) > 0 && x < a.W;
  if (s.Visible() != seen) s.setVisible(seen);
}

// Tick lines at x0 + k dx for k = 0..count-1, zoomed: only those in sight are drawn, and a row
// denser than four lines a pixel is filled as a band.
void ZoomedTickRow(Raster& gr, long long count, double x0, double dx, int y0, int y1, int pen) {
  if (count <= 0) return;
  gr.penWidth = pen;
  const double W = gr.width();
  if (dx < 0.25) {
    const double a = std::max(x0, -1.0), b = std::min(x0 + dx * static_cast<double>(count - 1), W + 1);
    if (b < a) return;
    for (int y = std::max(y0, 0); y < std::min(y1, gr.height()); ++y)
      for (int px = std::max(static_cast<int>(CLng(a)) - (pen - 1) / 2, 0);
           px <= std::min(static_cast<int>(CLng(b)) + pen / 2, gr.width() - 1); ++px)
        gr.setPixel(px, y, gr.penColor);
    return;
  }
  const long long first = std::max(0LL, static_cast<long long>(std::floor((-pen - x0) / dx)));
  const long long last = std::min(count - 1, static_cast<long long>(std::ceil((W + pen - x0) / dx)));
  for (long long k = first; k <= last; ++k) VerticalLine(gr, x0 + static_cast<double>(k) * dx, y0, y1);
}

}  // namespace

bool TimelineZoomed(const TimelinePanel& t) {
  return t.view && (t.view->zoom != 1 || t.view->leftFrame != 0) && std::isfinite(t.view->zoom) &&
         t.view->zoom > 0 && std::isfinite(t.view->leftFrame);
}

Long ProgramFrames(const ModelState& m, double P) {
  double T = 0;
  const int last = Clamp<Long>(m.playback.TotalScenInProgr, 0, kScenes - 1);
  for (int i = 0; i <= last; ++i) T = std::nearbyint(SceneFrames(m, i, P) + T);
  return CLng(T);
}

Long TimelineScale(Long totalFrames, double trackLengthMs, double P) {
  const Long track = P > 0 ? FloorL(trackLengthMs / P) : 0;
  const Long M = track > totalFrames - 1 ? track : totalFrames - 1;
  return Clamp<Long>(M, 0, kTimelineLastFrame);
}

double TimelineDivisor(const TimelinePanel& t) { return std::max(1, t.HScroll1.Max()); }

bool BigIndicatorDraw(ModelState& m, TimelinePanel& t, double P, double trackLengthMs) {
  const Long T = ProgramFrames(m, P);
  if (T >= kMaxProgramFrames + 1) return false;
  Raster gr(t.Picture1.surface());
  gr.backColor = static_cast<std::uint32_t>(kTimelineGrey);
  gr.clear();
  m.playback.TotalKadrInProgr = T;
  m.playback.TotalSecInProgr = CLng(P * T);
  t.HScroll1.setMax(TimelineScale(T, trackLengthMs, P));
  const Axis a = AxisOf(t);
  const double W = a.W, M = a.M;
  const Long trackFrames = P > 0 ? FloorL(trackLengthMs / P) : 0;
  PlaceBar(t.Shape5, a, 0, trackFrames * W / M, a.zoomed);
  PlaceBar(t.Shape1, a, 0, W * m.audio.PositionWaveFrame / M, a.zoomed);
  DrawStaticProgr(m, t, P);
  DrawDynamicProgr(m, t);
  DrawStaticAudio(t, P, trackLengthMs);
  t.Picture1.refresh();
  return true;
}

void DrawStaticProgr(const ModelState& m, TimelinePanel& t, double P) {
  const Axis a = AxisOf(t);
  const double W = a.W, M = a.M;
  PlaceBar(t.Shape2, a, 0, W * m.playback.TotalKadrInProgr / M, a.zoomed);
  Raster gr(t.Picture1.surface());
  gr.penWidth = 1;
  Single x = 0;
  const int last = Clamp<Long>(m.playback.TotalScenInProgr, 0, kScenes - 1);
  for (int i = 0; i <= last; ++i) {
    const Long L = m.stores.Scen(i, scen::length, 0), R = m.stores.Scen(i, scen::NumRepeat, 0);
    const Single k = CSng(m.stores.Scen(i, scen::temp, 0) / P);
    const double step = static_cast<double>(k) * L * W / M;
    // A pass narrower than a pixel marks every column of its scene; a hostile scene of
    // thousands of passes is drawn as that band, not pass by pass.
    const bool band = a.zoomed ? R > 1 && a.span(step) < 0.25 : R > 4 * std::max<Long>(static_cast<Long>(W), 1);
    if (band) {
      gr.penColor = static_cast<std::uint32_t>(kMarkGrey);
      const Single start = x;
      x = CSng(x + step * R);
      const double from = std::max(a.at(start + step), -1.0), to = std::min(a.at(x), W + 1);
      const int pa = static_cast<int>(CLng(from)), pb = static_cast<int>(CLng(to));
      for (int y = 0; y < 40 && y < gr.height(); ++y)
        for (int px = std::max(pa, 0); px < std::min(pb, gr.width()); ++px) gr.setPixel(px, y, gr.penColor);
      gr.penColor = 0;
      if (a.inSight(a.at(x), a.at(x))) VerticalLine(gr, a.at(x), 0, 40);
      continue;
    }
    // Zoomed, the passes wholly before or after the view are stepped over without drawing.
    if (a.zoomed && !a.inSight(a.at(x), a.at(x + step * static_cast<double>(R)))) {
      for (Long j = 0; j < R; ++j) x = CSng(x + step);
      continue;
    }
    for (Long j = 0; j < R; ++j) {
      x = CSng(x + step);
      gr.penColor = j + 1 == R ? 0u : static_cast<std::uint32_t>(kMarkGrey);
      if (!a.zoomed || a.inSight(a.at(x), a.at(x))) VerticalLine(gr, a.at(x), 0, 40);
    }
  }
  t.Picture1.refresh();
}

void DrawDynamicProgr(const ModelState& m, TimelinePanel& t) {
  const Axis a = AxisOf(t);
  const double W = a.W, M = a.M;
  const double L = m.stores.Scen(m.playback.CtScen, scen::length, 0), R = m.stores.Scen(m.playback.CtScen, scen::NumRepeat, 0);
  if (!a.zoomed) {
    t.Shape3.setPxWidth(static_cast<double>(m.playback.KadrovVDole) * L * R * W / M);
    t.Shape3.setPxLeft(W * m.playback.BaseKadrPos / M);
    if (!t.Shape3.Visible()) t.Shape3.setVisible(true);
    return;
  }
  PlaceBar(t.Shape3, a, W * m.playback.BaseKadrPos / M, static_cast<double>(m.playback.KadrovVDole) * L * R * W / M, true);
}

double LeadingNumber(const std::string& text) {
  std::string s;
  size_t k = 0;
  while (k < text.size() && text[k] == ' ') ++k;
  if (k < text.size() && (text[k] == '-' || text[k] == '+')) s += text[k++];
  bool point = false;
  for (; k < text.size(); ++k) {
    const char c = text[k];
    if (c >= '0' && c <= '9') {
      s += c;
    } else if ((c == ',' || c == '.') && !point) {
      point = true;
      s += '.';
    } else {
      break;
    }
  }
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return std::isfinite(v) ? v : 0.0;
}

void DrawStaticAudio(TimelinePanel& t, double P, double trackLengthMs) {
  if (!(trackLengthMs > 0) || !(P > 0)) return;
  const Axis a = AxisOf(t);
  const double W = a.W, M = a.M;
  // The music first, so that the grid and the bars stay on top of it.
  if (t.waveform) {
    if (a.zoomed)
      DrawTrackWaveform(t.Picture1.surface(), *t.waveform, trackLengthMs, P, static_cast<long>(M), a.z,
                        t.view->leftFrame);
    else
      DrawTrackWaveform(t.Picture1.surface(), *t.waveform, trackLengthMs, P, static_cast<long>(M));
  }
  const double b = LeadingNumber(t.txtTemp.Text());
  if (b > 0) {
    Raster gr(t.Picture1.surface());
    gr.penColor = 0;
    const double every = 8 * b;
    const long long count = static_cast<long long>(std::ceil(trackLengthMs / every));
    if (a.zoomed)
      ZoomedTickRow(gr, count, a.at(0), a.span(every / P * W / M), 40, 80, 1);
    else
      TickRow(gr, count, [&](long long k) { return k * every / P * W / M; }, 40, 80, 1);
  }
  t.Picture1.refresh();
}

void DrawIndicatorScen(const ModelState& m, TimelinePanel& t, double P) {
  const int s = m.playback.CtScen;
  const Long L = m.stores.Scen(s, scen::length, 0), R = m.stores.Scen(s, scen::NumRepeat, 0);
  const double k = CSng(m.stores.Scen(s, scen::temp, 0) / P);
  const double W2 = Width(t.Picture2);
  Raster gr(t.Picture2.surface());
  gr.backColor = static_cast<std::uint32_t>(kZoomPink);
  gr.clear();
  t.Picture2.refresh();
  // A scene without beats or frames (only a file can make one) shows an empty zoom.
  if (L <= 0 || R <= 0 || !(k > 0)) return;
  const double LR = static_cast<double>(L) * R;
  const long long frames = std::max<long long>(CLng(k - 1) + 1, 0);
  gr.penColor = 0;
  TickRow(gr, R, [&](long long i) { return W2 * i / R; }, 0, 12, 2);
  const auto beatX = [&](long long b) { return W2 * (b / L) / R + (b % L) * W2 / LR; };
  TickRow(gr, static_cast<long long>(LR), beatX, 13, 27, 2);
  long long ticks = 0;
  if (__builtin_mul_overflow(static_cast<long long>(LR), frames, &ticks)) {
    // More frames than 64 bits count: far more ticks than pixels, so the row is one band, and
    // the last beat's tick ends it at the pixel where the last frame's would.
    TickRow(gr, static_cast<long long>(LR), beatX, 27, 42, 1);
  } else {
    TickRow(
        gr, ticks,
        [&](long long n) {
          const long long b = n / frames, f = n % frames;
          return W2 * (b / L) / R + (b % L) * W2 / LR + f * W2 / (k * LR);
        },
        27, 42, 1);
  }
  t.ShapeKursorScen.setPxLeft((k * (static_cast<double>(L) * m.audio.Pov + m.audio.Chetv) + m.audio.Kadr) * W2 / (k * LR));
  t.ShapePov.place(W2 * m.audio.Pov / R, t.ShapePov.pxTop(), W2 / R, t.ShapePov.pxHeight());
  t.ShapeChetv.place(W2 * m.audio.Chetv / LR + t.ShapePov.pxLeft(), t.ShapeChetv.pxTop(), W2 / LR, t.ShapeChetv.pxHeight());
}

void TimelineStep(const ModelState& m, TimelinePanel& t, double P) {
  DrawDynamicProgr(m, t);
  DrawIndicatorScen(m, t, P);
}

void PlaceKursor(TimelinePanel& t, double frame) {
  const Axis a = AxisOf(t);
  if (!a.zoomed) {
    t.ShapeKursor.setPxLeft(a.W * frame / a.M);
    if (!t.ShapeKursor.Visible()) t.ShapeKursor.setVisible(true);
    return;
  }
  const double x = a.at(a.W * frame / a.M);
  t.ShapeKursor.setPxLeft(x);
  const bool seen = x > -0.5 && x < a.W - 0.5;
  if (t.ShapeKursor.Visible() != seen) t.ShapeKursor.setVisible(seen);
}

void PlaceTrackBar(TimelinePanel& t, double frame) {
  const Axis a = AxisOf(t);
  PlaceBar(t.Shape1, a, 0, a.W * frame / a.M, a.zoomed);
}

Long FrameAtPixel(const TimelinePanel& t, double x) {
  const double W = Width(t.Picture1);
  if (!(W > 0)) return 0;
  if (TimelineZoomed(t)) return CLng(t.view->leftFrame + x / (W * t.view->zoom / TimelineDivisor(t)));
  return CLng(x / (W / TimelineDivisor(t)));
}

}  // namespace quillon
