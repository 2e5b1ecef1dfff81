// SPDX-License-Identifier: GPL-3.0-or-later
// The editors' values not yet written with "Запись" (the program editor's and the camera program
// editor's): the question before the user takes an editor to another scene or group, what each
// answer does, and the mark beside the writing button while such values stand.
#include "ui/unwritten_editor.h"

#include <gtest/gtest.h>

#include <sstream>

#include "script/runner.h"
#include "support/started_program.h"
#include "ui/fountain.h"

namespace quillon {
namespace {

struct Editor : test::StartedProgram {
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err};
  Editor() {
    run.answerQuestionsIn(&hs.messages);
    lines({"set frmParam.hsbSmSm 10", "click frmParam.cmdWriteScen"});
  }
  void lines(const std::vector<std::string>& ls) {
    for (const std::string& l : ls) {
      try {
        run.runLine(l);
      } catch (const ScriptError& e) {
        ADD_FAILURE() << l << ": " << e.reason;
      }
    }
  }
  std::string print(const std::string& expr) {
    out.str("");
    lines({"print " + expr});
    return out.str();
  }
};

enum class Which { Program, Camera };

struct Move {
  const char* name;
  Which editor;
  std::string edit;  // leaves a value shown but not written
  std::string line;  // the user takes the editor elsewhere
  std::function<bool(Editor&)> moved;  // the editor went where the user took it
  std::function<Long(Editor&)> stored;  // the store behind the edited control
  Long written;  // what Write puts there
  const char* question;
};

const std::vector<Move>& Moves() {
  static const char* kProgram = "Значения редактора не записаны. Записать их перед сменой сцены или группы?";
  static const char* kCamera = "Значения программы камеры не записаны. Записать их перед сменой сцены?";
  auto programStore = [](Editor& e) { return e.m.stores.Scen(0, scen::SmSm, 0); };
  auto cameraStore = [](Editor& e) { return e.m.stores.ScenKam(0, kam::SmYKam); };
  static const std::vector<Move> moves = {
      {"program editor, another scene", Which::Program, "set frmParam.hsbSmSm 40", "set frmParam.hsbCtScen 2",
       [](Editor& e) { return e.m.playback.CtScen == 2 && e.f.frmParam.hsbCtScen.Value() == 2; }, programStore, 40, kProgram},
      {"program editor, another group", Which::Program, "set frmParam.hsbSmSm 40",
       "set frmSwitchGroupe.optGroupeNum(3) 1",
       [](Editor& e) { return e.m.group.Ngr == 3 && e.f.frmSwitchGroupe.optGroupeNum(3).Value(); }, programStore, 40,
       kProgram},
      {"camera editor, another camera scene", Which::Camera, "set frmProgrKam.hsbSmYKam 35",
       "set frmProgrKam.hsbCtScenKam 2",
       [](Editor& e) {
         return e.m.playback.CtScenKam == 2 && e.f.frmProgrKam.hsbCtScenKam.Value() == 2 &&
                e.f.frmProgrKam.Label15.Caption() == "2";
       },
       cameraStore, 3500, kCamera},
      {"camera editor, a period, to the last camera scene", Which::Camera, "set frmProgrKam.hsbTRotKam 250",
       "set frmProgrKam.hsbCtScenKam 99",
       [](Editor& e) { return e.m.playback.CtScenKam == 99 && e.f.frmProgrKam.hsbTRotKam.Value() == 100; },
       [](Editor& e) { return e.m.stores.ScenKam(0, kam::TRotKam); }, 250, kCamera},
  };
  return moves;
}

bool Unwritten(Editor& e, Which w) { return w == Which::Program ? EditorUnwritten(e.f) : CameraEditorUnwritten(e.f); }
bool Marked(Editor& e, Which w) {
  return (w == Which::Program ? e.f.frmParam.lblNotWritten : e.f.frmProgrKam.lblNotWritten).Visible();
}

TEST(UnwrittenEditor, MovingAnEditorByHandAsksAndEachAnswerDoesWhatItSays) {
  for (const Move& mv : Moves()) {
    SCOPED_TRACE(mv.name);
    Long before = 0;
    {
      SCOPED_TRACE("cancel puts the selector back and keeps the values shown");
      Editor e;
      before = mv.stored(e);
      e.lines({mv.edit});
      ASSERT_TRUE(Unwritten(e, mv.editor));
      EXPECT_TRUE(Marked(e, mv.editor));
      e.lines({"answer cancel", mv.line});
      ASSERT_EQ(e.hs.messages.asked.size(), 1u);
      EXPECT_EQ(e.hs.messages.asked[0], mv.question);
      EXPECT_FALSE(mv.moved(e));
      EXPECT_EQ(e.m.playback.CtScen, 0);
      EXPECT_EQ(e.m.group.Ngr, 0);
      EXPECT_EQ(e.m.playback.CtScenKam, 0);
      EXPECT_EQ(e.f.frmParam.hsbCtScen.Value(), 0);
      EXPECT_EQ(e.f.frmProgrKam.hsbCtScenKam.Value(), 0);
      EXPECT_EQ(e.f.frmProgrKam.Label15.Caption(), "0");
      EXPECT_TRUE(e.f.frmSwitchGroupe.optGroupeNum(0).Value());
      EXPECT_EQ(mv.stored(e), before);
      EXPECT_TRUE(Unwritten(e, mv.editor));
      EXPECT_TRUE(Marked(e, mv.editor));
    }
    {
      SCOPED_TRACE("write stores them in the scene and group they were shown for");
      Editor e;
      e.lines({mv.edit, "answer write", mv.line});
      EXPECT_EQ(e.hs.messages.asked.size(), 1u);
      EXPECT_TRUE(mv.moved(e));
      EXPECT_EQ(mv.stored(e), mv.written);
      EXPECT_FALSE(Unwritten(e, mv.editor));
      EXPECT_FALSE(Marked(e, mv.editor));
      // The write and the move are one step: one undo takes back both.
      e.lines({"click frmMDI.mnuUndo"});
      EXPECT_EQ(mv.stored(e), before);
    }
    {
      SCOPED_TRACE("discard drops them, as before");
      Editor e;
      e.lines({mv.edit, "answer discard", mv.line});
      EXPECT_EQ(e.hs.messages.asked.size(), 1u);
      EXPECT_TRUE(mv.moved(e));
      EXPECT_EQ(mv.stored(e), before);
      EXPECT_FALSE(Unwritten(e, mv.editor));
      EXPECT_FALSE(Marked(e, mv.editor));
    }
    {
      SCOPED_TRACE("unanswered, the question is printed and takes discard");
      Editor e;
      std::vector<std::string> printed;
      e.hs.messages.questionSink = [&](const std::string& q) { printed.push_back(q); };
      e.lines({mv.edit, mv.line});
      EXPECT_EQ(printed, std::vector<std::string>{mv.question});
      EXPECT_TRUE(mv.moved(e));
      EXPECT_EQ(mv.stored(e), before);
    }
  }
}

TEST(UnwrittenEditor, NothingUnwrittenOrAMoveThatIsNoUsersAsksNothing) {
  Editor e;
  e.lines({"click frmParam.cmdWriteScen", "set frmParam.hsbCtScen 2", "set frmSwitchGroupe.optGroupeNum(3) 1",
           "set frmProgrKam.hsbCtScenKam 5"});
  EXPECT_TRUE(e.hs.messages.asked.empty());
  EXPECT_EQ(e.m.playback.CtScenKam, 5);
  // A scene change the program makes (playback, the camera program) reloads the editor.
  e.lines({"set frmParam.hsbSmSm 33", "set frmProgrKam.hsbSmHKam 7"});
  ASSERT_TRUE(EditorUnwritten(e.f));
  ASSERT_TRUE(CameraEditorUnwritten(e.f));
  e.f.frmParam.hsbCtScen.setValue(4);
  e.f.frmProgrKam.hsbCtScenKam.setValue(6);
  EXPECT_TRUE(e.hs.messages.asked.empty());
  EXPECT_EQ(e.m.playback.CtScen, 4);
  EXPECT_EQ(e.m.playback.CtScenKam, 6);
  EXPECT_FALSE(e.f.frmParam.lblNotWritten.Visible());
  EXPECT_FALSE(e.f.frmProgrKam.lblNotWritten.Visible());
}

TEST(UnwrittenEditor, TheCameraProgramCrossingIntoTheNextCameraSceneAsksNothing) {
  Editor e;
  // A 10-frame camera scene 0, left with an unwritten distance while the show runs.
  e.lines({"set frmProgrKam.hsbLengthKam 10", "click frmProgrKam.Command1", "set frmView.chkRotation 1",
           "set frmProgrKam.hsbSmYKam 35", "click frmProgram.optPuskProgr"});
  ASSERT_TRUE(CameraEditorUnwritten(e.f));
  e.lines({"tick 15"});
  EXPECT_TRUE(e.hs.messages.asked.empty());
  EXPECT_EQ(e.m.playback.CtScenKam, 1);
  EXPECT_EQ(e.f.frmProgrKam.hsbSmYKam.Value(), 20);  // reloaded from camera scene 1
  EXPECT_EQ(e.m.stores.ScenKam(0, kam::SmYKam), 2000);     // nothing was written
  EXPECT_FALSE(e.f.frmProgrKam.lblNotWritten.Visible());
}

struct MarkCase {
  const char* name;
  std::function<void(Editor&)> act;
  bool program, camera;  // the marks shown after it
};

TEST(UnwrittenEditor, EachEditorsMarkShowsExactlyWhileItsValuesAreUnwritten) {
  auto run = [](std::vector<std::string> ls) { return [ls](Editor& e) { e.lines(ls); }; };
  const std::vector<MarkCase> cases = {
      {"at start", run({}), false, false},
      {"a program value changed", run({"set frmParam.hsbSmSm 40"}), true, false},
      {"a check box changed", run({"click frmParam.chkTrigger"}), true, false},
      {"changed and changed back", run({"set frmParam.hsbSmSm 40", "set frmParam.hsbSmSm 10"}), false, false},
      {"written", run({"set frmParam.hsbSmSm 40", "click frmParam.cmdWriteScen"}), false, false},
      {"written, then undone", run({"set frmParam.hsbSmSm 40", "click frmParam.cmdWriteScen", "click frmMDI.mnuUndo"}),
       false, false},
      // "Write" moves the end scene only to a checked box.
      {"the end scene's box unchecked", run({"click frmParam.chkEndProgr"}), false, false},
      {"the end scene's box checked on another scene", run({"set frmParam.hsbCtScen 2", "click frmParam.chkEndProgr"}),
       true, false},
      {"a camera value changed", run({"set frmProgrKam.hsbSmYKam 35"}), false, true},
      {"a camera value written", run({"set frmProgrKam.hsbSmYKam 35", "click frmProgrKam.Command1"}), false, false},
      {"both editors", run({"set frmProgrKam.hsbAHKam 3", "set frmParam.hsbFSm 5"}), true, true},
      {"a stored value beyond its slider",
       [](Editor& e) {
         e.m.stores.ScenKam(0, kam::LengthKam) = 40000;  // as a hand-made file may hold it
         e.m.stores.ScenKam(0, kam::SmHKam) = 2049;      // shown as 20 whole metres
         e.f.frmProgrKam.InterfaceScenKam();
       },
       false, false},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    c.act(e);
    EXPECT_EQ(e.f.frmParam.lblNotWritten.Visible(), c.program);
    EXPECT_EQ(e.f.frmProgrKam.lblNotWritten.Visible(), c.camera);
    EXPECT_EQ(EditorUnwritten(e.f), c.program);
    EXPECT_EQ(CameraEditorUnwritten(e.f), c.camera);
    EXPECT_EQ(e.print("frmParam.lblNotWritten.Visible"),
              std::string("frmParam.lblNotWritten.Visible = ") + (c.program ? "True" : "False") + "\n");
    EXPECT_EQ(e.print("frmProgrKam.lblNotWritten.Visible"),
              std::string("frmProgrKam.lblNotWritten.Visible = ") + (c.camera ? "True" : "False") + "\n");
  }
}

TEST(UnwrittenEditor, TheMarkSaysNotWrittenInEnglish) {
  Editor e;
  EXPECT_EQ(e.f.frmParam.lblNotWritten.Caption(), "не записано");
  EXPECT_EQ(e.f.frmProgrKam.lblNotWritten.Caption(), "не записано");
  e.lines({"answer discard", "click frmMDI.mnuEnglish", "set frmParam.hsbSmSm 40", "set frmProgrKam.hsbSmYKam 35"});
  EXPECT_EQ(e.f.frmParam.lblNotWritten.Caption(), "not written");
  EXPECT_EQ(e.f.frmProgrKam.lblNotWritten.Caption(), "not written");
  EXPECT_TRUE(e.f.frmParam.lblNotWritten.Visible());
  EXPECT_TRUE(e.f.frmProgrKam.lblNotWritten.Visible());
  e.lines({"click frmMDI.mnuRus"});
  EXPECT_EQ(e.f.frmParam.lblNotWritten.Caption(), "не записано");
}

}  // namespace
}  // namespace quillon
