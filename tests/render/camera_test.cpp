// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/camera.h"

#include <gtest/gtest.h>

#include "model/records_ops.h"

namespace quillon {
namespace {

// The start-up camera on a 600 x 400 picture, aimed at the centre.
ModelState StartCamera(int w = 600, int h = 400) {
  ModelState m;
  InitProject(m);
  m.camera.GraphWidth = w;
  m.camera.GraphHeight = h;
  AimAtCentre(m);
  ChooseElevation(m);
  DeriveCamera(m);
  EXPECT_TRUE(RenewZbuf(m));
  return m;
}

TEST(Camera, StartUpValuesOnA600By400Picture) {
  ModelState m = StartCamera();
  EXPECT_NEAR(m.camera.alphaH, 13.2246, 1e-4);
  EXPECT_FLOAT_EQ(m.cam.Naklon, m.camera.alphaH);
  EXPECT_NEAR(m.camera.t, 0.22866, 1e-5);
  EXPECT_EQ(m.camera.KameraOrt, -2061);
  EXPECT_EQ(m.camera.PosXpic, 0);
  EXPECT_EQ(m.camera.PosYpic, -80);
}

TEST(Camera, WorkedPointsOfTheStartView) {
  ModelState m = StartCamera();
  struct Case {
    Long x, y, z, X, Y;
  } cases[] = {
      {0, 0, 30, 300, 280},  // the mirror centre: middle column, 20 % below the middle row
      {0, 0, 530, 300, 79},
  };
  for (const Case& c : cases) {
    Long X = -1, Y = -1;
    PointInGraph(m, c.x, c.y, c.z, X, Y);
    EXPECT_EQ(X, c.X);
    EXPECT_EQ(Y, c.Y);
    EXPECT_EQ(m.cam.FlagVisible, True);
  }
  PointInGraph(m, 0, 0, 30);
  EXPECT_EQ(m.cam.Xpic, 300);
  EXPECT_EQ(m.cam.Ypic, 280);
}

TEST(Camera, ManualElevationAndShiftMoveThePicture) {
  ModelState m = StartCamera();
  m.camera.KameraInCentr = 0;
  m.camera.threeD = 0;
  m.camera.PosX = 10;
  ChooseElevation(m);
  DeriveCamera(m);
  EXPECT_EQ(m.camera.t, 0.0f);
  EXPECT_EQ(m.camera.KameraOrt, m.camera.KameraY) << "a level camera's depth origin is its own Y";
  EXPECT_EQ(m.camera.PosXpic, 60);
  Long X = 0, Y = 0;
  // Level camera at height 500: a point at eye height lands on the middle row moved by PosY.
  PointInGraph(m, 0, 0, 500, X, Y);
  EXPECT_EQ(X, 360);
  EXPECT_EQ(Y, 280);
}

TEST(Camera, PointsAtOrBehindTheCameraPlaneHideThePictureAndChangeNothing) {
  ModelState m = StartCamera();
  // Level camera at Y -2000: a point at y = -1999 has D = 1 and is still projected.
  m.camera.KameraInCentr = 0;
  ChooseElevation(m);
  DeriveCamera(m);
  Long X = 5, Y = 6;
  PointInGraph(m, 0, -1999, 500, X, Y);
  EXPECT_FALSE(m.cam.pictureHidden);
  EXPECT_EQ(X, 300);
  ASSERT_TRUE(RenewZbuf(m));
  X = 5;
  Y = 6;
  m.cam.FlagVisible = True;
  for (Long y : {-2000, -2500}) {
    PointInGraph(m, 0, y, 500, X, Y);
    EXPECT_EQ(X, 5);
    EXPECT_EQ(Y, 6);
    EXPECT_EQ(m.cam.FlagVisible, True);
    EXPECT_TRUE(m.cam.pictureHidden);
  }
  for (Long k : m.cam.Zbuf) ASSERT_EQ(k, 0);
}

TEST(Camera, EdgesAndFarPointsAreNeverVisible) {
  ModelState m = StartCamera();
  m.cam.perspective = false;
  m.pool.RadBas = 400;
  // Plan: one picture unit is 400 cm / 2400 x 5000 / 400 px; build points on the border rows.
  struct Case {
    Long x, y;
    bool visible;
  } cases[] = {
      {0, 0, true},
      {0, 1000000, false},  // clamped far away
      {-3600000, 0, false},
  };
  for (const Case& c : cases) {
    Long X = 0, Y = 0;
    PointInGraph(m, c.x, c.y, 0, X, Y);
    EXPECT_EQ(m.cam.FlagVisible, c.visible ? True : False) << c.x << "," << c.y;
    EXPECT_GE(X, -32000);
    EXPECT_LE(X, 32000);
    EXPECT_GE(Y, -32000);
    EXPECT_LE(Y, 32000);
  }
  // The outermost rows and columns, reached through the plan projection of the picture corners.
  m.camera.GraphWidth = 5;
  m.camera.GraphHeight = 5;
  ASSERT_TRUE(RenewZbuf(m));
  int visible = 0;
  for (Long x = -2000; x <= 2000; x += 10)
    for (Long y = -2000; y <= 2000; y += 10) {
      Long X = 0, Y = 0;
      PointInGraph(m, x, y, 0, X, Y);
      if (m.cam.FlagVisible == True) {
        ++visible;
        EXPECT_TRUE(X >= 1 && X <= 3 && Y >= 1 && Y <= 3) << X << "," << Y;
      }
    }
  EXPECT_EQ(visible, 9) << "each inner pixel passes once, the first time";
}

TEST(Camera, TheNearerPointWinsWhicheverComesFirst) {
  ModelState m = StartCamera();
  m.cam.perspective = false;  // the plan key is the model y itself; +-1 cm stays on one pixel
  struct Case {
    Long first, second;
    Boolean firstVisible, secondVisible;
  } cases[] = {
      {-1, 1, True, False},  // nearer first: the farther fails
      {1, -1, True, True},   // farther first: the nearer passes and paints over it
      {1, 1, True, False},   // equal keys: only the first
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(RenewZbuf(m));
    Long X = 0, Y = 0, X2 = 0, Y2 = 0;
    PointInGraph(m, 0, c.first, 0, X, Y);
    const Boolean a = m.cam.FlagVisible;
    PointInGraph(m, 0, c.second, 0, X2, Y2);
    ASSERT_EQ(X, X2);
    ASSERT_EQ(Y, Y2) << "both points on one pixel";
    EXPECT_EQ(a, c.firstVisible) << c.first << " then " << c.second;
    EXPECT_EQ(m.cam.FlagVisible, c.secondVisible) << c.first << " then " << c.second;
  }
  // Perspective, level camera: a point a million centimetres ahead has key 0 and never passes,
  // so the cell stays free for a nearer point on its pixel.
  m.cam.perspective = true;
  m.camera.KameraInCentr = 0;
  ChooseElevation(m);
  DeriveCamera(m);
  ASSERT_TRUE(RenewZbuf(m));
  Long X = 0, Y = 0, X2 = 0, Y2 = 0;
  PointInGraph(m, 0, 1000000, 500, X, Y);
  EXPECT_EQ(m.cam.FlagVisible, False);
  PointInGraph(m, 0, 999000, 500, X2, Y2);
  ASSERT_EQ(X, X2);
  ASSERT_EQ(Y, Y2);
  EXPECT_EQ(m.cam.FlagVisible, True);
}

TEST(Camera, PlanIgnoresTheCameraAndScalesWithThePool) {
  ModelState m = StartCamera();
  m.cam.perspective = false;
  Long X = 0, Y = 0;
  PointInGraph(m, 400, 0, 0, X, Y);
  EXPECT_EQ(X, 300 + 192);  // 2400 of 5000 units of 400 rows
  EXPECT_EQ(Y, 200);
  m.camera.size = 300;
  m.camera.PosX = 50;
  m.camera.PosY = 50;
  m.camera.threeD = 80;
  m.camera.KameraInCentr = 0;
  ChooseElevation(m);
  DeriveCamera(m);
  PointInGraph(m, 400, 0, 0, X, Y);
  EXPECT_EQ(X, 492);
  EXPECT_EQ(Y, 200);
  m.pool.RadBas = 800;
  PointInGraph(m, 400, -400, 0, X, Y);
  EXPECT_EQ(X, 300 + 96);
  EXPECT_EQ(Y, 200 + 96);
  m.pool.SmXscr = 400;
  PointInGraph(m, 400, 0, 0, X, Y);
  EXPECT_EQ(X, 300) << "the plan is centred on the mirror";
  m.pool.RadBas = 0;  // a pool of no size from a file: no division by zero
  PointInGraph(m, 401, 0, 0, X, Y);
  EXPECT_EQ(X, 300 + 192);
}

TEST(Camera, AimingAtTheCentreFromYZeroMovesTheCameraOffIt) {
  ModelState m = StartCamera();
  m.camera.KameraY = 0;
  AimAtCentre(m);
  EXPECT_EQ(m.camera.KameraY, -1);
  EXPECT_EQ(m.camera.KameraInCentr, 1);
  EXPECT_NEAR(m.camera.alphaH, 89.878, 1e-3);  // atan(470) in degrees with 3.14159
}

TEST(Camera, SceneRotationTurnsPointsAboutTheVerticalAxis) {
  ModelState m = StartCamera();
  m.camera.CosUgolRot = 0;
  m.camera.SinUgolRot = 1;  // a quarter turn: (x, y) -> (-y, x)
  Long X = 0, Y = 0, Xr = 0, Yr = 0;
  PointInGraph(m, 0, -300, 30, X, Y);
  m.camera.CosUgolRot = 1;
  m.camera.SinUgolRot = 0;
  PointInGraph(m, 300, 0, 30, Xr, Yr);
  EXPECT_EQ(X, Xr);
  EXPECT_EQ(Y, Yr);
}

TEST(Camera, MissingDepthBufferTestsNothingAndWritesNothing) {
  ModelState m = StartCamera();
  m.camera.GraphWidth = 2000000000;  // a buffer that cannot be had is reported, never half made
  m.camera.GraphHeight = 2000000000;
  EXPECT_FALSE(RenewZbuf(m));
  EXPECT_TRUE(m.cam.Zbuf.empty());
  m.camera.GraphWidth = 600;
  m.camera.GraphHeight = 400;
  FreeZbuf(m);
  Long X = 0, Y = 0;
  PointInGraph(m, 0, 0, 30, X, Y);
  EXPECT_EQ(m.cam.FlagVisible, True);
  PointInGraph(m, 0, 0, 30, X, Y);
  EXPECT_EQ(m.cam.FlagVisible, True);
  // A picture resized since the buffer was made is not indexed with the new width.
  ASSERT_TRUE(RenewZbuf(m));
  m.camera.GraphWidth = 900;
  PointInGraph(m, 0, 0, 30, X, Y);
  EXPECT_EQ(m.cam.FlagVisible, True);
  for (Long k : m.cam.Zbuf) ASSERT_EQ(k, 0);
}

TEST(Camera, DepthBufferIsKeptAndClearedWhileThePictureKeepsItsSize) {
  ModelState m = StartCamera();
  const Long* before = m.cam.Zbuf.data();
  Long X = 0, Y = 0;
  PointInGraph(m, 0, 0, 30, X, Y);
  ASSERT_EQ(m.cam.FlagVisible, True);
  ASSERT_TRUE(RenewZbuf(m));
  EXPECT_EQ(m.cam.Zbuf.data(), before);  // no new allocation a frame
  for (Long k : m.cam.Zbuf) ASSERT_EQ(k, 0);
  PointInGraph(m, 0, 0, 30, X, Y);
  EXPECT_EQ(m.cam.FlagVisible, True);  // the point of the last frame does not hide this one
  // A new size gets a buffer of that size.
  m.camera.GraphWidth = 300;
  ASSERT_TRUE(RenewZbuf(m));
  EXPECT_EQ(m.cam.Zbuf.size(), 300u * 400u);
  EXPECT_EQ(m.cam.zbufWidth, 300);
}

}  // namespace
}  // namespace quillon
