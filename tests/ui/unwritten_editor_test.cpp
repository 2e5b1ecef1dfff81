// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor's values not yet written with "Запись": the question before the user takes
// the editor to another scene or group, and what each answer does.
#include "ui/unwritten_editor.h"

#include <gtest/gtest.h>

#include <sstream>

#include "script/runner.h"
#include "support/started_program.h"
#include "ui/fountain.h"

namespace quillon {
namespace {

// Starts on scene 0 of group 0 with 10 written to the store and 40 only shown in the editor, so
// there is something unwritten from the outset.
struct Editor : test::StartedProgram {
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err};
  Long stored = 0;
  Editor() {
    run.answerQuestionsIn(&hs.messages);
    lines({"set frmParam.hsbSmSm 10", "click frmParam.cmdWriteScen"});
    // Has to be read between the write and the second change: it is the value that must survive a
    // cancel or a discard.
    stored = m.stores.Scen(0, scen::SmSm, 0);
    lines({"set frmParam.hsbSmSm 40"});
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
};

// A way for the user to take the editor elsewhere. moved looks at both the program's own state and
// the selector shown, since a cancel has to leave the two in agreement.
struct Move {
  const char* name;
  std::string line;
  std::function<bool(Editor&)> moved;  // the editor went where the user took it
};

const std::vector<Move>& Moves() {
  static const std::vector<Move> moves = {
      {"another scene", "set frmParam.hsbCtScen 2",
       [](Editor& e) { return e.m.playback.CtScen == 2 && e.f.frmParam.hsbCtScen.Value() == 2; }},
      {"another group", "set frmSwitchGroupe.optGroupeNum(3) 1",
       [](Editor& e) { return e.m.group.Ngr == 3 && e.f.frmSwitchGroupe.optGroupeNum(3).Value(); }},
  };
  return moves;
}

TEST(UnwrittenEditor, MovingTheEditorByHandAsksAndEachAnswerDoesWhatItSays) {
  for (const Move& mv : Moves()) {
    SCOPED_TRACE(mv.name);
    {
      SCOPED_TRACE("cancel puts the selector back and keeps the values shown");
      Editor e;
      ASSERT_TRUE(EditorUnwritten(e.f));
      // The answer must be queued before the move, because the question is asked while that line
      // runs.
      e.lines({"answer cancel", mv.line});
      ASSERT_EQ(e.hs.messages.asked.size(), 1u);
      EXPECT_FALSE(mv.moved(e));
      // Scene and group are both checked whichever of them the move was to change.
      EXPECT_EQ(e.m.playback.CtScen, 0);
      EXPECT_EQ(e.m.group.Ngr, 0);
      EXPECT_EQ(e.f.frmParam.hsbCtScen.Value(), 0);
      EXPECT_TRUE(e.f.frmSwitchGroupe.optGroupeNum(0).Value());
      EXPECT_EQ(e.f.frmParam.hsbSmSm.Value(), 40);
      EXPECT_EQ(e.m.stores.Scen(0, scen::SmSm, 0), e.stored);
      EXPECT_TRUE(EditorUnwritten(e.f));
    }
    {
      SCOPED_TRACE("write stores them in the scene and group they were shown for");
      Editor e;
      e.lines({"answer write", mv.line});
      EXPECT_TRUE(mv.moved(e));
      // The editor already stands on scene 2 or group 3 here, yet the 40 has to land in scene 0 of
      // group 0, where it was entered.
      EXPECT_EQ(e.m.stores.Scen(0, scen::SmSm, 0), 40);
      EXPECT_FALSE(EditorUnwritten(e.f));
    }
    {
      SCOPED_TRACE("discard drops them, as before");
      Editor e;
      e.lines({"answer discard", mv.line});
      EXPECT_TRUE(mv.moved(e));
      EXPECT_EQ(e.m.stores.Scen(0, scen::SmSm, 0), e.stored);
      EXPECT_FALSE(EditorUnwritten(e.f));
    }
  }
}

TEST(UnwrittenEditor, NothingUnwrittenOrAMoveThatIsNoUsersAsksNothing) {
  Editor e;
  // The write comes first, so neither of the two moves has anything left to ask about.
  e.lines({"click frmParam.cmdWriteScen", "set frmParam.hsbCtScen 2", "set frmSwitchGroupe.optGroupeNum(3) 1"});
  EXPECT_TRUE(e.hs.messages.asked.empty());
  // A scene change the program makes (playback, the camera program) reloads the editor.
  e.lines({"set frmParam.hsbSmSm 33"});
  ASSERT_TRUE(EditorUnwritten(e.f));
  // Set directly on the control and not by a script's "set" line, which counts as the user's hand.
  // The same change through the runner would bring up the question.
  e.f.frmParam.hsbCtScen.setValue(4);
  EXPECT_TRUE(e.hs.messages.asked.empty());
  EXPECT_EQ(e.m.playback.CtScen, 4);
}

}  // namespace
}  // namespace quillon
