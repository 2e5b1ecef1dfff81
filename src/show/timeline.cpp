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

}  // namespace

Long ProgramFrames(const ModelState& m, double P) {
  double T = 0;
  const int last = Clamp<Long>(m.playback.TotalScenInProgr, 0, kScenes - 1);
  for (int i = 0; i <= last; ++i) T = std::nearbyint(SceneFrames(m, i, P) + T);
  return CLng(T);
}

// Frames count from 0, so a program of 1000 ends at 999. A 60000 ms track at P 40 is 1500 frames
// and wins, giving M = 1500.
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
  const double W = Width(t.Picture1), M = TimelineDivisor(t);
  const Long trackFrames = P > 0 ? FloorL(trackLengthMs / P) : 0;
  t.Shape5.setPxWidth(trackFrames * W / M);
  t.Shape1.setPxWidth(W * m.audio.PositionWaveFrame / M);
  DrawStaticProgr(m, t, P);
  DrawDynamicProgr(m, t);
  DrawStaticAudio(t, P, trackLengthMs);
  t.Picture1.refresh();
  return true;
}

void DrawStaticProgr(const ModelState& m, TimelinePanel& t, double P) {
  const double W = Width(t.Picture1), M = TimelineDivisor(t);
  t.Shape2.setPxWidth(W * m.playback.TotalKadrInProgr / M);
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
    if (R > 4 * std::max<Long>(static_cast<Long>(W), 1)) {
      gr.penColor = static_cast<std::uint32_t>(kMarkGrey);
      const Single start = x;
      x = CSng(x + step * R);
      const int a = static_cast<int>(CLng(start + step)), b = static_cast<int>(CLng(x));
      for (int y = 0; y < 40 && y < gr.height(); ++y)
        for (int px = std::max(a, 0); px < std::min(b, gr.width()); ++px) gr.setPixel(px, y, gr.penColor);
      gr.penColor = 0;
      VerticalLine(gr, x, 0, 40);
      continue;
    }
    for (Long j = 0; j < R; ++j) {
      x = CSng(x + step);
      gr.penColor = j + 1 == R ? 0u : static_cast<std::uint32_t>(kMarkGrey);
      VerticalLine(gr, x, 0, 40);
    }
  }
  t.Picture1.refresh();
}

void DrawDynamicProgr(const ModelState& m, TimelinePanel& t) {
  const double W = Width(t.Picture1), M = TimelineDivisor(t);
  const double L = m.stores.Scen(m.playback.CtScen, scen::length, 0), R = m.stores.Scen(m.playback.CtScen, scen::NumRepeat, 0);
  t.Shape3.setPxWidth(static_cast<double>(m.playback.KadrovVDole) * L * R * W / M);
  t.Shape3.setPxLeft(W * m.playback.BaseKadrPos / M);
}

// Collects the sign, the digits and the first separator, turning a comma into a point, and stops
// at anything else: "120,5 ms" gives 120.5 and "1.2.3" gives 1.2. Without digits strtod has
// nothing to convert and answers 0.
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
  // Written as negations so that NaN is refused too.
  if (!(trackLengthMs > 0) || !(P > 0)) return;
  const double W = Width(t.Picture1), M = TimelineDivisor(t);
  // The music first, so that the grid and the bars stay on top of it.
  if (t.waveform) DrawTrackWaveform(t.Picture1.surface(), *t.waveform, trackLengthMs, P, static_cast<long>(M));
  const double b = LeadingNumber(t.txtTemp.Text());
  if (b > 0) {
    Raster gr(t.Picture1.surface());
    gr.penColor = 0;
    const double every = 8 * b;
    // The first line is at 0, so the count rounds up: 10000 ms with b 500 has lines at 0, 4000 and
    // 8000, which is ceil(2.5) = 3.
    const long long count = static_cast<long long>(std::ceil(trackLengthMs / every));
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
  t.ShapeKursor.setPxLeft(Width(t.Picture1) * frame / TimelineDivisor(t));
}

void PlaceTrackBar(TimelinePanel& t, double frame) {
  t.Shape1.setPxWidth(Width(t.Picture1) * frame / TimelineDivisor(t));
}

// The inverse of PlaceKursor. The result is not limited to the program: a column past its end
// gives a frame past its end.
Long FrameAtPixel(const TimelinePanel& t, double x) {
  const double W = Width(t.Picture1);
  if (!(W > 0)) return 0;
  return CLng(x / (W / TimelineDivisor(t)));
}

}  // namespace quillon
