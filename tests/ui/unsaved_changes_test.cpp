// SPDX-License-Identifier: GPL-3.0-or-later
// The question before unsaved work is thrown away, "Сохранить" and the recent files, through the
// runner's doors as a script would drive them.
#include <gtest/gtest.h>

#include <sstream>

#include "../io/project_fixture.h"
#include "io/project_file.h"
#include "script/runner.h"
#include "ui/recent_files.h"

namespace quillon {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A started program driven by script lines, with a project file and a player file at hand for the
// commands that load one.
struct Asked : test::StartedProgram {
  TempFolder tmp;
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err};
  // Both paths are built from tmp, which therefore has to be declared before them.
  std::string other = tmp / "other.qln";
  std::string player = tmp / "other.trm";
  Asked() {
    run.answerQuestionsIn(&hs.messages);
    // The files come from a second program, so that making them leaves the program under test with
    // nothing unsaved. Both hold the same image and differ only in the layout written.
    test::StartedProgram donor;
    test::FillProject(donor.m, 7);
    PutProject(donor.m, false);
    auto img = std::make_unique<ProjectImage>();
    TakeProjectImage(donor.m, *img);
    WriteBytes(other, LayoutText(*img, LayoutKind::Project));
    WriteBytes(player, LayoutText(*img, LayoutKind::Player));
  }
  void lines(const std::vector<std::string>& ls) {
    for (const std::string& l : ls) {
      try {
        run.runLine(l);
      } catch (const ScriptError& e) {
        // A failing line is reported by its text and the lines after it still run.
        ADD_FAILURE() << l << ": " << e.reason;
      }
    }
  }
  // Reads the store and not the slider, whose units differ: a slider at 7 is 350 here.
  Long height() const { return m.stores.GR(0, grp::Height); }
};

struct Throwing {
  const char* name;
  std::vector<std::string> command;  // what throws the design away
  std::function<bool(Asked&)> wentAhead;  // the command did its work
};

// The paths belong to the Asked passed in, whose temporary folder must outlive every run of the
// commands. Each run uses a fresh program but loads these same files.
std::vector<Throwing> Commands(const Asked& a) {
  return {
      {"Закрыть", {"click frmMDI.mnuEnd"}, [](Asked& t) { return t.f.ended(); }},
      {"project load", {"dialog " + a.other, "click frmMDI.mnuLoadFileProg_qln"},
       [f = a.other](Asked& t) { return t.f.journal.fileName() == f; }},
      {"player import", {"dialog " + a.player, "click frmMDI.mnuLoadFileProg_trm"},
       [](Asked& t) { return t.hs.files.answers.empty(); }},  // its dialog was shown
      {"English", {"click frmMDI.mnuEnglish"}, [](Asked& t) { return t.f.frmMDI.mnuEnglish.Checked(); }},
      {"Russian", {"click frmMDI.mnuRus"}, [](Asked& t) { return t.f.frmMDI.mnuRus.Checked(); }},
  };
}

TEST(UnsavedChanges, EachCommandThatThrowsTheDesignAwayAsksAndEachAnswerDoesWhatItSays) {
  const Asked files;
  for (const Throwing& c : Commands(files)) {
    SCOPED_TRACE(c.name);
    {
      SCOPED_TRACE("nothing unsaved: nothing asked");
      Asked t;
      t.lines(c.command);
      EXPECT_TRUE(t.hs.messages.asked.empty());
      EXPECT_TRUE(c.wentAhead(t));
    }
    {
      SCOPED_TRACE("cancel changes nothing");
      Asked t;
      t.lines({"set frm1.vsbHeight 12"});
      const Long h = t.height();
      t.lines({"answer cancel"});
      // The answer is queued first, because the question comes up while the command's line is
      // running.
      t.lines(c.command);
      ASSERT_EQ(t.hs.messages.asked.size(), 1u);
      EXPECT_EQ(t.hs.messages.asked[0], "Сохранить изменения в Без имени?");
      // For the import this means that the queued file name was not taken. For Russian it relies
      // on the item being unchecked at the start.
      EXPECT_FALSE(c.wentAhead(t));
      EXPECT_FALSE(t.f.ended());
      EXPECT_EQ(t.height(), h);
      EXPECT_TRUE(t.f.journal.modified());
      EXPECT_FALSE(t.f.frmMDI.mnuEnglish.Checked());
    }
    {
      SCOPED_TRACE("discard goes ahead without saving");
      Asked t;
      t.lines({"set frm1.vsbHeight 12", "answer discard"});
      t.lines(c.command);
      EXPECT_EQ(t.hs.messages.asked.size(), 1u);
      EXPECT_TRUE(c.wentAhead(t));
      // Counts file dialogs: one for the commands that load a file, which begin with a "dialog"
      // line, and none for the rest. A save dialog would make it one more.
      EXPECT_EQ(t.hs.files.asked, c.command[0].rfind("dialog", 0) == 0 ? 1 : 0);
    }
    {
      SCOPED_TRACE("save asks for a name the first time, writes, then goes ahead");
      Asked t;
      const std::string saved = t.tmp / "saved.qln";
      t.lines({"set frm1.vsbHeight 12"});
      // Taken before the command, which may replace the design.
      const Long h = t.height();
      // Two dialogs may follow, and answers are used in order: this name goes to the save, the
      // command's own to the load.
      t.lines({"answer save", "dialog " + saved});
      t.lines(c.command);
      ASSERT_TRUE(std::filesystem::exists(saved));
      // The file is read by a fresh program, since t has by now ended, loaded another design or
      // changed language.
      test::StartedProgram back;
      back.hs.files.answers.push_back(saved);
      back.f.frmMDI.mnuLoadFileProg_qln.choose();
      EXPECT_EQ(back.m.stores.GR(0, grp::Height), h);
      EXPECT_TRUE(c.wentAhead(t));
    }
    {
      SCOPED_TRACE("a cancelled save dialog is a cancel");
      Asked t;
      // Only the save dialog takes an answer. A load command's own file name stays queued, so its
      // wentAhead is false.
      t.lines({"set frm1.vsbHeight 12", "answer save", "dialog cancel"});
      t.lines(c.command);
      EXPECT_FALSE(c.wentAhead(t));
      EXPECT_FALSE(t.f.ended());
    }
  }
}

TEST(UnsavedChanges, AnUnansweredQuestionIsPrintedAndTakesDiscard) {
  Asked t;
  std::vector<std::string> printed;
  // No answer is queued in this test, so the question goes to this sink, and the program ending
  // shows that discard was taken.
  t.hs.messages.questionSink = [&](const std::string& q) { printed.push_back(q); };
  t.lines({"set frm1.vsbHeight 12", "click frmMDI.mnuEnd"});
  EXPECT_EQ(printed, std::vector<std::string>{"Сохранить изменения в Без имени?"});
  EXPECT_TRUE(t.f.ended());
}

TEST(UnsavedChanges, SaveWritesToTheProjectsOwnFileWithoutADialogOnceItHasOne) {
  Asked t;
  const std::string mine = t.tmp / "mine.qln";
  t.lines({"set frm1.vsbHeight 12", "dialog " + mine, "click frmMDI.mnuSave"});
  EXPECT_EQ(t.hs.files.asked, 1);
  ASSERT_TRUE(std::filesystem::exists(mine));
  EXPECT_FALSE(t.f.journal.modified());
  t.lines({"set frm1.vsbHeight 20", "click frmMDI.mnuSave"});
  // Still the one dialog of the first save.
  EXPECT_EQ(t.hs.files.asked, 1);
  EXPECT_FALSE(t.f.journal.modified());
  test::StartedProgram back;
  back.hs.files.answers.push_back(mine);
  back.f.frmMDI.mnuLoadFileProg_qln.choose();
  // Matches the second height, so the second save did replace the file's contents.
  EXPECT_EQ(back.m.stores.GR(0, grp::Height), t.height());
  // With a file, the question's Save writes there too.
  t.lines({"set frm1.vsbHeight 25", "answer save", "click frmMDI.mnuEnd"});
  EXPECT_EQ(t.hs.files.asked, 1);
  // The question now names the file, without its folder.
  EXPECT_EQ(t.hs.messages.asked.back(), "Сохранить изменения в mine.qln?");
  EXPECT_TRUE(t.f.ended());
  EXPECT_EQ(t.f.frmMDI.mnuSave.shortcuts, std::vector<std::string>{"Ctrl+S"});
  EXPECT_EQ(t.f.frmMDI.mnuLoadFileProg_qln.shortcuts, std::vector<std::string>{"Ctrl+O"});
}

TEST(UnsavedChanges, RecentFilesListTheLastEightNewestFirstAndDropAMissingOne) {
  Asked t;
  EXPECT_FALSE(t.f.frmMDI.mnuRecent.Enabled());
  std::vector<std::string> saved;
  for (int k = 0; k < 10; ++k) {
    saved.push_back(t.tmp / ("p" + std::to_string(k) + ".qln"));
    t.lines({"set frm1.vsbHeight " + std::to_string(k + 1), "dialog " + saved.back(), "click frmMDI.mnuSave_As_qln"});
  }
  // Ten files are saved, p0 to p9, and the list keeps p9 down to p2.
  std::vector<std::string> want(saved.rbegin(), saved.rbegin() + kRecentFiles);
  EXPECT_EQ(RecentFiles(t.f), want);
  EXPECT_TRUE(t.f.frmMDI.mnuRecent.Enabled());
  // Items are indexed from 0 but numbered from 1 in the caption: index 3 is the fourth newest, p6.
  EXPECT_EQ(t.f.frmMDI.mnuRecentFile3.Caption(), "4 " + saved[6]);
  // Loading one moves it to the front.
  t.lines({"click frmMDI.mnuRecentFile(3)"});
  EXPECT_EQ(t.f.journal.fileName(), saved[6]);
  EXPECT_EQ(RecentFiles(t.f).front(), saved[6]);
  // p6 was saved with the slider at 7, and the store holds 50 for each step.
  EXPECT_EQ(t.height(), 7 * 50);
  // A file gone since: a message, and it leaves the list.
  std::filesystem::remove(saved[9]);
  // Loading p6 put it in front of p9, so index 1 below is the removed file.
  const std::size_t messages = t.hs.messages.shown.size();
  t.lines({"click frmMDI.mnuRecentFile(1)"});
  ASSERT_EQ(t.hs.messages.shown.size(), messages + 1);
  EXPECT_NE(t.hs.messages.shown.back().find(saved[9]), std::string::npos);
  EXPECT_EQ(RecentFiles(t.f).size(), static_cast<std::size_t>(kRecentFiles - 1));
  // Seven entries are left, so the eighth item, index 7, is hidden.
  EXPECT_FALSE(t.f.frmMDI.mnuRecentFile7.Visible());
  // The failed load leaves the current project as it was.
  EXPECT_EQ(t.f.journal.fileName(), saved[6]);
}

}  // namespace
}  // namespace quillon
