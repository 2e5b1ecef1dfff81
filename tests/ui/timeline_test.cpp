// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor's timeline and scene zoom: scale, bars, pass marks, beat grid, the zoom's
// ticks and markers, the cursors, and the mouse.
#include <algorithm>

#include "show/scene_edit.h"
#include "show/timeline.h"
#include "show_fixture.h"

namespace quillon::test {
namespace {

constexpr std::uint32_t kBlack = 0, kGrey = kTimelineGrey, kMark = kMarkGrey;

std::uint32_t Pixel(const PictureBox& p, int x, int y) { return p.surface().row(y)[x]; }

// The columns of row y whose colour is c, as runs [first, last].
std::vector<std::pair<int, int>> Runs(const PictureBox& p, int y, std::uint32_t c) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < p.surface().width; ++x) {
    if (Pixel(p, x, y) != c) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

// A track of lengthMs open on the headless sound device (as the sound-track tools leave it).
void Track(Show& s, double lengthMs) {
  s.hs.sound.opened = true;
  s.hs.sound.length = lengthMs;
  s.m.audio.FlagOpenWave = True;
  BigIndicator(s.f);
}

TEST(Timeline, TheDefaultProgramFillsTheWidthWithItsMarkJustBeyondTheEdge) {
  Show s;
  const PictureBox& p = s.ed.Picture1;
  ASSERT_EQ(p.surface().width, 757);
  EXPECT_EQ(s.ed.HScroll1.Max(), 99);
  EXPECT_EQ(s.ed.Label57.Caption(), "100");
  EXPECT_EQ(s.ed.Label65.Caption(), "4");
  EXPECT_EQ(s.m.playback.TotalKadrInProgr, 100);
  EXPECT_EQ(s.m.playback.TotalSecInProgr, 4000);
  // 757 * 100 / 99 = 764.6: the program bar, the current-scene bar and the one black mark all
  // end just past the right edge.
  EXPECT_EQ(s.ed.Shape2.pxWidth(), 765);
  EXPECT_EQ(s.ed.Shape3.pxWidth(), 765);
  EXPECT_EQ(s.ed.Shape3.pxLeft(), 0);
  for (int y : {0, 20, 39, 60, 79}) EXPECT_EQ(Runs(p, y, kGrey), (std::vector<std::pair<int, int>>{{0, 756}})) << y;
  // Bars and cursor lie over the picture, not in its drawing; their window rectangle stays
  // inside the picture.
  EXPECT_LE(s.ed.Shape2.Left() + s.ed.Shape2.Width(), p.Left() + p.Width());
  EXPECT_EQ(s.ed.Shape2.pxTop(), 14);
  EXPECT_EQ(s.ed.Shape3.BackColor(), RGB(255, 128, 255));
}

TEST(Timeline, PassMarksAreGreyAndTheLastPassOfASceneBlack) {
  Show s;
  s.scene(0, 8, 3);
  s.scene(1, 8, 1);
  s.endAt(1);  // 400 frames, M = 399: a pass is 100 * 757 / 399 = 189.72 pixels
  const PictureBox& p = s.ed.Picture1;
  for (int y : {0, 39}) {
    EXPECT_EQ(Runs(p, y, kMark), (std::vector<std::pair<int, int>>{{190, 190}, {379, 379}})) << y;
    EXPECT_EQ(Runs(p, y, kBlack), (std::vector<std::pair<int, int>>{{569, 569}})) << y;
  }
  EXPECT_TRUE(Runs(p, 40, kMark).empty());
  EXPECT_EQ(s.ed.Shape2.pxWidth(), 759);
  // The current-scene bar on scene 1: its 100 frames from frame 300.
  s.ed.hsbCtScen.setValue(1);
  s.tick();
  EXPECT_EQ(s.ed.Shape3.pxLeft(), 569);
  EXPECT_EQ(s.ed.Shape3.pxWidth(), 190);
}

TEST(Timeline, ATrackLongerThanTheProgramStretchesTheScaleAndCarriesTheBeatGrid) {
  Show s;
  Track(s, 8000);  // 200 frames against the program's 100
  const PictureBox& p = s.ed.Picture1;
  EXPECT_EQ(s.ed.HScroll1.Max(), 200);
  EXPECT_EQ(s.ed.Shape2.pxWidth(), 378);  // 378.5, halves to even
  EXPECT_EQ(s.ed.Shape5.pxWidth(), 757);
  // A line every 8 beats of txtTemp's 500 ms: at 0 and 4000 ms, in the track rows only.
  for (int y : {40, 79}) EXPECT_EQ(Runs(p, y, kBlack), (std::vector<std::pair<int, int>>{{0, 0}, {378, 378}})) << y;
  EXPECT_EQ(Runs(p, 39, kBlack), (std::vector<std::pair<int, int>>{{378, 378}}));  // the program's end mark
  s.ed.txtTemp.setText("250,5");
  BigIndicator(s.f);
  EXPECT_EQ(Runs(p, 60, kBlack).size(), 4u);  // 0, 2004, 4008, 6012 ms
  s.ed.txtTemp.setText("schnell");
  BigIndicator(s.f);
  EXPECT_TRUE(Runs(p, 60, kBlack).empty());
}

TEST(Timeline, TheSceneZoomShowsPassesBeatsAndFrames) {
  Show s;
  s.scene(0, 4, 2);  // 2 passes of 4 beats at 12.5 frames a beat
  s.endAt(0);
  s.tick();
  const PictureBox& z = s.ed.Picture2;
  EXPECT_EQ(Runs(z, 5, kBlack).size(), 2u);
  EXPECT_EQ(Runs(z, 20, kBlack).size(), 8u);
  // 104 frame ticks, at least 1.9 pixels apart: as many black pixels in a frame row.
  EXPECT_EQ(std::count(z.surface().row(35), z.surface().row(35) + z.surface().width, kBlack), 8 * 13);
  EXPECT_EQ(Runs(z, 43, kBlack).size(), 0u);
  EXPECT_EQ(Pixel(z, 100, 43), static_cast<std::uint32_t>(kZoomPink));
  // The markers stand at the track position: pass 1, beat 2, frame 5 of 12.5.
  s.m.audio.Pov = 1;
  s.m.audio.Chetv = 2;
  s.m.audio.Kadr = 5;
  s.tick();
  EXPECT_EQ(s.ed.ShapePov.pxLeft(), 188);   // 377 / 2 = 188.5
  EXPECT_EQ(s.ed.ShapePov.pxWidth(), 188);
  EXPECT_EQ(s.ed.ShapeChetv.pxLeft(), 282);  // 377 * 2 / 8 + 188
  EXPECT_EQ(s.ed.ShapeChetv.pxWidth(), 47);
  EXPECT_EQ(s.ed.ShapeKursorScen.pxLeft(), 302);  // frame 80 of the scene's 100: (12.5 * 6 + 5) * 3.77
}

TEST(Timeline, TheCursorFollowsThePlayingProgram) {
  Show s;
  s.start();
  s.tick(50);
  // The last tick showed frame 49, frame 12 of beat 3: the cursor stands at 3 beats of 12.5
  // frames and 12 frames, 49.5 of the 99 the timeline spans (378.5 pixels, halves to even).
  EXPECT_EQ(s.m.playback.KadrPos, 49);
  EXPECT_EQ(s.ed.ShapeKursor.pxLeft(), 378);
  EXPECT_EQ(s.ed.ShapeKursor.pxHeight(), 80);
}

TEST(Timeline, APressPicksASceneOrSeeksTheTrack) {
  struct Case {
    const char* name;
    double track;  // ms, 0 for none
    bool running;
    float x, y;
    Long sceneAfter;
    double seekMs;  // -1: no seek
    int barWidth;
  };
  // Three scenes of 100 frames; the timeline spans 299 frames, 2.53 pixels a frame.
  const Case cases[] = {
      {"no track, stopped", 0, false, 400, 20, 1, -1, 0},
      {"no track, running: the stop rewinds", 0, true, 400, 20, 0, -1, 0},
      {"track, lower half: the exact frame", 8000, false, 400, 60, 0, 158 * 40, 400},
      {"track, upper half: the scene's start", 8000, false, 400, 20, 1, 100 * 40, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show s;
    for (int k = 0; k < 3; ++k) s.scene(k, 8, 1);
    s.endAt(2);
    if (c.track > 0) Track(s, c.track);
    if (c.running) s.start();
    s.hs.sound.position = -1;
    s.ed.Picture1.MouseDown(vbLeftButton, 0, c.x, c.y);
    EXPECT_EQ(s.m.playback.SeekKadr, 158);
    EXPECT_EQ(s.m.playback.CtScen, c.sceneAfter);
    EXPECT_EQ(s.ed.hsbCtScen.Value(), c.sceneAfter);
    EXPECT_EQ(s.hs.sound.position, c.seekMs);
    EXPECT_EQ(s.ed.Shape1.pxWidth(), c.barWidth);
    EXPECT_FALSE(s.m.playback.Pusk);
  }
  // The right button does nothing.
  Show s;
  s.ed.Picture1.MouseDown(vbRightButton, 0, 400, 20);
  EXPECT_EQ(s.m.playback.SeekKadr, 0);
}

TEST(Timeline, ADoubleClickPlaysTheTrackOrStartsTheProgram) {
  Show s;
  s.ed.Picture1.DblClick();
  EXPECT_TRUE(s.m.playback.Pusk);
  EXPECT_TRUE(s.prog.optPuskProgr.Value());
  Show t;
  Track(t, 8000);
  t.ed.Picture1.DblClick();
  EXPECT_TRUE(t.hs.sound.playing);
  EXPECT_FALSE(t.m.playback.Pusk);
}

TEST(Timeline, AFramePeriodThatMakesTheProgramTooLongIsRefusedAndTheTimelineKept) {
  Show s;
  s.scene(0, 8, 200);  // 20000 frames at 40 ms, 40000 at 20 ms
  s.endAt(0);
  const auto drawing = s.ed.Picture1.surface().pixels;
  s.f.frmSwitchGroupe.hsbPeriodKadra.setValue(20);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0], kTooManyFrames);
  EXPECT_EQ(s.m.playback.TotalKadrInProgr, 20000);
  EXPECT_EQ(s.ed.HScroll1.Max(), 19999);
  EXPECT_EQ(s.ed.Picture1.surface().pixels, drawing);
}

TEST(Timeline, AHostileSceneOfThousandsOfPassesDrawsAsABand) {
  Show s;
  s.scene(0, 1, 32000, 200);  // 32000 passes of 5 frames: a store no editor makes, 160000 frames
  s.endAt(0);
  s.scene(0, 1, 3000, 40);  // 3000 passes of one frame
  BigIndicator(s.f);
  EXPECT_EQ(s.m.playback.TotalKadrInProgr, 3000);
  EXPECT_EQ(Runs(s.ed.Picture1, 10, kMark), (std::vector<std::pair<int, int>>{{0, 756}}));
  s.tick();
  EXPECT_EQ(Runs(s.ed.Picture2, 5, kBlack), (std::vector<std::pair<int, int>>{{0, 376}}));
}

}  // namespace
}  // namespace quillon::test
