// SPDX-License-Identifier: GPL-3.0-or-later
// The scene editor: writing a scene with its frame limit and end scene, the scene clipboard and
// the insertion of a scene.
#include "show/scene_edit.h"
#include "show_fixture.h"

namespace quillon::test {
namespace {

// A program of `scenes` scenes, scene i with 1 + i % 3 passes of 4 beats; every scene has its
// own base head in every group, so that scenes and groups can be told apart.
void Program(Show& s, int scenes) {
  for (int i = 0; i < kScenes; ++i) {
    if (i < scenes) s.scene(i, 4, 1 + i % 3, 500);
    for (int g = 0; g < kGroups; ++g) s.m.stores.Scen(i, scen::SmSm, g) = 10 * i + g;
  }
  s.endAt(scenes - 1);
}

void Select(Show& s, int scene, int group) {
  s.f.frmSwitchGroupe.optGroupeNum(group).setValue(true);
  s.ed.hsbCtScen.setValue(scene);
}

TEST(SceneEditor, LoadsTheSceneOfTheCurrentGroupIntoItsControls) {
  Show s;
  Program(s, 3);
  s.m.stores.Scen(2, scen::Ext, 4) = 25;
  s.m.stores.Scen(2, scen::Vector, 4) = 2;
  s.m.stores.Scen(2, scen::Trigger, 4) = 1;
  Select(s, 2, 4);
  EXPECT_EQ(s.ed.hsbSmSm.Value(), 24);
  EXPECT_EQ(s.ed.Label1.Caption(), "24");
  EXPECT_EQ(s.ed.hsbRepeat.Value(), 3);
  EXPECT_EQ(s.ed.Label19.Caption(), "2.5");
  EXPECT_EQ(s.ed.Label18.Caption(), "1");
  EXPECT_EQ(s.ed.chkTrigger.Value(), 1);
  EXPECT_EQ(s.ed.chkEndProgr.Value(), 1);
  EXPECT_EQ(s.ed.lblNgr.Caption(), "5");
  EXPECT_EQ(s.ed.Label68.Caption(), "12.5");
  EXPECT_EQ(s.ed.Label71.Caption(), "2");
  EXPECT_EQ(s.ed.Label73.Caption(), "120");
  EXPECT_EQ(s.m.playback.SmSm, 24);  // the control's change set the variable
  s.ed.hsbTemp.setValue(512);
  EXPECT_EQ(s.m.playback.temp, 512);
  EXPECT_EQ(s.ed.Label42.Caption(), "512");
  EXPECT_EQ(s.m.stores.Scen(2, scen::temp, 0), 500);  // not written yet
}

TEST(SceneEditor, WriteStoresTheSceneAndMovesTheEndScene) {
  struct Case {
    int scene;
    int endBox;
    int endAfter;
    Long scenesAfter;
  };
  // The box checked on scene 4 makes it the only end scene; unchecked on the end scene it
  // leaves the flag where it was.
  for (const Case c : {Case{4, 1, 4, 5}, Case{2, 0, 2, 3}}) {
    SCOPED_TRACE(c.scene);
    Show s;
    Program(s, 3);
    Select(s, c.scene, 6);
    s.ed.hsbSmSm.setValue(77);
    s.ed.hsbLength.setValue(6);
    s.ed.chkEndProgr.setValue(c.endBox);
    s.ed.cmdWriteScen.press();
    EXPECT_EQ(s.m.stores.Scen(c.scene, scen::SmSm, 6), 77);
    EXPECT_EQ(s.m.stores.Scen(c.scene, scen::SmSm, 5), 10 * c.scene + 5);
    EXPECT_EQ(s.m.stores.Scen(c.scene, scen::length, 0), 6);
    EXPECT_EQ(s.m.stores.Scen(c.scene, scen::length, 6), 0);  // scene values stay in group 0's block
    for (int i = 0; i < kScenes; ++i) EXPECT_EQ(s.m.stores.Scen(i, scen::EndProgr, 0), i == c.endAfter ? 1 : 0) << i;
    EXPECT_EQ(s.m.playback.TotalScenInProgr + 1, c.scenesAfter);
    EXPECT_EQ(s.ed.Label38.Caption(), std::to_string(c.scenesAfter));
    EXPECT_TRUE(s.messages().empty());
  }
}

TEST(SceneEditor, AWriteThatWouldPassThirtyTwoThousandFramesIsRefused) {
  Show s;
  s.scene(0, 8, 1);
  s.scene(1, 8, 318);  // 100 + 31800 frames
  s.endAt(1);
  EXPECT_EQ(s.m.playback.TotalKadrInProgr, 31900);
  Select(s, 0, 0);
  const auto before = s.m.stores.ScenStore;
  struct Case {
    int length;
    bool refused;
  };
  // 16 beats make the program 32000 frames long: allowed; 17 beats make it 32012.5.
  for (const Case c : {Case{17, true}, Case{16, false}}) {
    SCOPED_TRACE(c.length);
    s.hs.messages.shown.clear();
    s.ed.hsbLength.setValue(c.length);
    s.ed.hsbSmSm.setValue(50);
    s.ed.cmdWriteScen.press();
    if (c.refused) {
      ASSERT_EQ(s.messages().size(), 1u);
      EXPECT_EQ(s.messages()[0], kTooManyFrames);
      EXPECT_EQ(s.m.stores.ScenStore, before);
      EXPECT_EQ(s.ed.hsbLength.Value(), 8);
      EXPECT_EQ(s.ed.hsbSmSm.Value(), 99);
    } else {
      EXPECT_TRUE(s.messages().empty());
      EXPECT_EQ(s.m.playback.TotalKadrInProgr, 32000);
      EXPECT_EQ(s.m.stores.Scen(0, scen::SmSm, 0), 50);
    }
  }
}

TEST(SceneEditor, TheClipboardCopiesAGroupOrAWholeScene) {
  struct Case {
    const char* name;
    CommandButton ProgramEditorWindow::*copy;
    int fromScene, fromGroup, toScene, toGroup;
    const char* text;
    bool timingPasted;
  };
  const Case cases[] = {
      {"CopyGr", &ProgramEditorWindow::cmdCopyGr, 2, 3, 7, 5, "Сцена:2 / Группа:4", false},
      {"CopyAll", &ProgramEditorWindow::cmdCopyAll, 2, 3, 7, 5, "Сцена:2 / Группа: все", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show s;
    Program(s, 10);
    s.m.stores.Scen(c.fromScene, 40, c.fromGroup) = 1234;  // reserved parameters travel too
    s.m.stores.Scen(c.fromScene, scen::temp, 0) = 480;
    Select(s, c.fromScene, c.fromGroup);
    (s.ed.*c.copy).press();
    EXPECT_EQ(s.ed.Label82.Caption(), c.text);
    Select(s, c.toScene, c.toGroup);
    s.ed.cmdPasteScen.press();
    EXPECT_EQ(s.m.stores.Scen(c.toScene, scen::SmSm, c.toGroup), 10 * c.fromScene + (c.timingPasted ? c.toGroup : c.fromGroup));
    EXPECT_EQ(s.m.stores.Scen(c.toScene, 40, c.timingPasted ? c.fromGroup : c.toGroup), 1234);
    EXPECT_EQ(s.m.stores.Scen(c.toScene, scen::SmSm, 0), 10 * (c.timingPasted ? c.fromScene : c.toScene));
    EXPECT_EQ(s.m.stores.Scen(c.toScene, scen::NumRepeat, 0), c.timingPasted ? 3 : 2);
    EXPECT_EQ(s.m.stores.Scen(c.toScene, scen::temp, 0), c.timingPasted ? 480 : 500);
    EXPECT_EQ(s.m.stores.Scen(c.toScene, scen::EndProgr, 0), 0);
    EXPECT_EQ(s.m.stores.Scen(9, scen::EndProgr, 0), 1);
    EXPECT_EQ(s.ed.hsbSmSm.Value(), s.m.stores.Scen(c.toScene, scen::SmSm, c.toGroup));  // the editor reloaded
  }
}

TEST(SceneEditor, ReplaceWithAnEmptyClipboardOrPastTheLimitPastesNothing) {
  Show s;
  Program(s, 3);
  Select(s, 1, 0);
  auto before = s.m.stores.ScenStore;
  s.ed.cmdPasteScen.press();
  EXPECT_EQ(s.m.stores.ScenStore, before);
  // A whole scene of 31801 frames pasted over scene 1 of a 3-scene program.
  s.m.stores.Scen(0, scen::NumRepeat, 0) = 7950;  // 31800 frames
  s.ed.hsbCtScen.setValue(0);
  s.ed.cmdCopyAll.press();
  s.m.stores.Scen(0, scen::NumRepeat, 0) = 1;
  BigIndicator(s.f);
  s.ed.hsbCtScen.setValue(1);
  before = s.m.stores.ScenStore;
  s.ed.cmdPasteScen.press();
  EXPECT_EQ(s.m.stores.ScenStore, before);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0], kTooManyFrames);
}

TEST(SceneEditor, InsertDuplicatesTheSceneAndShiftsTheProgram) {
  struct Case {
    int scenes, at;
    std::vector<int> from;  // which old scene each scene 0..n-1 holds afterwards
    int endAfter;
    bool message;
  };
  const Case cases[] = {
      {3, 0, {0, 0, 1, 2}, 3, false},  // a 3-scene program grows to 4
      {1, 0, {0, 0}, 1, false},        // a fresh program: the end flag moves to the copy
      {3, 1, {0, 1, 1, 2}, 3, false},
      {100, 5, {}, 99, false},  // the end scene is scene 99: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenes * 100 + c.at);
    Show s;
    Program(s, c.scenes);
    const auto before = s.m.stores.ScenStore;
    s.ed.hsbCtScen.setValue(c.at);
    s.ed.Command1.press();
    EXPECT_EQ(s.messages().empty(), !c.message);
    if (c.from.empty()) {
      EXPECT_EQ(s.m.stores.ScenStore, before);
      continue;
    }
    for (size_t i = 0; i < c.from.size(); ++i)
      for (int g : {0, 9}) EXPECT_EQ(s.m.stores.Scen(static_cast<int>(i), scen::SmSm, g), 10 * c.from[i] + g) << i;
    EXPECT_EQ(s.m.playback.TotalScenInProgr, c.endAfter);
    for (int i = 0; i < kScenes; ++i) EXPECT_EQ(s.m.stores.Scen(i, scen::EndProgr, 0), i == c.endAfter ? 1 : 0) << i;
    EXPECT_EQ(s.ed.Label38.Caption(), std::to_string(c.endAfter + 1));
  }
}

TEST(SceneEditor, InsertPastThirtyTwoThousandFramesIsRefused) {
  Show s;
  s.scene(0, 8, 200);  // 20000 frames
  s.endAt(0);
  const auto before = s.m.stores.ScenStore;
  s.ed.Command1.press();
  EXPECT_EQ(s.m.stores.ScenStore, before);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0], kTooManyFrames);
}

}  // namespace
}  // namespace quillon::test

namespace quillon::test {
namespace {

// A language switch runs start-up again: the editor then shows the reset program.
TEST(SceneEditor, ALanguageSwitchShowsTheResetProgram) {
  Show s;
  s.ed.hsbSmSm.setValue(10);
  s.ed.hsbRepeat.setValue(3);
  s.ed.cmdWriteScen.press();
  s.ed.hsbCtScen.setValue(4);
  EXPECT_EQ(s.ed.Label57.Caption(), "300");
  s.f.frmMDI.mnuEnglish.choose();
  EXPECT_EQ(s.m.playback.CtScen, 0);
  EXPECT_EQ(s.ed.hsbCtScen.Value(), 0);
  EXPECT_EQ(s.prog.hsbCtScen.Value(), 0);
  EXPECT_EQ(s.ed.hsbSmSm.Value(), 99);
  EXPECT_EQ(s.ed.hsbRepeat.Value(), 1);
  EXPECT_EQ(s.ed.Label57.Caption(), "100");
  EXPECT_EQ(s.prog.Label7.Caption(), "Scene:");
}

}  // namespace
}  // namespace quillon::test
