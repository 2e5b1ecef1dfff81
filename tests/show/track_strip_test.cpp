// SPDX-License-Identifier: GPL-3.0-or-later
// The track strip's scale and drawing: zoom about a point, the closest zoom, marks with every
// fourth one stronger, scene ends, the cursor and the waveform's vertical zoom.
#include "show/track_strip.h"

#include <gtest/gtest.h>

using namespace quillon;

TEST(StripScale, ZoomKeepsTheFrameUnderThePointerAndStopsAtEightPixelsAFrame) {
  struct Case {
    double M, factor, x;
  } cases[] = {{999, 2, 100}, {999, 4, 700}, {4500, 1000, 400}, {100, 0.25, 50}};
  for (const Case& c : cases) {
    StripScale s;
    s.width = 757;
    s.M = c.M;
    const double before = s.frameAt(c.x);
    s.zoomAbout(c.factor, c.x);
    EXPECT_LE(s.pixelsPerFrame(), kStripMaxPixelsPerFrame + 1e-9) << c.M;
    EXPECT_GE(s.zoom, 1) << c.M;
    if (s.zoom > 1 && s.zoom < s.maxZoom()) {
      EXPECT_NEAR(s.frameAt(c.x), before, 1e-6) << c.M;
    }
    // The view never leaves the timeline.
    EXPECT_GE(s.leftFrame, 0);
    EXPECT_LE(s.frameAt(s.width), c.M + 1e-6);
    EXPECT_NEAR(s.frameAt(s.xOf(123.5)), 123.5, 1e-9);
  }
  StripScale s;
  s.M = 4500;
  s.zoomAbout(1e9, 0);
  EXPECT_DOUBLE_EQ(s.pixelsPerFrame(), kStripMaxPixelsPerFrame);
}

TEST(StripScale, RulerLabelsStandAtLeastSixtyPixelsApart) {
  for (double zoom : {1.0, 2.0, 8.0, 40.0}) {
    StripScale s;
    s.M = 4500;
    s.zoom = std::min(zoom, s.maxZoom());
    const double step = RulerStepMs(s, 40);
    EXPECT_GE(step / 40 * s.pixelsPerFrame(), 60) << zoom;
    EXPECT_LT(step / 40 * s.pixelsPerFrame(), 60 * 5) << zoom;
  }
}

TEST(TrackStrip, MarksScenesCursorAndWaveform) {
  Surface out;
  out.resize(400, kStripHeight);
  StripScale s;
  s.width = 400;
  s.M = 100;  // 4 px a frame
  std::vector<double> marks = {400, 800, 1200, 1600, 2000};  // frames 10, 20, 30, 40, 50
  WavePeaks peaks;
  peaks.lo.assign(400, -0.5f);
  peaks.hi.assign(400, 0.5f);
  TrackStripContent c;
  c.P = 40;
  c.marks = &marks;
  c.scenes = {{0, 25, 0}, {25, 60, 1}};
  c.cursorFrame = 70;
  c.peaks = &peaks;
  c.trackLengthMs = 4000;  // the whole width
  auto at = [&](int x, int y) { return out.row(y)[x]; };
  auto waveRows = [&](int x) {
    int n = 0;
    for (int y = kStripScenesBottom + 1; y < kStripMarksTop; ++y) n += at(x, y) == kStripWave;
    return n;
  };
  DrawTrackStrip(out, nullptr, s, c);
  // Marks 0 and 4 start a bar: taller, two pixels wide, in the bar colour.
  EXPECT_EQ(at(40, kStripHeight - 2), kStripBarMark);
  EXPECT_EQ(at(41, kStripHeight - 2), kStripBarMark);
  EXPECT_EQ(at(40, kStripScenesBottom + 5), kStripBarMark);
  EXPECT_EQ(at(200, kStripHeight - 2), kStripBarMark);
  EXPECT_EQ(at(80, kStripHeight - 2), kStripMark);
  EXPECT_NE(at(80, kStripScenesBottom + 5), kStripMark);
  EXPECT_EQ(at(120, kStripHeight - 2), kStripMark);
  // Scene ends at frames 25 and 60, the cursor at 70.
  EXPECT_EQ(at(100, kStripRulerBottom + 3), kStripSceneEnd);
  EXPECT_EQ(at(240, kStripRulerBottom + 3), kStripSceneEnd);
  EXPECT_NE(at(170, kStripRulerBottom + 3), kStripSceneEnd);
  EXPECT_EQ(at(280, 5), kStripCursor);
  // Half-scale peaks fill about half the waveform rows; at vertical zoom 2 all of them.
  const int plain = waveRows(300);
  EXPECT_GT(plain, 20);
  EXPECT_LT(plain, 35);
  c.waveZoom = 2;
  DrawTrackStrip(out, nullptr, s, c);
  EXPECT_GT(waveRows(300), plain + 15);
  // Scrolled and zoomed: frame 20's mark moves to where the scale puts it.
  s.zoom = 2;
  s.leftFrame = 15;
  DrawTrackStrip(out, nullptr, s, c);
  EXPECT_EQ(at(static_cast<int>(s.xOf(20)), kStripHeight - 2), kStripMark);
  EXPECT_EQ(at(static_cast<int>(s.xOf(40)), kStripHeight - 2), kStripMark);
  EXPECT_EQ(at(static_cast<int>(s.xOf(50)), kStripHeight - 2), kStripBarMark);
}

TEST(TrackStrip, GrabbingFindsTheNearestMarkOrSceneEndWithinReach) {
  StripScale s;
  s.width = 400;
  s.M = 100;
  const std::vector<double> marks = {400, 800, 1200};
  EXPECT_EQ(MarkNear(s, marks, 40, 0, 81, 4), 1);
  EXPECT_EQ(MarkNear(s, marks, 40, 0, 60, 4), -1);
  EXPECT_EQ(MarkNear(s, marks, 40, 200, 61, 4), 1);  // offset 200 ms: 5 frames earlier
  const std::vector<StripScene> sc = {{0, 25, 0}, {25, 60, 1}};
  EXPECT_EQ(SceneEndNear(s, sc, 238, 4), 1);
  EXPECT_EQ(SceneEndNear(s, sc, 170, 4), -1);
}
