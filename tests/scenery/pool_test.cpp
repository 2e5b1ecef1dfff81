// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/pool.h"

#include <gtest/gtest.h>

#include "model/records_ops.h"
#include "render/camera.h"
#include "render/raster.h"

namespace quillon {
namespace {

ModelState View(bool perspective) {
  ModelState m;
  InitProject(m);
  ApplyPoolPreset(m, 0);
  m.camera.GraphWidth = 600;
  m.camera.GraphHeight = 400;
  m.cam.perspective = perspective;
  AimAtCentre(m);
  ChooseElevation(m);
  DeriveCamera(m);
  RenewZbuf(m);
  return m;
}

TEST(Pool, CornersOfTheSquareAndItsSqueezedRectangle) {
  ModelState m = View(true);
  m.pool.RadBas = 400;
  struct Case {
    int type;
    Long dx[4], dy[4];
  } cases[] = {
      // rotBas -50 puts the corners at 45, 135, 225 and 315 degrees (a step of 1.57)
      // (6.28, not 2 pi: the corners drift by a fraction of a centimetre, enough for one unit)
      {2, {283, 283, -283, -283}, {-283, 283, 283, -282}},
      {8, {283, 283, -283, -283}, {-141, 141, 142, -141}},
  };
  for (const Case& c : cases) {
    ApplyPoolPreset(m, c.type);
    EXPECT_EQ(PoolCorners(m), 4);
    for (int k = 0; k < 4; ++k) {
      Long dx, dy;
      PoolCorner(m, k, dx, dy);
      EXPECT_EQ(dx, c.dx[k]) << "type " << c.type << " corner " << k;
      EXPECT_EQ(dy, c.dy[k]) << "type " << c.type << " corner " << k;
    }
    // Sides parallel to the axes: corners 0 and 1 share their X, corners 1 and 2 their Y.
    Long x0, y0, x1, y1, x2, y2;
    PoolCorner(m, 0, x0, y0);
    PoolCorner(m, 1, x1, y1);
    PoolCorner(m, 2, x2, y2);
    EXPECT_EQ(x0, x1);
    EXPECT_NEAR(y1, y2, 1);
  }
}

TEST(Pool, CornerCountFromAFileIsBounded) {
  ModelState m = View(true);
  for (Long n : {Long{0}, Long{-5}, Long{2}, Long{100000}}) {
    m.pool.Nuglov = n;
    const int c = PoolCorners(m);
    EXPECT_GE(c, 3);
    EXPECT_LE(c, 80);
  }
}

TEST(Pool, ThreeDViewPaintsWaterOverTheWalls) {
  ModelState m = View(true);
  Surface s;
  s.resize(600, 400);
  Raster gr(s);
  DrawBassein3D(m, gr);
  const std::uint32_t water = RGB(0, 0, 128), rim = RGB(200, 200, 200);
  EXPECT_EQ(s.row(280)[300], water) << "the mirror centre";
  // The near wall is seen below the water surface at the middle column, in a shade of grey.
  PointInGraph(m, 0, -400, 0);
  const Long bottom = m.cam.Ypic;
  PointInGraph(m, 0, -400, 30);
  const Long top = m.cam.Ypic;
  ASSERT_GT(bottom, top + 2);
  const std::uint32_t wall = s.row((top + bottom) / 2 + 1)[300];
  EXPECT_EQ(wall & 255, (wall >> 8) & 255);
  EXPECT_GT(wall & 255, 0u);
  EXPECT_LE(wall & 255, 96u);
  int rims = 0;
  for (int y = 0; y < 400; ++y) rims += s.row(y)[300] == rim;
  EXPECT_GE(rims, 4) << "the rim crosses the middle column near and far, 2 pixels wide";
  EXPECT_EQ(gr.penWidth, 1) << "the caller's pen is kept";
  EXPECT_EQ(gr.penColor, 0x0000FFu);
}

TEST(Pool, MirrorOnTheGroundLeavesOnlyTheSurface) {
  ModelState m = View(true);
  m.pool.SmZscr = 0;
  AimAtCentre(m);
  ChooseElevation(m);
  DeriveCamera(m);
  Surface s;
  s.resize(600, 400);
  Raster gr(s);
  DrawBassein3D(m, gr);
  for (const std::uint32_t px : s.pixels) {
    const std::uint32_t r = px & 255, g = (px >> 8) & 255, b = px >> 16;
    const bool greyWall = px != 0 && r == g && g == b && r <= 96;
    EXPECT_FALSE(greyWall) << "no wall of any height is left";
    if (greyWall) break;
  }
}

TEST(Pool, PlanFillsTheOutlineAroundTheMirror) {
  ModelState m = View(false);
  Surface s;
  s.resize(600, 400);
  Raster gr(s);
  DrawBasseinPlan(m, gr);
  EXPECT_EQ(s.row(200)[300], static_cast<std::uint32_t>(RGB(33, 104, 112)));
  // The pool radius spans 2400 of 5000 units of the height: 192 pixels.
  EXPECT_EQ(s.row(200)[300 + 185], static_cast<std::uint32_t>(RGB(33, 104, 112)));
  EXPECT_EQ(s.row(200)[300 + 192], static_cast<std::uint32_t>(RGB(255, 96, 96)));
  EXPECT_EQ(s.row(200)[300 + 196], 0u);
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// The 3D pool drawn the plain way: every wall projects its four corners, then the water its
// own, one after another.
void ReferenceBassein3D(ModelState& m, Raster& gr) {
  const int n = PoolCorners(m);
  auto corner = [&](int c, Long z) {
    Long dx, dy;
    PoolCorner(m, c, dx, dy);
    PointInGraph(m, m.pool.SmXscr + dx, m.pool.SmYscr + dy, z);
    return PointI{static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic)};
  };
  gr.penStyle = kPenInvisible;
  gr.fillStyle = kFillSolid;
  for (int c = 0; c < n; ++c) {
    std::vector<PointI> wall{corner(c, m.pool.SmZscr), corner(c + 1, m.pool.SmZscr), corner(c + 1, 0), corner(c, 0)};
    const int g = static_cast<int>(CLng(96.0 * (c + 1) / n));
    gr.fillColor = static_cast<std::uint32_t>(RGB(g, g, g));
    gr.polygon(wall);
  }
  std::vector<PointI> water;
  for (int c = 0; c < n; ++c) water.push_back(corner(c, m.pool.SmZscr));
  gr.penStyle = kPenSolid;
  gr.penWidth = 2;
  gr.penColor = static_cast<std::uint32_t>(RGB(200, 200, 200));
  gr.fillColor = static_cast<std::uint32_t>(RGB(0, 0, 128));
  gr.polygon(water);
}

TEST(Pool, CornersProjectedOnceDrawAndMarkAsEveryWallProjectingItsOwn) {
  // The picture, the depth marks and what the projection is left with, for pools of every kind
  // seen from the start-up camera, from a turned scene and from a camera standing in the pool
  // (corners behind it, which take the pixel of the point projected before them).
  struct Case {
    int type;
    Long cameraY, cameraH, elevation;
    bool turned, someBehind;
  } cases[] = {
      {0, 0, 0, 0, false, false}, {2, 0, 0, 0, true, false},       {5, 0, 0, 0, false, false},
      {7, 0, 0, 0, true, false},  {0, -100, 200, 10, false, true}, {4, 50, 150, 5, true, true},
  };
  for (const Case& c : cases) {
    auto setUp = [&c](ModelState& v) {
      ApplyPoolPreset(v, c.type);
      if (c.cameraY != 0) {
        v.camera.KameraInCentr = 0;
        v.camera.KameraY = c.cameraY;
        v.camera.KameraH = c.cameraH;
        v.camera.threeD = c.elevation;
        ChooseElevation(v);
        DeriveCamera(v);
      }
      if (c.turned) {
        v.camera.CosUgolRot = 0.6f;
        v.camera.SinUgolRot = 0.8f;
      }
      v.cam.Xpic = 17;
      v.cam.Ypic = 23;
    };
    ModelState m = View(true), want = View(true);
    setUp(m);
    setUp(want);
    Surface got, wantPicture;
    got.resize(600, 400);
    wantPicture.resize(600, 400);
    Raster gr(got), wantGr(wantPicture);
    DrawBassein3D(m, gr);
    ReferenceBassein3D(want, wantGr);
    const std::string what = "type " + std::to_string(c.type) + " camera " + std::to_string(c.cameraY);
    EXPECT_EQ(want.cam.pictureHidden, c.someBehind) << what;
    EXPECT_EQ(got.pixels, wantPicture.pixels) << what;
    EXPECT_EQ(m.cam.Zbuf, want.cam.Zbuf) << what;
    EXPECT_EQ(m.cam.Xpic, want.cam.Xpic) << what;
    EXPECT_EQ(m.cam.Ypic, want.cam.Ypic) << what;
    EXPECT_EQ(m.cam.FlagVisible, want.cam.FlagVisible) << what;
    EXPECT_EQ(m.cam.pictureHidden, want.cam.pictureHidden) << what;
  }
}

}  // namespace
}  // namespace quillon
