// SPDX-License-Identifier: GPL-3.0-or-later
// The tick prepares the frame and draws its scenery in one: where the kept scenery is copied
// back the picture is not painted black first. Whatever the last frame left on the picture, the
// result must be the picture, depth marks and projection state of the frame preparation followed
// by the scenery drawn afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/frame_tick.h"
#include "render/camera.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"
#include "ui/fountain.h"

namespace quillon {
namespace {

struct Frame {
  int width, height;
  Long elevation;
  bool perspective;
  int fon;  // -1: the background item off; 0: the loaded picture; 1: the sky
  bool ground, pool;
  const char* what;
};

void SetUpFrame(test::StartedProgram& p, const Frame& f) {
  ModelState& m = p.m;
  if (m.camera.GraphWidth != f.width || m.camera.GraphHeight != f.height) p.f.frmGraph.resizePicture(f.width, f.height);
  m.camera.KameraInCentr = 0;
  m.camera.threeD = f.elevation;
  ChooseElevation(m);
  DeriveCamera(m);
  m.pool.Fon = f.fon < 0 ? 1 : f.fon;
  if (!m.scenery.fonOpen) {
    m.scenery.fon.resize(900, 700);
    for (size_t k = 0; k < m.scenery.fon.pixels.size(); ++k)
      m.scenery.fon.pixels[k] = static_cast<std::uint32_t>(k * 2654435761u) & 0xFFFFFF;
    m.scenery.fonOpen = true;
  }
}

DisplaySwitches SwitchesOf(const test::StartedProgram& p, const Frame& f) {
  DisplaySwitches sw = ReadDisplaySwitches(p.f);
  sw.perspective = f.perspective;
  sw.fonPersp = f.fon >= 0;
  sw.zemlyaPersp = f.ground;
  sw.basseinPersp = f.pool;
  return sw;
}

TEST(FramePreparation, SceneryAsTickedIsThePreparedFrameWithTheSceneryDrawnAfresh) {
  const Frame start{600, 400, 10, true, 1, true, true, "start"};
  Frame moved = start, bare = start, picture = start, noSky = start, plan = start, wide = start;
  moved.elevation = 25;
  moved.what = "camera moved";
  bare.ground = bare.pool = false;
  bare.what = "sky alone";
  picture.fon = 0;
  picture.what = "background picture";
  noSky.fon = -1;
  noSky.what = "no background";
  plan.perspective = false;
  plan.what = "plan";
  wide.width = 640;
  wide.height = 360;
  wide.what = "another size";
  const Frame frames[] = {start,   start,   start,   start, moved,   moved, moved, start, start, start,
                          bare,    bare,    bare,    start, picture, picture, picture, start, start, start,
                          noSky,   noSky,   noSky,   plan,  plan,    plan,  start, start, start, wide,
                          wide,    wide,    wide,    start, start,   start};
  test::StartedProgram got(600, 400), want(600, 400);
  int copiedBack = 0;
  for (size_t k = 0; k < sizeof frames / sizeof frames[0]; ++k) {
    const Frame& f = frames[k];
    SetUpFrame(got, f);
    SetUpFrame(want, f);
    // What the last frame drew (its drops, its texts) is still on the picture.
    Surface& gotPicture = got.f.frmGraph.pic1.surface();
    for (size_t i = 0; i < gotPicture.pixels.size(); ++i)
      gotPicture.pixels[i] = static_cast<std::uint32_t>((i + k) * 40503u) & 0xFFFFFF;
    const bool keptBefore = got.m.scenery.kept.kept;
    PrepareFrameAndScenery(got.m, SwitchesOf(got, f), got.f.frmGraph.tickPanel, got.f.sv.messages);
    copiedBack += f.perspective && f.fon != 0 && keptBefore && got.m.scenery.kept.kept;
    want.m.scenery.kept = KeptScenery();  // nothing kept: drawn afresh every frame
    PrepareFrame(want.m, SwitchesOf(want, f), want.f.frmGraph.tickPanel, want.f.sv.messages);
    DrawScenery(want.m, SwitchesOf(want, f), want.f.frmGraph.pic1.surface(), true);
    const std::string what = std::string(f.what) + ", frame " + std::to_string(k);
    ASSERT_EQ(gotPicture.pixels, want.f.frmGraph.pic1.surface().pixels) << what;
    EXPECT_EQ(got.m.cam.Zbuf, want.m.cam.Zbuf) << what;
    EXPECT_EQ(got.m.cam.Xpic, want.m.cam.Xpic) << what;
    EXPECT_EQ(got.m.cam.Ypic, want.m.cam.Ypic) << what;
    EXPECT_EQ(got.m.cam.perspective, want.m.cam.perspective) << what;
    EXPECT_EQ(got.m.cam.pictureHidden, want.m.cam.pictureHidden) << what;
  }
  // Copied back from the third frame of a drawing on (the background picture and the plan leave
  // the kept drawing as it was, so the start frames after the picture are kept at once).
  EXPECT_EQ(copiedBack, 12);
}

TEST(FramePreparation, TickWithTheSceneryCopiedOnTheDrawingThreadsIsTheTickThatDrawsItAfresh) {
  // The kept scenery's pixels are written on the drawing threads beside the drops' computing;
  // the stubs and drops must still land on the whole scenery. The other tick forgets its kept
  // scenery before every frame, so it draws the scenery afresh on this thread.
  for (const int threads : {1, 3, 8}) {
    test::StartedProgram got(320, 240), want(320, 240);
    got.m.render.drawThreads = want.m.render.drawThreads = threads;
    got.hs.random.seed(7);
    want.hs.random.seed(7);
    for (int k = 0; k < 8; ++k) {
      FrameTick(got.f);
      want.m.scenery.kept = KeptScenery();
      FrameTick(want.f);
      const std::string what = std::to_string(threads) + " threads, frame " + std::to_string(k);
      ASSERT_EQ(got.f.frmGraph.pic1.surface().pixels, want.f.frmGraph.pic1.surface().pixels) << what;
      EXPECT_EQ(got.m.cam.Zbuf, want.m.cam.Zbuf) << what;
    }
    EXPECT_TRUE(got.m.scenery.kept.kept) << "the scenery was copied back";
  }
}

TEST(FramePreparation, TheDepthClearZeroesEveryCellTheLastFrameWrote) {
  // The clear zeroes only the columns each row was written in: every writer must say where.
  // Frames of drops and scenery from several views, sizes and thread counts, each checked against
  // a buffer zeroed whole.
  test::StartedProgram p(320, 240);
  const Frame views[] = {{320, 240, 10, true, 1, true, true, "start"},   {320, 240, 20, true, 1, true, true, "higher"},
                         {320, 240, 3, true, -1, true, true, "lower, no sky"},    {320, 240, 10, false, 1, true, true, "plan"},
                         {400, 300, 10, true, 1, true, true, "resized"}, {400, 300, 25, true, 0, true, true, "picture"}};
  for (const int threads : {1, 4}) {
    p.m.render.drawThreads = threads;
    for (const Frame& v : views) {
      SetUpFrame(p, v);
      (v.perspective ? p.f.frmMDI.mnuVievPersp : p.f.frmMDI.mnuVievIzo).choose();
      for (int k = 0; k < 3; ++k) {
        FrameTick(p.f);
        const std::string what = std::string(v.what) + ", " + std::to_string(threads) + " threads, frame " + std::to_string(k);
        size_t written = 0;
        for (Long cell : p.m.cam.Zbuf) written += cell != 0;
        EXPECT_GT(written, 50u) << what << ": the frame wrote its depth marks";
        ASSERT_TRUE(RenewZbuf(p.m));
        for (size_t i = 0; i < p.m.cam.Zbuf.size(); ++i) ASSERT_EQ(p.m.cam.Zbuf[i], 0) << what << ", cell " << i;
      }
    }
  }
}

}  // namespace
}  // namespace quillon
