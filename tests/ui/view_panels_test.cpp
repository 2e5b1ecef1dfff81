// SPDX-License-Identifier: GPL-3.0-or-later
// The camera, pool and background panels driven as a user drives them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless.h"
#include "render/camera.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"
#include "ui/view_scenery.h"
#include "support/started_program.h"

namespace quillon {
namespace {

// The 600 by 400 picture matters: offsets in percent are turned into pixels with it, so -20
// vertically is -80 and -25 horizontally is -150.
struct Panels : test::StartedProgram {
  ViewPanelWindow& v = f.frmView;
  PoolWindow& p = f.frmPosition;
  Panels() : StartedProgram(600, 400) {}
};

// The camera starts at Y -2000 and height 500, with the mirror at 30. The aim is atan(470 / 2000)
// = 13.22 degrees, and the distance sqrt(2000² + 500²) = 2061.55 is cut to 2061, with the sign of
// Y. Distance labels show the value divided by 100.
TEST(ViewPanel, StartUpShowsTheAimedCamera) {
  Panels t;
  EXPECT_EQ(t.v.Caption(), "  3D Вид ");
  EXPECT_EQ(t.v.Check2.Value(), 1);
  // While the camera is aimed its angle is computed, so the slider for setting it by hand is
  // locked.
  EXPECT_FALSE(t.v.hsb3D.Enabled());
  EXPECT_EQ(t.v.Label17.Caption(), "13.22");
  EXPECT_EQ(t.v.Label13.Caption(), "20");
  EXPECT_EQ(t.v.Label14.Caption(), "5");
  EXPECT_EQ(t.v.Label16.Caption(), "100");
  EXPECT_EQ(t.v.Label3.Caption(), "-20");
  EXPECT_EQ(t.m.camera.KameraOrt, -2061);
  EXPECT_EQ(t.m.camera.PosYpic, -80);
}

// The aim is the height above the mirror over the distance. Raising the camera to 1030 leaves 1000
// above the mirror at 30, and atan(1000 / 3000) is 18.43 degrees.
TEST(ViewPanel, SlidersMoveTheCameraAndTheAimFollows) {
  Panels t;
  t.v.hsbKameraY.setValue(-4000);
  EXPECT_EQ(t.m.camera.KameraY, -4000);
  EXPECT_EQ(t.v.Label13.Caption(), "40");
  EXPECT_NEAR(t.m.camera.alphaH, std::atan(470.0 / 4000) * 180 / 3.14159, 1e-4);
  t.v.hsbKameraY.drag(-3000);  // dragging follows at once too
  EXPECT_EQ(t.m.camera.KameraY, -3000);
  EXPECT_NEAR(t.m.camera.alphaH, std::atan(470.0 / 3000) * 180 / 3.14159, 1e-4);
  t.v.hsbKameraH.setValue(1030);
  EXPECT_EQ(t.m.camera.KameraH, 1030);
  EXPECT_EQ(t.v.Label14.Caption(), "10.3");
  EXPECT_NEAR(t.m.camera.alphaH, std::atan(1000.0 / 3000) * 180 / 3.14159, 1e-4);
  EXPECT_EQ(t.v.Label17.Caption(), "18.43");
  t.v.hsbSize.setValue(2550);
  EXPECT_EQ(t.m.camera.size, 2550);
  EXPECT_EQ(t.v.Label16.Caption(), "25.5");
  t.v.hsbPosX.setValue(-25);
  EXPECT_EQ(t.m.camera.PosX, -25);
  EXPECT_EQ(t.m.camera.PosXpic, -150);
  EXPECT_EQ(t.v.Label2.Caption(), "-25");
}

// The mirror is at 30, so a height of 10 is put back to 30. Camera and mirror are then level and
// the angle is exactly zero.
TEST(ViewPanel, CameraBelowTheMirrorSnapsBack) {
  Panels t;
  t.v.hsbKameraH.setValue(10);
  EXPECT_EQ(t.v.hsbKameraH.Value(), 30);
  EXPECT_EQ(t.m.camera.KameraH, 30);
  EXPECT_EQ(t.m.camera.alphaH, 0.0f);
}

TEST(ViewPanel, ManualElevationWhileNotAimed) {
  Panels t;
  t.v.Check2.setValue(0);
  EXPECT_EQ(t.m.camera.KameraInCentr, 0);
  EXPECT_TRUE(t.v.hsb3D.Enabled());
  t.v.hsb3D.setValue(30);
  EXPECT_EQ(t.m.camera.threeD, 30);
  EXPECT_EQ(t.m.cam.Naklon, 30.0f);
  EXPECT_EQ(t.v.Label17.Caption(), "30");
  // The program uses 3.14 for pi, which gives about 0.4998 and not 0.5. The expected value has to
  // use the same constant and the same narrowing to float, or this tight comparison fails.
  EXPECT_FLOAT_EQ(t.m.camera.t, static_cast<float>(std::sin(static_cast<float>(30 * 3.14 / 180))));
  EXPECT_EQ(t.f.frm1.vsb3D.Value(), 30);
  // Aiming again from Y = 0: the camera steps off it and the slider shows the computed angle.
  t.m.camera.KameraY = 0;
  t.v.Check2.setValue(1);
  EXPECT_EQ(t.m.camera.KameraY, -1);
  EXPECT_FALSE(t.v.hsb3D.Enabled());
  EXPECT_EQ(t.v.Label17.Caption(), "89.88");
}

// Switching the camera program on stores the hand-set camera in the project record, and switching
// it off reads it back. The rotation and its counter have to be cleared too, or the scene would
// stay turned.
TEST(ViewPanel, CameraProgramSwitchKeepsAndRestoresTheHandSetCamera) {
  Panels t;
  t.v.chkRotation.setValue(1);
  EXPECT_EQ(t.m.stores.ProjectRecord[prj::KameraY], -2000);
  // The camera program moves the camera and turns the scene.
  t.m.camera.KameraY = -7000;
  t.m.camera.KameraH = 3000;
  t.m.camera.SinUgolRot = 0.5f;
  t.m.camera.CosUgolRot = 0.8f;
  t.m.playback.SmRotKam = 40;
  t.v.chkRotation.setValue(0);
  EXPECT_EQ(t.m.camera.KameraY, -2000);
  EXPECT_EQ(t.m.camera.KameraH, 500);
  EXPECT_EQ(t.v.hsbKameraY.Value(), -2000);
  EXPECT_EQ(t.m.playback.SmRotKam, 0);
  EXPECT_EQ(t.m.camera.CosUgolRot, 1.0f);
  EXPECT_EQ(t.m.camera.SinUgolRot, 0.0f);
  EXPECT_EQ(t.m.camera.KameraOrt, -2061);
  // Command1 straightens the scene and returns to the record's camera as well.
  t.m.camera.SinUgolRot = 1;
  t.m.camera.CosUgolRot = 0;
  // The record now differs from the camera's -2000, so reaching -3000 proves that the button reads
  // the record.
  t.m.stores.ProjectRecord[prj::KameraY] = -3000;
  t.v.Command1.press();
  EXPECT_EQ(t.m.camera.KameraY, -3000);
  EXPECT_EQ(t.m.camera.CosUgolRot, 1.0f);
  EXPECT_EQ(t.m.camera.SinUgolRot, 0.0f);
}

// Enter is tried first to show that it leaves the panel open and that Esc is what closes it.
TEST(ViewPanel, EscHidesThePanels) {
  Panels t;
  for (Form* w : {static_cast<Form*>(&t.v), static_cast<Form*>(&t.p), static_cast<Form*>(&t.f.frmFon)}) {
    w->Show();
    w->keyPress(13);
    EXPECT_TRUE(w->Visible());
    w->keyPress(27);
    EXPECT_FALSE(w->Visible()) << w->name();
  }
}

// The radius label divides by 50, so 125 reads 2.5, and the three offsets divide by 100. The
// rotation and the number of corners are shown as they are.
TEST(PoolPanel, SlidersWriteThePoolAndItsLabels) {
  Panels t;
  EXPECT_EQ(t.p.Caption(), "  Чаша ");
  EXPECT_EQ(t.p.hsbRadBas.Value(), 400);
  EXPECT_EQ(t.p.Label4.Caption(), "8");
  EXPECT_FALSE(t.p.hsbNuglov.Visible());
  // The rows hold references into this one program, so the table has to be built after it and used
  // while it lives.
  struct Case {
    ScrollBar& bar;
    int value;
    Long& var;
    Label& label;
    const char* text;
  } cases[] = {
      {t.p.hsbRadBas, 125, t.m.pool.RadBas, t.p.Label4, "2.5"},      {t.p.hsbRotBas, -30, t.m.pool.rotBas, t.p.Label6, "-30"},
      {t.p.hsbNuglov, 7, t.m.pool.Nuglov, t.p.Label5, "7"},          {t.p.hsbXscr, -250, t.m.pool.SmXscr, t.p.lblXscrNum, "-2.5"},
      {t.p.hsbYscr, 1234, t.m.pool.SmYscr, t.p.lblYscrNum, "12.34"}, {t.p.hsbZscr, 60, t.m.pool.SmZscr, t.p.lblZscrNum, "0.6"},
  };
  for (Case& c : cases) {
    c.bar.setValue(c.value);
    EXPECT_EQ(c.var, c.value) << c.bar.name();
    EXPECT_EQ(c.label.Caption(), c.text) << c.bar.name();
  }
  // The last row left the mirror at 60, so the camera at 500 is 440 above it.
  EXPECT_NEAR(t.m.camera.alphaH, std::atan(440.0 / 2000) * 180 / 3.14159, 1e-4) << "the aim follows the mirror";
}

// The counterpart of lowering the camera too far: the control that was moved gives way. The mirror
// stops at the camera's height of 200 and the camera stays where it is.
TEST(PoolPanel, MirrorAboveTheCameraSnapsBack) {
  Panels t;
  t.v.hsbKameraH.setValue(200);
  t.p.hsbZscr.setValue(900);
  EXPECT_EQ(t.p.hsbZscr.Value(), 200);
  EXPECT_EQ(t.m.pool.SmZscr, 200);
  EXPECT_EQ(t.m.camera.alphaH, 0.0f);
}

// The rows share one program and their order matters: type 6 sets no rotation and shows the -50
// that type 2 left. The slider keeps its 30 throughout, so after a preset it no longer matches the
// model.
TEST(PoolPanel, TypeListAppliesThePresetsWithoutMovingTheRotationSlider) {
  Panels t;
  t.p.hsbRotBas.setValue(30);
  struct Case {
    int type;
    Long nuglov, rot;
    float k;
  } cases[] = {
      {2, 4, -50, 1.0f}, {6, 80, -50, 0.75f},  // the ellipse keeps the rotation it finds
      {1, 3, 25, 1.0f},  {9, 4, -50, 0.3f},   {0, 80, -50, 1.0f},
  };
  for (const Case& c : cases) {
    t.p.cboTypeBassein.setListIndex(c.type);
    EXPECT_EQ(t.m.pool.TypeBassein, c.type);
    EXPECT_EQ(t.m.pool.Nuglov, c.nuglov) << c.type;
    EXPECT_EQ(t.m.pool.rotBas, c.rot) << c.type;
    EXPECT_FLOAT_EQ(t.m.pool.kEllips, c.k) << c.type;
    EXPECT_EQ(t.p.hsbRotBas.Value(), 30);
  }
  EXPECT_EQ(t.p.cboTypeBassein.List(8), "8-Прямоугольник  1:0.5");
}

// Loaded values are passed to the panels through their controls, which write back to the model.
// Because the type comes last, its preset replaces the loaded rotation of 10 with -25.
TEST(PoolPanel, ProjectValuesReachThePanelsWithTheTypeLast) {
  Panels t;
  t.m.pool.SmXscr = 700;
  t.m.pool.RadBas = 900;
  t.m.pool.rotBas = 10;
  t.m.pool.TypeBassein = 3;
  t.m.camera.KameraY = -5000;
  SetInterfaceProject(t.f);
  EXPECT_EQ(t.p.hsbXscr.Value(), 700);
  EXPECT_EQ(t.p.lblXscrNum.Caption(), "7");
  EXPECT_EQ(t.p.Label4.Caption(), "18");
  EXPECT_EQ(t.p.cboTypeBassein.ListIndex(), 3);
  EXPECT_EQ(t.m.pool.rotBas, -25) << "the type's preset wins over the loaded rotation";
  EXPECT_EQ(t.m.pool.Nuglov, 5);
  EXPECT_EQ(t.v.hsbKameraY.Value(), -5000);
  EXPECT_NEAR(t.m.camera.alphaH, std::atan(470.0 / 5000) * 180 / 3.14159, 1e-4);
  // A pool of no size from a file reaches the slider's least size.
  t.m.pool.RadBas = 0;
  SetInterfaceProject(t.f);
  // The slider cannot go below 50, and that limit is written back over the loaded zero.
  EXPECT_EQ(t.m.pool.RadBas, 50);
}

TEST(ViewFrame, DepthBufferThatCannotBeHadIsReported) {
  Panels t;
  PrepareFrame(t.f);
  EXPECT_TRUE(t.hs.messages.shown.empty());
  // The sides multiply to 4 * 10^18 cells, far more than can be allocated. The ordinary frame
  // before it shows that the message comes from this size.
  t.m.camera.GraphWidth = 2000000000;
  t.m.camera.GraphHeight = 2000000000;
  PrepareFrame(t.f);
  ASSERT_EQ(t.hs.messages.shown.size(), 1u);
  EXPECT_EQ(t.hs.messages.shown[0], "Ошибка при открытии Z-буфера");
  DrawScenery(t.f);  // the frame goes on without a depth test
  EXPECT_TRUE(t.m.cam.Zbuf.empty());
}

// The list index is the mode number itself, so the order of the entries must not change.
TEST(BackgroundPanel, ListSetsTheModeAndShowsItAtStart) {
  Panels t;
  EXPECT_EQ(t.f.frmFon.cboFon.ListIndex(), 1);
  EXPECT_EQ(t.f.frmFon.cboFon.List(0), "0-Изображение");
  t.f.frmFon.cboFon.setListIndex(0);
  EXPECT_EQ(t.m.pool.Fon, 0);
  t.f.frmFon.cboFon.setListIndex(1);
  EXPECT_EQ(t.m.pool.Fon, 1);
}

}  // namespace
}  // namespace quillon
