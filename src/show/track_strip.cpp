// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/track_strip.h"

#include <algorithm>
#include <cmath>

#include "show/audio_sync.h"
#include "show/waveform.h"

namespace quillon {

// At zoom 1 a frame takes width / M pixels, and the limit is the factor that brings this to
// kStripMaxPixelsPerFrame: width 757 and M 7570 give 0.1 pixel a frame and a limit of 80. A
// timeline so short that it already exceeds 8 pixels a frame gets 1, so the clamp in zoomAbout
// never has its bounds reversed.
double StripScale::maxZoom() const {
  const double base = width / (M > 0 ? M : 1);
  return std::max(1.0, kStripMaxPixelsPerFrame / base);
}

// At zoom 1 the visible part is all of M, so the view goes back to frame 0. With M 1000 and zoom
// 4, 250 frames are visible and leftFrame ends at 750 at most.
void StripScale::clampLeft() {
  const double visible = width / pixelsPerFrame();
  const double maxLeft = std::max(0.0, M - visible);
  leftFrame = std::clamp(leftFrame, 0.0, maxLeft);
}

void StripScale::zoomAbout(double factor, double x) {
  // Read before zoom changes, since frameAt depends on it. The frame is then put back under x by
  // solving frameAt(x) == keep for leftFrame; near either end of the timeline clampLeft may still
  // shift it.
  const double keep = frameAt(x);
  zoom = std::clamp(zoom * factor, 1.0, maxZoom());
  // Zooming back by the inverse factors comes back to zoom 1 itself, where the timeline above is
  // drawn to its own scale, not to a hair's breadth beside it.
  if (std::abs(zoom - 1) < 1e-9) zoom = 1;
  leftFrame = keep - x / pixelsPerFrame();
  clampLeft();
}

// With P 40 and half a pixel per frame a pixel covers 80 ms, so 2000 ms would be 25 pixels and
// 5000 ms is 62.5: the step is 5000. If even the last step is under 60 pixels it is used all the
// same.
double RulerStepMs(const StripScale& s, double P) {
  static const double steps[] = {100, 200, 500, 1000, 2000, 5000, 10000, 15000, 30000, 60000, 120000, 300000, 600000};
  const double msPerPixel = P / s.pixelsPerFrame();
  for (double st : steps)
    if (st / msPerPixel >= 60) return st;
  return steps[sizeof steps / sizeof steps[0] - 1];
}

namespace {

// Row y1 is excluded. Columns and rows outside the surface are dropped here, so callers may pass
// positions that are scrolled out of view.
void VLine(Surface& out, int x, int y0, int y1, std::uint32_t c) {
  if (x < 0 || x >= out.width) return;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, out.height);
  for (int y = y0; y < y1; ++y) out.row(y)[x] = c;
}

void HLine(Surface& out, int y, std::uint32_t c) {
  if (y < 0 || y >= out.height) return;
  std::fill(out.row(y), out.row(y) + out.width, c);
}

std::string RulerText(double ms, double step) {
  std::string t = TrackTimeText(static_cast<Long>(std::floor(ms + 0.5)));
  if (step < 1000) {
    // Steps under a second need the tenth to tell neighbouring labels apart: 1500 ms ends in ",5".
    // The remainder by 10 keeps a value rounded up to 10 a single digit.
    const long tenths = static_cast<long>(std::floor(std::fmod(ms, 1000.0) / 100 + 0.5)) % 10;
    t += "," + std::to_string(tenths);
  }
  return t;
}

}  // namespace

// Later layers paint over earlier ones: backgrounds, waveform, separators, ruler, scenes, marks,
// and the cursor on top. Without a text drawer the labels and scene numbers are left out, the
// lines stay.
void DrawTrackStrip(Surface& out, TextDrawer* text, const StripScale& s, const TrackStripContent& c) {
  std::fill(out.pixels.begin(), out.pixels.end(), kStripBack);
  const double P = c.P > 0 ? c.P : 40;
  for (int y = 0; y < kStripRulerBottom && y < out.height; ++y) std::fill(out.row(y), out.row(y) + out.width, kStripRuler);
  // The waveform where the track lies, scaled up by the vertical zoom and clipped to its rows.
  if (c.peaks && c.trackLengthMs > 0 && !c.peaks->lo.empty()) {
    // The offset moves the track against the show: with P 40 and an offset of 200 ms the track
    // begins at frame -5.
    const double x0 = s.xOf(FrameOfTrackMs(0, P, c.offsetMs));
    const double x1 = s.xOf(FrameOfTrackMs(c.trackLengthMs, P, c.offsetMs));
    const int zoom = std::clamp(c.waveZoom, 1, 8);
    // The waveform fills rows 29 to 82, between the separators. Here mid is 56 and half is 27, so
    // at zoom 4 the band runs from row -52 up to, not including, 165.
    const int top = kStripScenesBottom + 1, bottom = kStripMarksTop - 1;
    const int mid = (top + bottom) / 2, half = (bottom - top) / 2;
    // Drawn into a taller band and clipped: the zoom multiplies the amplitude about the middle.
    const int bandTop = mid - half * zoom, bandBottom = mid + half * zoom + 1;
    Surface band;
    band.resize(out.width, bandBottom - bandTop);
    // White stands for "not painted": only pixels DrawWaveform has changed are copied later, so
    // the strip's background stays around the wave. The wave colour must therefore never be this
    // value.
    std::fill(band.pixels.begin(), band.pixels.end(), 0xFFFFFFFFu);
    const double width = std::min(x1 - x0, 1e7);
    if (width >= 1) {
      // Only the visible columns: the full width of a zoomed track can be millions of pixels.
      const int from = std::max(0, static_cast<int>(std::floor(x0)));
      const int to = std::min(out.width, static_cast<int>(std::ceil(x0 + width)));
      WavePeaks part;
      const size_t n = c.peaks->lo.size();
      for (int x = from; x < to; ++x) {
        // The slices under column x are a up to b, excluding b. With 4096 slices over 1024 pixels
        // from x0 = 0, column 10 takes slices 40 to 43. The clamps serve the end columns, which
        // the track covers only in part.
        const size_t a = static_cast<size_t>(std::clamp((x - x0) / width, 0.0, 1.0) * static_cast<double>(n));
        size_t b = static_cast<size_t>(std::clamp((x + 1 - x0) / width, 0.0, 1.0) * static_cast<double>(n));
        // Keeps the index valid when a reaches n. Together with the next line it gives each column
        // at least one slice, so a track drawn wider than its slice count repeats slices instead
        // of showing gaps.
        const size_t ia = std::min(a, n - 1);
        if (b <= ia) b = ia + 1;
        float lo = c.peaks->lo[ia], hi = c.peaks->hi[ia];
        for (size_t k = ia + 1; k < b && k < n; ++k) {
          lo = std::min(lo, c.peaks->lo[k]);
          hi = std::max(hi, c.peaks->hi[k]);
        }
        part.lo.push_back(lo);
        part.hi.push_back(hi);
      }
      // Empty when the track lies outside the view. Otherwise part has one entry for each of the
      // to - from columns, so DrawWaveform does not scale it a second time.
      if (!part.lo.empty()) DrawWaveform(band, part, from, to - from, 0, band.height, kStripWave);
    }
    for (int y = std::max(top, 0); y < bottom && y < out.height; ++y) {
      // Row of the taller band that falls on strip row y: at zoom 4 row 29 shows band row 81, and
      // the rows above it are cut off.
      const int by = y - bandTop;
      if (by < 0 || by >= band.height) continue;
      for (int x = 0; x < out.width; ++x)
        if (band.row(by)[x] != 0xFFFFFFFFu) out.row(y)[x] = band.row(by)[x];
    }
  }
  HLine(out, kStripRulerBottom, 0);
  HLine(out, kStripScenesBottom, 0);
  HLine(out, kStripMarksTop, 0);
  // The ruler: a tick and a label every step, short ticks at the fifths between.
  const double step = RulerStepMs(s, P);
  // Rounded down to a whole step, so ticks keep to round times while the view scrolls: a left edge
  // at 12300 ms with step 5000 starts at 10000. That also draws the part of a label reaching in
  // from the left.
  const double firstMs = std::floor(s.frameAt(0) * P / step) * step;
  const double lastMs = s.frameAt(out.width) * P;
  TextStyle style;
  style.pointSize = 7;
  style.color = 0xE0E0E0;
  for (double ms = firstMs; ms <= lastMs; ms += step) {
    const int x = static_cast<int>(std::lround(s.xOf(ms / P)));
    VLine(out, x, 6, kStripRulerBottom, 0xE0E0E0);
    for (int k = 1; k < 5; ++k) VLine(out, static_cast<int>(std::lround(s.xOf((ms + k * step / 5) / P))), 10, kStripRulerBottom, 0x909090);
    if (text && ms >= 0) text->draw(out, x + 2, 0, RulerText(ms, step), style);
  }
  // The scenes: a pink end line through the scene and wave rows, the number after the start.
  for (const StripScene& sc : c.scenes) {
    const int xs = static_cast<int>(std::lround(s.xOf(sc.startFrame)));
    const int xe = static_cast<int>(std::lround(s.xOf(sc.endFrame)));
    if (xe < 0 || xs >= out.width) continue;
    VLine(out, xe, kStripRulerBottom + 1, kStripMarksTop, kStripSceneEnd);
    VLine(out, xe - 1, kStripRulerBottom + 1, kStripScenesBottom, kStripSceneEnd);
    // The number needs more than 14 pixels of scene. A scene that starts left of the view has its
    // number at the view's left edge.
    if (text && xe - xs > 14) {
      TextStyle st = style;
      st.color = kStripSceneEnd;
      text->draw(out, std::max(xs, 0) + 3, kStripRulerBottom + 1, std::to_string(sc.number), st);
    }
  }
  // The marks: every fourth from the first one taller and in the bar colour.
  if (c.marks) {
    for (size_t k = 0; k < c.marks->size(); ++k) {
      const int x = static_cast<int>(std::lround(s.xOf(FrameOfTrackMs((*c.marks)[k], P, c.offsetMs))));
      if (x < 0 || x >= out.width) continue;
      // Counted by position in the list, so inserting or removing a mark changes which of the
      // later ones are bars.
      const bool bar = k % 4 == 0;
      const std::uint32_t col = static_cast<int>(k) == c.draggedMark ? kStripDragMark : bar ? kStripBarMark : kStripMark;
      VLine(out, x, bar ? kStripScenesBottom + 1 : kStripMarksTop + 4, out.height, col);
      if (bar) VLine(out, x + 1, kStripMarksTop + 1, out.height, col);
    }
  }
  VLine(out, static_cast<int>(std::lround(s.xOf(c.cursorFrame))), 0, out.height, kStripCursor);
}

// The limit shrinks to the best distance so far, so the marks need no order. A mark exactly
// `pixels` away still counts, and of two equally near the later wins: columns 98 and 102 seen from
// 100 give the second.
int MarkNear(const StripScale& s, const std::vector<double>& marks, double P, double offsetMs, double x, double pixels) {
  int best = -1;
  double bestD = pixels;
  for (size_t k = 0; k < marks.size(); ++k) {
    const double d = std::abs(s.xOf(FrameOfTrackMs(marks[k], P, offsetMs)) - x);
    if (d <= bestD) {
      bestD = d;
      best = static_cast<int>(k);
    }
  }
  return best;
}

// Works as MarkNear does, on scene ends. Where several scenes end on the same column, the last of
// them is returned.
int SceneEndNear(const StripScale& s, const std::vector<StripScene>& scenes, double x, double pixels) {
  int best = -1;
  double bestD = pixels;
  for (size_t k = 0; k < scenes.size(); ++k) {
    const double d = std::abs(s.xOf(scenes[k].endFrame) - x);
    if (d <= bestD) {
      bestD = d;
      best = static_cast<int>(k);
    }
  }
  return best;
}

}  // namespace quillon
