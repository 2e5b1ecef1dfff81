// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "show/program_ops.h"
#include "ui/fountain.h"
#include "ui/startup.h"
#include "support/started_program.h"

using namespace quillon;

namespace {
// Checks the state a freshly started program holds and the scene arithmetic built on it. Each test
// builds its own Started, so edits to the stores of one test do not reach the next. The first
// tests read the group, project and scene tables together with the working values loaded from
// them; the later ones alter a few entries and then call TotalScen, BasePosition or a language
// menu item to see what is recomputed, repaired or reset.
struct Started : test::StartedProgram {};
}  // namespace

// Group 0 starts as a filled sample, with Height 500 and GroupeView 1, while the other groups get
// plain defaults; groups 3, 7 and 15 stand in for those. A changed default has to be changed in
// this table too.
TEST(StartUp, GroupRecords) {
  Started s;
  const ModelState& m = s.f.ms;
  struct Case {
    int g, j;
    Long value;
  } cases[] = {
      {0, grp::Speed, 95},      {0, grp::Angle, 99},     {0, grp::Into, 1},        {0, grp::Rad, 0},
      {0, grp::Nstr, 1},        {0, grp::Height, 500},   {0, grp::GroupeView, 1},  {0, grp::TypeNasadki, 5},
      {0, grp::TypeStream, 10}, {0, grp::DopPic, 15},    {0, grp::Kv1, 2},         {0, grp::Ka1, 1},
      {0, grp::Kv2, 2},         {0, grp::Ka2, 1},        {0, grp::TypeZapoln, 1},  {0, grp::Dstrui, 2},
      {0, grp::ColorB, 255},    {7, grp::Rad, 50},       {7, grp::Nstr, 2},        {7, grp::Height, 0},
      {7, grp::GroupeView, 0},  {7, grp::TypeNasadki, 0}, {15, grp::DopPic, 15},   {15, grp::TypeZapoln, 1},
      {15, grp::TypeGroupeGeom, 0}, {15, grp::Reserved28, 0}, {3, grp::KorrKv, 0}, {3, grp::AngleBeta, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(m.stores.GR(c.g, c.j), c.value) << "group " << c.g << " value " << c.j;
}

TEST(StartUp, ProjectRecordAndVariables) {
  Started s;
  const ModelState& m = s.f.ms;
  struct Case {
    int j;
    Long value;
  } cases[] = {{prj::NgrMax, 15}, {prj::Ngr, 0},        {prj::RadBas, 400},   {3, 0},
               {prj::threeD, 0},  {prj::size, 10000},   {prj::Height, 0},     {prj::NgrShow, 15},
               {prj::SmZscr, 30}, {prj::KameraY, -2000}, {prj::KameraH, 500}, {prj::PosY, -20},
               {prj::rotBas, -25}, {prj::Nuglov, 80},   {prj::GridXmin, -5000}, {prj::GridYmin, -5000},
               {prj::KameraInCentr, 1}, {prj::TypeBassein, 0}, {29, 0}};
  for (const Case& c : cases) EXPECT_EQ(m.stores.ProjectRecord[static_cast<size_t>(c.j)], c.value) << "value " << c.j;
  // Ngr is 0, so the working copy has to agree with the record of group 0 that GroupRecords
  // checks: Nstr 1, GroupeView 1, Height 500 and TypeNasadki 5.
  EXPECT_EQ(m.group.Ngr, 0);
  EXPECT_EQ(m.group.Nstr, 1);
  EXPECT_EQ(m.group.GroupeView, 1);
  EXPECT_EQ(m.group.Height, 500.0f);  // the working copy holds the sample group
  EXPECT_EQ(m.group.TypeNasadki, 5);
  EXPECT_EQ(m.frame.i, 100);           // the first tick wraps it before drawing
  EXPECT_EQ(m.playback.A, 0.04f);
  EXPECT_EQ(m.pool.Fon, 1);
  EXPECT_EQ(m.camera.CosUgolRot, 1.0f);
  EXPECT_EQ(m.camera.SinUgolRot, 0.0f);
  EXPECT_EQ(m.pool.GrafFile, "");
  EXPECT_EQ(m.playback.Pusk, False);
  EXPECT_EQ(m.audio.FlagOpenWave, False);
  EXPECT_EQ(m.link.BufCom.size(), 3000u);
  EXPECT_EQ(m.link.StrCom.size(), 2048u);
  EXPECT_TRUE(s.f.Timer4.Enabled());
  // No frame has ended yet, so the label still shows its start text; FrameEnd replaces it with a
  // measured length.
  EXPECT_EQ(s.f.frmSwitchGroupe.Label17.Caption(), "99999");
}

TEST(StartUp, ShowStores) {
  Started s;
  const ModelState& m = s.f.ms;
  // The first, a middle and the last index of scenes and groups are sampled, which catches a fill
  // loop that stops short at either end.
  for (int sc : {0, 57, 99})
    for (int g : {0, 9, 15}) {
      EXPECT_EQ(m.stores.Scen(sc, scen::SmSm, g), 99);
      EXPECT_EQ(m.stores.Scen(sc, scen::FSm, g), 8);
      EXPECT_EQ(m.stores.Scen(sc, scen::Ext, g), 10);
      EXPECT_EQ(m.stores.Scen(sc, scen::RotLength, g), 8);
      EXPECT_EQ(m.stores.Scen(sc, scen::SmDelay, g), 0);
      EXPECT_EQ(m.stores.Scen(sc, 40, g), 0);
      // Scene values live in group 0's block only.
      EXPECT_EQ(m.stores.Scen(sc, scen::temp, g), g == 0 ? 500 : 0);
      EXPECT_EQ(m.stores.Scen(sc, scen::NumRepeat, g), g == 0 ? 1 : 0);
      EXPECT_EQ(m.stores.Scen(sc, scen::length, g), g == 0 ? 8 : 0);
      // Only scene 0 carries the end mark, which makes the default program one scene long although
      // all 100 scenes are filled in.
      EXPECT_EQ(m.stores.Scen(sc, scen::EndProgr, g), g == 0 && sc == 0 ? 1 : 0);
    }
  for (int c : {0, 99}) {
    EXPECT_EQ(m.stores.ScenKam(c, kam::LengthKam), 100);
    EXPECT_EQ(m.stores.ScenKam(c, kam::SmYKam), 2000);
    EXPECT_EQ(m.stores.ScenKam(c, kam::THKam), 100);
    EXPECT_EQ(m.stores.ScenKam(c, 11), 0);
  }
  // The current scene's parameters are loaded: one scene of 8 beats of 500 ms.
  EXPECT_EQ(m.playback.SmSm, 99);
  EXPECT_EQ(m.playback.temp, 500);
  // A beat of 500 ms at a frame period of 40 ms lasts 500 / 40 = 12.5 frames, so the value must
  // stay fractional.
  EXPECT_EQ(m.playback.KadrovVDole, 12.5f);
  EXPECT_EQ(m.playback.BaseKadrPos, 0);
  EXPECT_EQ(m.playback.KadrPos, 0);
}

TEST(StartUp, ProgramOfOneSceneLastsHundredFrames) {
  Started s;
  // 8 beats of 500 ms are 4000 ms, and 4000 / 40 gives 100 frames.
  EXPECT_EQ(SceneFrames(s.f.ms, 0, 40), 100.0);
  TotalScen(s.f);
  // TotalScenInProgr is the zero-based index of the end scene, while the label shows the number of
  // scenes, one higher.
  EXPECT_EQ(s.f.ms.playback.TotalScenInProgr, 0);
  EXPECT_EQ(s.f.frmParam.Label38.Caption(), "1");
  EXPECT_TRUE(s.hs.messages.shown.empty());
}

TEST(TotalScen, RepairsATableWithoutEndScene) {
  Started s;
  // This removes the only end mark in the default table, so the search in TotalScen finds none.
  s.f.ms.stores.Scen(0, scen::EndProgr, 0) = 0;
  TotalScen(s.f);
  ASSERT_EQ(s.hs.messages.shown.size(), 1u);
  EXPECT_EQ(s.hs.messages.shown[0], "Не определена конечная сцена. По умолчанию конечная сцена №100 ");
  // The repair picks the last scene, index 99, which the message and the label call number 100. It
  // also writes the mark into the table, and that is why the second call below stays silent.
  EXPECT_EQ(s.f.ms.playback.TotalScenInProgr, 99);
  EXPECT_EQ(s.f.ms.stores.Scen(99, scen::EndProgr, 0), 1);
  EXPECT_EQ(s.f.frmParam.Label38.Caption(), "100");
  TotalScen(s.f);  // repaired once, the table now has its end scene
  EXPECT_EQ(s.hs.messages.shown.size(), 1u);
  // Scene 99 is still marked from the repair, so two end marks now exist and the lower one, scene
  // 4, has to win.
  s.f.ms.stores.Scen(4, scen::EndProgr, 0) = 1;
  TotalScen(s.f);
  EXPECT_EQ(s.f.ms.playback.TotalScenInProgr, 4);
}

TEST(StartUp, BasePositionRoundsAfterEveryScene) {
  Started s;
  ModelState& m = s.f.ms;
  // 3 beats of 210 ms at 40 ms: 15.75 frames, rounded to 16 after each scene.
  for (int sc = 0; sc < 3; ++sc) {
    m.stores.Scen(sc, scen::length, 0) = 3;
    m.stores.Scen(sc, scen::temp, 0) = 210;
  }
  // The sum covers the scenes before the current one, here 0 and 1. Scene 2 has the same length
  // but must not count.
  m.playback.CtScen = 2;
  BasePosition(m, 40);
  // 15.75 rounds to 16, then 16 + 15.75 = 31.75 rounds to 32.
  EXPECT_EQ(m.playback.BaseKadrPos, 32);
  m.stores.Scen(0, scen::temp, 0) = 200;  // 15 frames exactly
  m.stores.Scen(1, scen::length, 0) = 1;
  m.stores.Scen(1, scen::temp, 0) = 230;  // 5.75 -> 21 after the sum
  BasePosition(m, 40);
  EXPECT_EQ(m.playback.BaseKadrPos, 21);
}

TEST(StartUp, LanguageItemResetsTheModel) {
  Started s;
  ModelState& m = s.f.ms;
  // Each store gets a value that differs from its default, so the comparisons after the menu
  // choice can pass only if the tables were really written again.
  m.stores.GR(3, grp::Rad) = 1234;
  m.stores.Scen(5, scen::SmSm, 2) = 7;
  m.stores.ScenKam(5, kam::LengthKam) = 9;
  m.playback.Pusk = True;
  s.f.frmMDI.mnuEnglish.choose();
  EXPECT_EQ(m.stores.GR(3, grp::Rad), 50);
  EXPECT_EQ(m.stores.Scen(5, scen::SmSm, 2), 99);
  EXPECT_EQ(m.stores.ScenKam(5, kam::LengthKam), 100);
  EXPECT_EQ(m.playback.Pusk, True);  // not part of the defaults: a running show keeps running
  EXPECT_EQ(s.f.frm1.Caption(), "  Parameters of the group");
  EXPECT_EQ(s.f.frmView.Caption(), "  3D View");
  s.f.frmMDI.mnuRus.choose();
  EXPECT_TRUE(s.f.frmMDI.mnuRus.Checked());
  EXPECT_FALSE(s.f.frmMDI.mnuEnglish.Checked());
  // Back in Russian, the captions the English set wrote are Russian again.
  EXPECT_EQ(s.f.frmView.Caption(), "  3D Вид ");
}

TEST(StartUp, HostileIndicesStayInsideTheTables) {
  Started s;
  ModelState& m = s.f.ms;
  m.stores.GR(99, 99) = 7;  // clamps onto the last element
  EXPECT_EQ(m.stores.Groupes.back(), 7);
  m.stores.Scen(-5, 1000, 40) = 3;
  // The three indices clamp separately: scene -5 to 0, parameter 1000 to 49 and group 40 to 15.
  // The scene index runs fastest in the flat store, then the parameter, then the group, so the
  // element is 0 + 4900 + 75000 = 79900.
  EXPECT_EQ(m.stores.ScenStore[static_cast<size_t>(0 + 100 * 49 + 5000 * 15)], 3);
  m.playback.CtScen = 5000;
  BasePosition(m, 40);  // sums at most the 100 scenes there are
  // All 100 scenes keep the default length of 100 frames, so the sum stops at 10000 even with the
  // current scene set to 5000.
  EXPECT_EQ(m.playback.BaseKadrPos, 100 * 100);
}
