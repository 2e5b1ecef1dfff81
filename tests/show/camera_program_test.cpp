// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "../support/started_program.h"
#include "platform/headless.h"
#include "show/camera_program.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

struct CameraProgram : test::StartedProgram {
  CameraProgramWindow& w = f.frmProgrKam;
  void at(Long frame) {
    m.playback.KadrPos = frame;
    Kamera(m, w.tickPanel);
  }
};

}  // namespace

// The camera scene of a frame and the camera it gives, on the default camera program (every
// scene 100 frames, base distance and height 2000 cm) and on scenes of the worked examples.
TEST(Kamera, FramesOfTheCameraProgram) {
  struct Case {
    const char* what;
    Long ARot, TRot, SmRot, AH, SmH, AY;  // camera scene 0's values (cm where metres)
    Long frame;
    Long scene, inScene;
    Long KameraY, KameraH;
    double rot;
  } cases[] = {
      {"defaults, frame 0", 0, 100, 0, 0, 2000, 0, 0, 0, 0, -2000, 2000, 0},
      {"defaults, frame 250", 0, 100, 0, 0, 2000, 0, 250, 2, 50, -2000, 2000, 0},
      {"start at 25 % of a turn", 0, 100, 25, 0, 2000, 0, 0, 0, 0, -2000, 2000, 6.28318 / 100 * 25},
      {"a turn per 100 frames, frame 25", 1, 100, 0, 0, 2000, 0, 25, 0, 25, -2000, 2000, 2 * 3.14159 / 100 * 25},
      {"the turn backwards", -1, 100, 0, 0, 2000, 0, 25, 0, 25, -2000, 2000, -2 * 3.14159 / 100 * 25},
      {"a turn per 100 frames, frame 99", 1, 100, 0, 0, 2000, 0, 99, 0, 99, -2000, 2000, 2 * 3.14159 / 100 * 99},
      {"height swing top, frame 25", 0, 100, 0, 3000, 2000, 0, 25, 0, 25, -2000, 5000, 0},
      // Clipped at 0, then the camera panel's aim keeps the camera at the water mirror (30 cm).
      {"height swing clips, frame 75", 0, 100, 0, 3000, 2000, 0, 75, 0, 75, -2000, 30, 0},
      {"distance swing, frame 25", 0, 100, 0, 0, 2000, 1000, 25, 0, 25, -3000, 2000, 0},
      {"distance swing, frame 75", 0, 100, 0, 0, 2000, 1000, 75, 0, 75, -1000, 2000, 0},
  };
  for (const Case& c : cases) {
    CameraProgram p;
    ModelState& m = p.m;
    m.stores.ScenKam(0, kam::ARotKam) = c.ARot;
    m.stores.ScenKam(0, kam::TRotKam) = c.TRot;
    m.stores.ScenKam(0, kam::SmRotKam) = c.SmRot;
    m.stores.ScenKam(0, kam::AHKam) = c.AH;
    m.stores.ScenKam(0, kam::SmHKam) = c.SmH;
    m.stores.ScenKam(0, kam::AYKam) = c.AY;
    VarProgKam(m);
    p.at(c.frame);
    EXPECT_EQ(m.playback.CtScenKam, c.scene) << c.what;
    EXPECT_EQ(p.w.hsbCtScenKam.Value(), c.scene) << c.what;
    EXPECT_EQ(m.playback.CtLengthKam, c.inScene) << c.what;
    EXPECT_EQ(m.camera.KameraY, c.KameraY) << c.what;
    EXPECT_EQ(m.camera.KameraH, c.KameraH) << c.what;
    EXPECT_FLOAT_EQ(m.camera.UgolRotKam, static_cast<float>(c.rot)) << c.what;
    EXPECT_FLOAT_EQ(m.camera.CosUgolRot, static_cast<float>(std::cos(static_cast<float>(c.rot)))) << c.what;
    EXPECT_FLOAT_EQ(m.camera.SinUgolRot, static_cast<float>(std::sin(static_cast<float>(c.rot)))) << c.what;
    EXPECT_EQ(p.w.Label16.Caption(), std::to_string(c.scene * 100)) << c.what;
    EXPECT_EQ(p.w.Label17.Caption(), std::to_string(c.scene * 100 + 99)) << c.what;
  }
}

// A full turn of 100 frames with the constants 3.14159 and 6.28318 stops just short of 2 pi.
TEST(Kamera, AFullTurnFallsJustShortOfTwoPi) {
  CameraProgram p;
  p.m.stores.ScenKam(0, kam::ARotKam) = 1;
  p.m.stores.ScenKam(0, kam::LengthKam) = 200;
  VarProgKam(p.m);
  p.at(100);
  EXPECT_LT(p.m.camera.UgolRotKam, 2 * M_PI);
  EXPECT_GT(p.m.camera.UgolRotKam, 2 * M_PI - 1e-4);
}

// Crossing into the next camera scene reloads its values into the variables and the editor.
TEST(Kamera, TheNextCameraSceneIsLoaded) {
  CameraProgram p;
  p.m.stores.ScenKam(1, kam::SmHKam) = 3500;
  p.m.stores.ScenKam(1, kam::LengthKam) = 50;
  p.at(120);
  EXPECT_EQ(p.m.playback.CtScenKam, 1);
  EXPECT_EQ(p.m.playback.SmHKam, 3500);
  EXPECT_EQ(p.m.camera.KameraH, 3500);
  EXPECT_EQ(p.w.hsbSmHKam.Value(), 35);
  EXPECT_EQ(p.w.Label15.Caption(), "1");
  EXPECT_EQ(p.w.Label17.Caption(), "149");
}

// Beyond the end of camera scene 99 the camera stays as it was; a track's frame is followed.
TEST(Kamera, BeyondTheProgramAndWithATrack) {
  CameraProgram p;
  p.m.camera.KameraY = -1234;
  p.m.camera.KameraH = 777;
  p.at(10000);  // 100 scenes of 100 frames end at 9999
  EXPECT_EQ(p.m.camera.KameraY, -1234);
  EXPECT_EQ(p.m.camera.KameraH, 777);
  EXPECT_EQ(p.m.playback.CtScenKam, 0);
  p.m.audio.FlagOpenWave = True;
  p.m.audio.PositionWaveFrame = 305;
  p.at(0);
  EXPECT_EQ(p.m.playback.CtScenKam, 3);
  EXPECT_EQ(p.m.playback.CtLengthKam, 5);
}

// Periods of 0 can only come from a file: no motion instead of a division by zero.
TEST(Kamera, AZeroPeriodFromAFileGivesNoMotion) {
  CameraProgram p;
  p.m.stores.ScenKam(0, kam::TRotKam) = 0;
  p.m.stores.ScenKam(0, kam::TYKam) = 0;
  p.m.stores.ScenKam(0, kam::THKam) = 0;
  p.m.stores.ScenKam(0, kam::ARotKam) = 1;
  p.m.stores.ScenKam(0, kam::AHKam) = 500;
  VarProgKam(p.m);
  p.at(30);
  EXPECT_EQ(p.m.camera.UgolRotKam, 0);
  EXPECT_EQ(p.m.camera.KameraH, 2000);
  EXPECT_EQ(p.m.camera.KameraY, -2000);
}

// "Запись" stores the shown values, metres as centimetres; the editor shows stored centimetres
// as rounded metres.
TEST(CameraEditor, WriteStoresMetresAsCentimetres) {
  CameraProgram p;
  p.w.hsbCtScenKam.setValue(4);
  p.w.hsbSmYKam.setValue(35);
  p.w.hsbAHKam.setValue(7);
  p.w.hsbTRotKam.setValue(250);
  EXPECT_EQ(p.m.stores.ScenKam(4, kam::SmYKam), 2000) << "nothing stored before Запись";
  p.w.Command1.Click();
  EXPECT_EQ(p.m.stores.ScenKam(4, kam::SmYKam), 3500);
  EXPECT_EQ(p.m.stores.ScenKam(4, kam::AHKam), 700);
  EXPECT_EQ(p.m.stores.ScenKam(4, kam::TRotKam), 250);
  EXPECT_EQ(p.m.playback.SmYKam, 3500);
  EXPECT_EQ(p.w.Label2.Caption(), "35");
  p.m.stores.ScenKam(5, kam::SmHKam) = 1250;  // 12.5 m: halves to even
  p.m.stores.ScenKam(5, kam::AYKam) = 1350;
  p.w.hsbCtScenKam.setValue(5);
  EXPECT_EQ(p.w.hsbSmHKam.Value(), 12);
  EXPECT_EQ(p.w.hsbAYKam.Value(), 14);
  EXPECT_EQ(p.w.Label16.Caption(), "500");
  EXPECT_EQ(p.w.Label17.Caption(), "599");
}

// The red button ends the shown camera scene at the current frame.
TEST(CameraEditor, EndTheSceneAtTheCurrentFrame) {
  struct Case {
    int scene;
    Long frame;
    Long stored;  // length of the scene afterwards
    const char* first;
    const char* last;
  } cases[] = {
      {1, 250, 149, "101", "249"},  // scene 0 of 100 frames
      {0, 60, 60, "0", "59"},
      {2, 150, 100, "0", "299"},    // the frame lies before the scene: nothing changes
  };
  for (const Case& c : cases) {
    CameraProgram p;
    p.w.hsbCtScenKam.setValue(c.scene);
    p.m.playback.KadrPos = c.frame;
    p.w.Command2.Click();
    EXPECT_EQ(p.m.stores.ScenKam(c.scene, kam::LengthKam), c.stored) << c.scene << " at " << c.frame;
    EXPECT_EQ(p.w.hsbLengthKam.Value(), c.stored);
    if (c.stored != 100) {
      EXPECT_EQ(p.w.Label16.Caption(), c.first);
      EXPECT_EQ(p.w.Label17.Caption(), c.last);
      EXPECT_EQ(p.m.playback.LengthKam, c.stored);
    }
  }
}
