// SPDX-License-Identifier: GPL-3.0-or-later
// The question before unsaved work is thrown away, "Сохранить" and the recent files, through the
// runner's doors as a script would drive them.
#include <gtest/gtest.h>

#include <sstream>

#include "../io/project_fixture.h"
#include "io/project_file.h"
#include "script/runner.h"
#include "platform/recovery.h"
#include "ui/autosave.h"
#include "ui/project_commands.h"
#include "ui/recent_files.h"

namespace quillon {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

struct Asked : test::StartedProgram {
  // adjust: a service swapped in before start-up (the settings of an earlier run, say).
  explicit Asked(const std::function<void(Services&)>& adjust = {}) : test::StartedProgram(0, 0, adjust) { init(); }
  TempFolder tmp;
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err};
  std::string other = tmp / "other.qln";
  std::string player = tmp / "other.trm";
  void init() {
    run.answerQuestionsIn(&hs.messages);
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
        ADD_FAILURE() << l << ": " << e.reason;
      }
    }
  }
  Long height() const { return m.stores.GR(0, grp::Height); }
};

struct Throwing {
  const char* name;
  std::vector<std::string> command;  // what throws the design away
  std::function<bool(Asked&)> wentAhead;  // the command did its work
};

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
      t.lines(c.command);
      ASSERT_EQ(t.hs.messages.asked.size(), 1u);
      EXPECT_EQ(t.hs.messages.asked[0], "Сохранить изменения в Без имени?");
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
      EXPECT_EQ(t.hs.files.asked, c.command[0].rfind("dialog", 0) == 0 ? 1 : 0);
    }
    {
      SCOPED_TRACE("save asks for a name the first time, writes, then goes ahead");
      Asked t;
      const std::string saved = t.tmp / "saved.qln";
      t.lines({"set frm1.vsbHeight 12"});
      const Long h = t.height();
      t.lines({"answer save", "dialog " + saved});
      t.lines(c.command);
      ASSERT_TRUE(std::filesystem::exists(saved));
      test::StartedProgram back;
      back.hs.files.answers.push_back(saved);
      back.f.frmMDI.mnuLoadFileProg_qln.choose();
      EXPECT_EQ(back.m.stores.GR(0, grp::Height), h);
      EXPECT_TRUE(c.wentAhead(t));
    }
    {
      SCOPED_TRACE("a cancelled save dialog is a cancel");
      Asked t;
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
  EXPECT_EQ(t.hs.files.asked, 1);
  EXPECT_FALSE(t.f.journal.modified());
  test::StartedProgram back;
  back.hs.files.answers.push_back(mine);
  back.f.frmMDI.mnuLoadFileProg_qln.choose();
  EXPECT_EQ(back.m.stores.GR(0, grp::Height), t.height());
  // With a file, the question's Save writes there too.
  t.lines({"set frm1.vsbHeight 25", "answer save", "click frmMDI.mnuEnd"});
  EXPECT_EQ(t.hs.files.asked, 1);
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
  std::vector<std::string> want(saved.rbegin(), saved.rbegin() + kRecentFiles);
  EXPECT_EQ(RecentFiles(t.f), want);
  EXPECT_TRUE(t.f.frmMDI.mnuRecent.Enabled());
  EXPECT_EQ(t.f.frmMDI.mnuRecentFile3.Caption(), "4 " + saved[6]);
  // Loading one moves it to the front.
  t.lines({"click frmMDI.mnuRecentFile(3)"});
  EXPECT_EQ(t.f.journal.fileName(), saved[6]);
  EXPECT_EQ(RecentFiles(t.f).front(), saved[6]);
  EXPECT_EQ(t.height(), 7 * 50);
  // A file gone since: a message, and it leaves the list.
  std::filesystem::remove(saved[9]);
  const std::size_t messages = t.hs.messages.shown.size();
  t.lines({"click frmMDI.mnuRecentFile(1)"});
  ASSERT_EQ(t.hs.messages.shown.size(), messages + 1);
  EXPECT_NE(t.hs.messages.shown.back().find(saved[9]), std::string::npos);
  EXPECT_EQ(RecentFiles(t.f).size(), static_cast<std::size_t>(kRecentFiles - 1));
  EXPECT_FALSE(t.f.frmMDI.mnuRecentFile7.Visible());
  EXPECT_EQ(t.f.journal.fileName(), saved[6]);
}

// The dialogs that open or save a project or a player file, and the command that shows each.
struct ProjectDialog {
  const char* name;
  const char* command;
};
constexpr ProjectDialog kProjectDialogs[] = {
    {"load", "click frmMDI.mnuLoadFileProg_qln"},
    {"player import", "click frmMDI.mnuLoadFileProg_trm"},
    {"save as", "click frmMDI.mnuSave_As_qln"},
};

// Where the dialog the command shows starts; the dialog is cancelled.
std::string StartOf(Asked& t, const std::string& command) {
  const int asked = t.hs.files.asked;
  t.lines({"dialog cancel", command});
  EXPECT_EQ(t.hs.files.asked, asked + 1) << command;
  return t.hs.files.lastStart;
}

std::string AsFolder(const std::string& folder) { return (std::filesystem::path(folder) / "").string(); }

TEST(UnsavedChanges, ProjectDialogsStartInTheFolderOfTheLastProjectInThisRunAndTheNext) {
  Asked t;
  const std::string a = t.tmp / "a", b = t.tmp / "b";
  std::filesystem::create_directories(a);
  std::filesystem::create_directories(b);
  std::filesystem::copy_file(t.other, a + "/one.qln");
  // No project yet: the dialogs start where they always did.
  for (const ProjectDialog& d : kProjectDialogs) EXPECT_EQ(StartOf(t, d.command), "") << d.name;
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuSave"), "");
  EXPECT_EQ(LastProjectFolder(t.f), "");

  // Loaded from a: every dialog starts there; the one that chose it still on the file.
  t.lines({"dialog " + a + "/one.qln", "click frmMDI.mnuLoadFileProg_qln"});
  EXPECT_EQ(LastProjectFolder(t.f), a);
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuLoadFileProg_qln"), a + "/one.qln");
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuSave_As_qln"), AsFolder(a));

  // Saved into b: the open dialogs leave a for b, and a save dialog starts on the file it saved.
  t.lines({"dialog " + b + "/two.qln", "click frmMDI.mnuSave_As_qln"});
  EXPECT_EQ(LastProjectFolder(t.f), b);
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuLoadFileProg_qln"), AsFolder(b));
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuLoadFileProg_trm"), AsFolder(b));
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuSave_As_qln"), b + "/two.qln");

  // A file given by name (a recent file, the command line) is the last project too.
  ASSERT_TRUE(OpenLayoutPath(t.f, a + "/one.qln"));
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuSave_As_qln"), AsFolder(a));
  t.lines({"click frmMDI.mnuRecentFile(1)"});  // b/two.qln
  EXPECT_EQ(t.f.journal.fileName(), b + "/two.qln");
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuLoadFileProg_qln"), b + "/two.qln");
  EXPECT_EQ(StartOf(t, "click frmMDI.mnuSave_As_qln"), b + "/two.qln");

  // The next run, with the settings this one left: every dialog starts in b, "Сохранить" too.
  Asked next([&t](Services& s) { s.settings = &t.hs.settings; });
  for (const ProjectDialog& d : kProjectDialogs) EXPECT_EQ(StartOf(next, d.command), AsFolder(b)) << d.name;
  EXPECT_EQ(StartOf(next, "click frmMDI.mnuSave"), AsFolder(b));
  // A relative name is kept as the folder it names.
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(a);
  next.lines({"dialog one.qln", "click frmMDI.mnuLoadFileProg_qln"});
  std::filesystem::current_path(old);
  EXPECT_EQ(LastProjectFolder(next.f), a);
}

// A recovery folder of the test's own, with no other instance running.
struct OwnRecovery : RecoveryFolder {
  std::string dir;
  std::string folder() override { return dir; }
  bool lock(const std::string&) override { return true; }
  void unlock(const std::string&) override {}
  bool heldElsewhere(const std::string&) override { return false; }
};

struct LoadWay {
  const char* name;
  std::function<void(Asked& from, Asked& into, const std::string& file)> load;
};

TEST(UnsavedChanges, EveryWayOfLoadingAProjectRebuildsWhatItsExtraSectionHolds) {
  const std::vector<LoadWay> ways = {
      {"load dialog", [](Asked&, Asked& t, const std::string& file) {
         t.lines({"dialog " + file, "click frmMDI.mnuLoadFileProg_qln"});
       }},
      {"recent files", [](Asked&, Asked& t, const std::string&) { t.lines({"click frmMDI.mnuRecentFile(0)"}); }},
      {"command line", [](Asked&, Asked& t, const std::string& file) { EXPECT_TRUE(OpenLayoutPath(t.f, file)); }},
      {"recovered autosave",
       [](Asked& from, Asked& t, const std::string&) {
         // The design edited after the save, and autosaved before a crash.
         from.lines({"set frm1.vsbHeight 12"});
         ASSERT_EQ(WriteRecovery(from.f), "");
         t.lines({"answer recover"});
         OfferRecovery(t.f);
         EXPECT_EQ(t.m.stores.GR(0, grp::Height), from.m.stores.GR(0, grp::Height));
       }},
      {"the saved file, opened from the recovery offer",
       [](Asked& from, Asked& t, const std::string& file) {
         from.lines({"set frm1.vsbHeight 12"});
         ASSERT_EQ(WriteRecovery(from.f), "");
         // The file older than its autosave, as after any edit since the save.
         std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
         t.lines({"answer open"});
         OfferRecovery(t.f);
       }},
  };
  for (const LoadWay& w : ways) {
    SCOPED_TRACE(w.name);
    OwnRecovery recovery;
    Asked from;
    recovery.dir = from.tmp / "recovery";
    std::filesystem::create_directories(recovery.dir);
    from.f.recovery = &recovery;
    const std::string file = from.tmp / "timed.qln";
    from.lines({"set frmTimecode.txtOffset 10:00:00:00", "click frmTimecode.chkArtNetTC", "dialog " + file,
                "click frmMDI.mnuSave_As_qln"});
    ASSERT_EQ(from.m.extra.get("timecode.offset"), "10:00:00:00");
    Asked into([&from](Services& s) { s.settings = &from.hs.settings; });
    into.f.recovery = &recovery;
    ASSERT_EQ(into.f.frmTimecode.txtOffset.Text(), "01:00:00:00");
    w.load(from, into, file);
    EXPECT_EQ(into.m.extra.get("timecode.offset"), "10:00:00:00");
    EXPECT_EQ(into.f.frmTimecode.txtOffset.Text(), "10:00:00:00");
    EXPECT_EQ(into.f.frmTimecode.chkArtNetTC.Value(), 1);
    EXPECT_EQ(into.m.timecode.offset, 10 * 3600 * 25);
    from.f.recovery = nullptr;
    into.f.recovery = nullptr;
  }
}

}  // namespace
}  // namespace quillon
