// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/scenery_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "model/records_ops.h"
#include "render/camera.h"
#include "render/raster.h"
#include "scenery/background.h"
#include "scenery/pool.h"

namespace quillon {
namespace {

// One frame's view: the camera, the pool and the parts drawn.
struct Frame {
  int width, height;
  Long elevation, cameraH;
  bool turned;
  Long cameraY;  // 0: as the project has it
  int poolType;
  bool horizon, ground, pool;
  const char* what;
};

void SetUpView(ModelState& m, const Frame& f) {
  InitProject(m);
  ApplyPoolPreset(m, f.poolType);
  m.camera.GraphWidth = f.width;
  m.camera.GraphHeight = f.height;
  m.cam.perspective = true;
  m.camera.KameraInCentr = 0;
  m.camera.threeD = f.elevation;
  m.camera.KameraH = f.cameraH;
  if (f.cameraY != 0) m.camera.KameraY = f.cameraY;
  ChooseElevation(m);
  DeriveCamera(m);
  if (f.turned) {
    m.camera.CosUgolRot = 0.6f;
    m.camera.SinUgolRot = 0.8f;
  }
  RenewZbuf(m);
}

TEST(SceneryLayer, EveryFrameIsTheSceneryDrawnAfreshWhetherDrawnOrCopiedBack) {
  // Frames that repeat (drawn, drawn and kept, copied back), a camera that moves and comes back,
  // a turned scene, a pool of another shape, parts switched off and a picture of another size:
  // each frame's picture, depth marks and projection state must be those of the plain drawing.
  const Frame start{600, 400, 10, 300, false, 0, 0, true, true, true, "start"};
  Frame moved = start, turned = start, square = start, noSky = start, noPool = start, wide = start, behind = start;
  moved.elevation = 20;
  moved.what = "moved";
  turned.turned = true;
  turned.what = "turned";
  square.poolType = 2;
  square.what = "square pool";
  noSky.horizon = false;
  noSky.what = "no horizon";
  noPool.pool = false;
  noPool.what = "no pool";
  wide.width = 640;
  wide.what = "wider";
  behind.cameraY = -100;  // standing in the pool: some of its corners lie behind the camera plane
  behind.cameraH = 200;
  behind.what = "in the pool";
  const Frame frames[] = {start,  start,  start,  start,  moved, moved,  start,  start,  start,  turned, turned,
                          turned, square, square, square, noSky, noSky,  noSky,  noPool, noPool, noPool, wide,
                          wide,   wide,   start,  start,  start, behind, behind, behind, start,  start};
  int copied = 0;
  SceneryFrom from[sizeof frames / sizeof frames[0]];
  // What the frames keep goes from each frame's model to the next, as in one program's state.
  KeptScenery kept;
  for (size_t k = 0; k < sizeof frames / sizeof frames[0]; ++k) {
    const Frame& f = frames[k];
    ModelState got, want;
    SetUpView(got, f);
    got.scenery.kept = std::move(kept);
    SetUpView(want, f);
    got.cam.Xpic = want.cam.Xpic = 11;
    got.cam.Ypic = want.cam.Ypic = 13;
    Surface gotPicture, wantPicture;
    gotPicture.resize(f.width, f.height);
    wantPicture.resize(f.width, f.height);
    from[k] = DrawBlankScenery3D(got, gotPicture, f.horizon, f.ground, f.pool);
    kept = std::move(got.scenery.kept);
    Raster gr(wantPicture);
    if (f.horizon) DrawGorizont(want, gr, true);
    if (f.ground) DrawZemlya(want, gr);
    if (f.pool) DrawBassein3D(want, gr);
    const std::string what = std::string(f.what) + ", frame " + std::to_string(k);
    ASSERT_EQ(gotPicture.pixels, wantPicture.pixels) << what;
    EXPECT_EQ(got.cam.Zbuf, want.cam.Zbuf) << what;
    EXPECT_EQ(got.cam.Xpic, want.cam.Xpic) << what;
    EXPECT_EQ(got.cam.Ypic, want.cam.Ypic) << what;
    EXPECT_EQ(got.cam.FlagVisible, want.cam.FlagVisible) << what;
    EXPECT_EQ(got.cam.pictureHidden, want.cam.pictureHidden) << what;
    EXPECT_EQ(got.camera.CosUgolRot, want.camera.CosUgolRot) << what;
    EXPECT_EQ(want.cam.pictureHidden, f.what == behind.what) << what;
    const bool again = k >= 1 && frames[k - 1].what == f.what, thrice = again && k >= 2 && frames[k - 2].what == f.what;
    const SceneryFrom expected =
        thrice ? SceneryFrom::CopiedBack : (again ? SceneryFrom::DrawnAndKept : SceneryFrom::Drawn);
    EXPECT_EQ(static_cast<int>(from[k]), static_cast<int>(expected)) << what;
    copied += from[k] == SceneryFrom::CopiedBack;
  }
  EXPECT_EQ(copied, 10);
}

TEST(SceneryLayer, RecordedDrawingReplaysToThePixelsDrawnDirectly) {
  // Lines of every pen, polygons with and without outline, a band and a flood fill: drawn
  // directly, and recorded then replayed onto a copy of the same picture.
  Surface direct, replayed;
  direct.resize(50, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) direct.row(y)[x] = static_cast<std::uint32_t>((x * 7 + y * 3) % 5 == 0 ? 0x00FF00 : 0);
  replayed = direct;
  auto draw = [](Raster& r) {
    r.penColor = 0x112233;
    r.penWidth = 2;
    r.moveTo(-5, 3);
    r.lineTo(60, 30);
    r.penWidth = 1;
    r.lineTo(10, -4);
    r.penStyle = kPenInvisible;
    r.lineTo(20, 20);
    r.fillColor = 0x445566;
    r.polygon({{5, 5}, {30, 8}, {12, 33}});
    r.penStyle = kPenSolid;
    r.penWidth = 3;
    r.polygon({{35, 2}, {48, 20}, {33, 38}, {40, 20}});
    r.fillColor = 0x000077;
    r.floodFill(2, 38, 0x00FF00);
    r.fillRowBand(45, 1, 0x112233);
    r.moveTo(7, 9);
  };
  Raster a(direct), b(replayed);
  draw(a);
  std::vector<std::int64_t> tape;
  b.record(&tape);
  draw(b);
  b.record(nullptr);
  EXPECT_EQ(b.currentX(), 7) << "recording moves the current point as drawing does";
  EXPECT_NE(replayed.pixels, direct.pixels) << "nothing is drawn while recording";
  b.moveTo(1, 2);
  b.penColor = 0xABCDEF;
  b.replay(tape);
  EXPECT_EQ(replayed.pixels, direct.pixels);
  EXPECT_EQ(b.currentX(), 1) << "replaying keeps the raster's own point and pen";
  EXPECT_EQ(b.penColor, 0xABCDEFu);
}

}  // namespace
}  // namespace quillon
