// SPDX-License-Identifier: GPL-3.0-or-later
// Space plays and stops the show from whichever window has the keyboard: the track when one is
// open, else the program by beats; every other key still reaches the window's own handler.
#include <gtest/gtest.h>

#include <cstdio>

#include "../common/sound_fixture.h"
#include "../support/started_program.h"
#include "ui/fountain.h"
#include "ui/show_transport.h"

using namespace quillon;

TEST(SpaceKey, StartsAndStopsTheProgramFromAnyWindow) {
  test::StartedProgram p;
  Form* windows[] = {&p.f.frmMDI, &p.f.frmGraph, &p.f.frm1, &p.f.frmParam, &p.f.frmProgram, &p.f.frmDiagram};
  bool running = false;
  for (Form* w : windows) {
    EXPECT_EQ(w->keyPress(kSpaceKey), 0) << w->name() << " swallows the space";
    running = !running;
    EXPECT_EQ(p.m.playback.Pusk != False, running) << "after Space in " << w->name();
    EXPECT_EQ(p.f.frmProgram.optPuskProgr.Value(), running) << w->name();
  }
}

TEST(SpaceKey, PlaysAndPausesAnOpenTrackInsteadOfTheProgram) {
  test::StartedProgram p;
  const std::string path = test::WriteTone(test::TempPath("space.wav"), 3000);
  ASSERT_FALSE(path.empty());
  ASSERT_TRUE(p.f.frmParam.sound.OpenAudio(path));
  EXPECT_FALSE(p.f.frmProgram.optPuskProgr.Enabled());
  const bool expected[] = {true, false, true};
  Form* windows[] = {&p.f.frmGraph, &p.f.frmParam, &p.f.frmSwitchGroupe};
  for (int k = 0; k < 3; ++k) {
    windows[k]->keyPress(kSpaceKey);
    EXPECT_EQ(p.hs.sound.playing, expected[k]) << "press " << k;
    EXPECT_EQ(p.m.playback.Pusk, False) << "press " << k;
  }
  std::remove(path.c_str());
}

// The program cannot be started by Space while "Пуск" is disabled, and Esc still hides a window.
TEST(SpaceKey, LeavesOtherKeysAndADisabledStartAlone) {
  test::StartedProgram p;
  p.f.frmProgram.optPuskProgr.setEnabled(false);
  p.f.frmGraph.keyPress(kSpaceKey);
  EXPECT_EQ(p.m.playback.Pusk, False);
  p.f.frmDiagram.Show();
  ASSERT_TRUE(p.f.frmDiagram.Visible());
  EXPECT_EQ(p.f.frmDiagram.keyPress(27), 27);
  EXPECT_FALSE(p.f.frmDiagram.Visible());
}
