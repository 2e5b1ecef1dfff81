// SPDX-License-Identifier: GPL-3.0-or-later
// The design's history through the doors a user's input enters by: each kind of edit is done,
// undone, redone and undone again, and the whole document is compared at every turn.
#include "ui/edit_journal.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../io/project_fixture.h"
#include "io/project_file.h"
#include "script/runner.h"

namespace quillon {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The first place where two documents differ, "" when they hold the same design.
std::string Difference(const ProjectImage& a, const ProjectImage& b) {
  auto& x = const_cast<ProjectImage&>(a);
  auto& y = const_cast<ProjectImage&>(b);
  for (std::uint32_t k = 0; k < kDocumentValues; ++k)
    if (DocumentValue(x, k) != DocumentValue(y, k))
      return "value " + std::to_string(k) + ": " + std::to_string(DocumentValue(x, k)) + " / " +
             std::to_string(DocumentValue(y, k));
  if (a.grafFile != b.grafFile) return "picture " + a.grafFile + " / " + b.grafFile;
  if (a.extra != b.extra) return "extra settings";
  return {};
}

// What every window shows: the value of each control that holds one.
std::vector<std::string> Shown(Fountain& f) {
  std::vector<std::string> out;
  for (Form* fm : f.forms())
    for (Control* c : fm->controls()) {
      std::string v;
      if (auto* sb = dynamic_cast<ScrollBar*>(c)) v = std::to_string(sb->Value());
      else if (auto* cb = dynamic_cast<CheckBox*>(c)) v = std::to_string(cb->Value());
      else if (auto* ob = dynamic_cast<OptionButton*>(c)) v = ob->Value() ? "1" : "0";
      else if (auto* lc = dynamic_cast<ListControl*>(c)) v = std::to_string(lc->ListIndex());
      else continue;
      // The background mode is a display setting a picture load selects, no part of the design.
      if (c == &f.frmFon.cboFon) continue;
      out.push_back(fm->name() + "." + c->fullName() + "=" + v);
    }
  return out;
}

std::string FirstChange(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (a[k] != b[k]) return a[k] + " / " + b[k];
  return a.size() == b.size() ? std::string() : "count";
}

struct Journaled : test::StartedProgram {
  TempFolder tmp;
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err};
  std::string picture = tmp / "fon.bmp";
  std::string project = tmp / "other.qln";
  std::string player = tmp / "other.trm";
  int restoredHook = 0;

  Journaled() {
    run.answerQuestionsIn(&hs.messages);
    hs.clock.set(0);
    Surface s;
    s.resize(6, 4);
    for (std::size_t k = 0; k < s.pixels.size(); ++k) s.pixels[k] = static_cast<std::uint32_t>(k * 7919u) & 0xFFFFFFu;
    EXPECT_TRUE(hs.images.save(picture, s));
    // Another design on disk, with settings beyond the layout.
    test::StartedProgram other;
    test::FillProject(other.m, 5);
    other.m.extra.set("track.file", "/music/other.wav");
    PutProject(other.m, false);
    auto img = std::make_unique<ProjectImage>();
    TakeProjectImage(other.m, *img);
    WriteBytes(project, LayoutText(*img, LayoutKind::Project));
    WriteBytes(player, LayoutText(*img, LayoutKind::Player));
    f.onExtraRestored.push_back([this] { ++restoredHook; });
  }
  void lines(const std::vector<std::string>& ls) {
    for (const std::string& l : ls) {
      // Each line a second and a half after the last: no two steps merge unless a case says so.
      hs.clock.set(hs.clock.setMs + 1500);
      try {
        run.runLine(l);
      } catch (const ScriptError& e) {
        ADD_FAILURE() << l << ": " << e.reason;
      }
    }
  }
  std::unique_ptr<ProjectImage> doc() {
    auto d = std::make_unique<ProjectImage>();
    TakeDocument(f, *d);
    return d;
  }
};

struct EditKind {
  const char* name;
  std::vector<std::string> setup;   // brings the windows to where the edit starts
  std::vector<std::string> action;  // one action of the user (a dialog answer and its command)
};

std::vector<EditKind> Kinds(const Journaled& j) {
  return {
      {"group height", {}, {"set frm1.vsbHeight 120"}},
      {"group size", {}, {"set frm1.hsbRad 40"}},
      {"nozzle count", {}, {"set frm1.hsbNstr 12"}},
      {"jet angle", {"set frmNasadki.cboTypeNasadki 0"}, {"set frm1.vsbAngle 30"}},
      {"group colour", {}, {"set frm1.hsbColorR 200"}},
      {"group geometry", {}, {"set frm1.cboTypeGroupeGeom 2"}},
      {"group position", {}, {"set frm1.hsbXbeg 300"}},
      {"stream preset", {}, {"set frm1.cboTypeStream 3"}},
      {"jets window", {}, {"set frmParStream.hsbKv1 20"}},
      {"nozzle type", {}, {"set frmNasadki.cboTypeNasadki 4"}},
      {"another group chosen", {}, {"set frmSwitchGroupe.optGroupeNum(3) 1"}},
      {"group shown or hidden", {"set frmSwitchGroupe.optGroupeNum(4) 1"}, {"click frmSwitchGroupe.chkGroupeView"}},
      {"camera height", {}, {"set frmView.hsbKameraH 30"}},
      {"view scale", {}, {"set frmView.hsbSize 50"}},
      {"pool size", {}, {"set frmPosition.hsbRadBas 900"}},
      {"pool kind", {}, {"set frmPosition.cboTypeBassein 2"}},
      {"pool on screen", {}, {"set frmPosition.hsbXscr 120"}},
      {"background picture", {}, {"dialog " + j.picture, "click frmMDI.mnuLoadPic"}},
      {"background removed", {"dialog " + j.picture, "click frmMDI.mnuLoadPic"}, {"click frmMDI.mnuDelPic"}},
      // The editor's values are no part of the design until Запись writes them.
      {"editor Запись", {}, {"set frmParam.hsbSmSm 40", "set frmParam.hsbTemp 480", "click frmParam.cmdWriteScen"}},
      {"end scene written",
       {"set frmParam.hsbCtScen 2"},
       {"set frmParam.chkEndProgr 1", "click frmParam.cmdWriteScen"}},
      {"CopyGr then Replace",
       {"set frmParam.hsbSmSm 40", "click frmParam.cmdWriteScen", "click frmParam.cmdCopyGr", "set frmParam.hsbCtScen 2", "set frmSwitchGroupe.optGroupeNum(5) 1"},
       {"click frmParam.cmdPasteScen"}},
      {"CopyAll then Replace", {"set frmParam.hsbSmSm 40", "click frmParam.cmdWriteScen", "click frmParam.cmdCopyAll",
                                "set frmParam.hsbCtScen 3"},
       {"click frmParam.cmdPasteScen"}},
      {"Insert", {"set frmParam.hsbCtScen 0"}, {"click frmParam.Command1"}},
      {"camera Запись", {}, {"set frmProgrKam.hsbSmYKam 30", "click frmProgrKam.Command1"}},
      {"camera WriteLengthKam", {"click frmProgram.optPuskProgr", "tick 30"}, {"click frmProgrKam.Command2"}},
      {"project load", {}, {"dialog " + j.project, "click frmMDI.mnuLoadFileProg_qln"}},
      {"player import", {}, {"dialog " + j.player, "click frmMDI.mnuLoadFileProg_trm"}},
      {"reset by a language switch", {"set frm1.vsbHeight 120", "set frmView.hsbSize 50"}, {"click frmMDI.mnuRus"}},
  };
}

TEST(EditJournal, EveryKindOfEditIsOneStepThatUndoesAndRedoesWholly) {
  std::size_t kinds = 0;
  const Journaled files;  // the picture and the files the kinds load, for the whole test
  for (const EditKind& kind : Kinds(files)) {
    SCOPED_TRACE(kind.name);
    Journaled j;
    j.lines(kind.setup);
    const auto before = j.doc();
    const auto shownBefore = Shown(j.f);
    const std::size_t steps = j.f.journal.steps();
    const bool undoable = j.f.journal.canUndo();
    j.lines(kind.action);
    const auto after = j.doc();
    ASSERT_NE(Difference(*before, *after), "") << "the edit changed nothing";
    ASSERT_EQ(j.f.journal.steps(), steps + 1);
    // A load is the design of its file: nothing unsaved.
    EXPECT_EQ(j.f.journal.modified(), std::string(kind.name) != "project load");
    EXPECT_FALSE(j.f.journal.canRedo());
    const std::string name = j.f.journal.undoName();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(j.f.frmMDI.mnuUndo.Caption(), "Отменить: " + name);
    EXPECT_TRUE(j.f.frmMDI.mnuUndo.Enabled());
    for (int turn = 0; turn < 2; ++turn) {
      SCOPED_TRACE(turn);
      j.lines({"click frmMDI.mnuUndo"});
      EXPECT_EQ(Difference(*j.doc(), *before), "");
      EXPECT_EQ(FirstChange(Shown(j.f), shownBefore), "");
      EXPECT_EQ(j.f.journal.canUndo(), undoable);
      EXPECT_EQ(j.f.journal.redoName(), name);
      EXPECT_EQ(j.f.frmMDI.mnuRedo.Caption(), "Повторить: " + name);
      if (turn == 1) break;
      j.lines({"click frmMDI.mnuRedo"});
      EXPECT_EQ(Difference(*j.doc(), *after), "");
      // Every window already shows the design: bringing them up to date again changes nothing.
      // (The edit itself may leave a control behind its value, as a pool preset leaves the
      // rotation slider; the redo shows the value.)
      const auto shownRedone = Shown(j.f);
      RestoreDocument(j.f, *j.doc());
      EXPECT_EQ(FirstChange(Shown(j.f), shownRedone), "");
      EXPECT_FALSE(j.f.journal.canRedo());
      EXPECT_FALSE(j.f.frmMDI.mnuRedo.Enabled());
    }
    // An undo or a redo is no step of its own.
    EXPECT_EQ(j.f.journal.steps(), steps + 1);
    ++kinds;
  }
  EXPECT_GE(kinds, 25u);
}

TEST(EditJournal, WhatChangesNoPartOfTheDesignMakesNoStep) {
  Journaled j;
  j.lines({"click frmProgram.optPuskProgr", "tick 3", "click frmProgram.optStopProgr", "click frmMDI.mnuVievIzo",
           "click frmMDI.mnuKoordSetka", "set frmParam.hsbCtScen 4", "set frmParam.hsbSmSm 40",
           "set frmSwitchGroupe.chkSolo 1"});
  EXPECT_EQ(j.f.journal.steps(), 0u);
  EXPECT_FALSE(j.f.journal.modified());
  EXPECT_FALSE(j.f.frmMDI.mnuUndo.Enabled());
  EXPECT_EQ(j.f.frmMDI.mnuUndo.Caption(), "Отменить");
  EXPECT_EQ(j.f.frmMDI.Caption(), "Verdane-Quillon.m v4.0");
}

TEST(EditJournal, OneSliderWithinASecondIsOneStepAndAPauseStartsAnother) {
  Journaled j;
  const auto start = j.doc();
  double t = 10000;
  const int startValue = j.f.frm1.vsbHeight.Value();
  for (int v : {10, 15, 20, 25, 30}) {
    j.hs.clock.set(t += 300);
    j.run.runLine("scroll frm1.vsbHeight " + std::to_string(v));
  }
  j.hs.clock.set(t += 300);
  j.run.runLine("set frm1.vsbHeight 32");
  EXPECT_EQ(j.f.journal.steps(), 1u);
  const auto sixty = j.doc();
  j.hs.clock.set(t += 2000);
  j.run.runLine("set frm1.vsbHeight 36");
  // Another control right after is a step of its own.
  j.hs.clock.set(t += 100);
  j.run.runLine("set frm1.hsbRad 41");
  EXPECT_EQ(j.f.journal.steps(), 3u);
  j.run.runLine("click frmMDI.mnuUndo");
  j.run.runLine("click frmMDI.mnuUndo");
  EXPECT_EQ(Difference(*j.doc(), *sixty), "");
  j.run.runLine("click frmMDI.mnuUndo");
  EXPECT_EQ(Difference(*j.doc(), *start), "");
  EXPECT_EQ(j.f.frm1.vsbHeight.Value(), startValue);
  // Dragged back to where it started within the second, a slider leaves no step.
  j.hs.clock.set(t += 5000);
  j.run.runLine("scroll frm1.vsbHeight 5");
  j.hs.clock.set(t += 200);
  j.run.runLine("set frm1.vsbHeight " + std::to_string(startValue));
  EXPECT_FALSE(j.f.journal.canUndo());
}

TEST(EditJournal, TheTitleMarksUnsavedChangesUntilSavedOrUndoneBackToTheSave) {
  Journaled j;
  const std::string base = "Verdane-Quillon.m v4.0";
  auto print = [&](const std::string& word) {
    j.out.str("");
    j.run.runLine("print " + word);
    return j.out.str();
  };
  EXPECT_EQ(print("Title"), "Title = " + base + "\n");
  EXPECT_EQ(print("Modified"), "Modified = False\n");
  j.lines({"set frm1.vsbHeight 120"});
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - Без имени *");
  EXPECT_EQ(print("Modified"), "Modified = True\n");
  EXPECT_EQ(print("UndoText"), "UndoText = " + j.f.journal.undoName() + "\n");
  const std::string saved = j.tmp / "mine.qln";
  j.lines({"dialog " + saved, "click frmMDI.mnuSave_As_qln"});
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - mine.qln");
  EXPECT_FALSE(j.f.journal.modified());
  j.lines({"set frm1.hsbRad 40"});
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - mine.qln *");
  j.lines({"click frmMDI.mnuUndo"});
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - mine.qln");
  j.lines({"click frmMDI.mnuUndo"});
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - mine.qln *");
  EXPECT_EQ(print("RedoText"), "RedoText = " + j.f.journal.redoName() + "\n");
  // A new edit past the saved state leaves it out of reach: the mark stays until the next save.
  j.lines({"set frm1.hsbNstr 9"});
  EXPECT_TRUE(j.f.journal.modified());
  j.lines({"click frmMDI.mnuUndo"});
  EXPECT_TRUE(j.f.journal.modified());
  // A load names its file and is unmarked; undoing it brings back the design before it.
  const auto beforeLoad = j.doc();
  j.lines({"dialog " + j.project, "click frmMDI.mnuLoadFileProg_qln"});
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - other.qln");
  EXPECT_EQ(j.m.extra.get("track.file"), "/music/other.wav");
  const int hooks = j.restoredHook;
  j.lines({"click frmMDI.mnuUndo"});
  EXPECT_EQ(Difference(*j.doc(), *beforeLoad), "");
  EXPECT_TRUE(j.m.extra.empty());
  EXPECT_EQ(j.restoredHook, hooks + 1);
  EXPECT_EQ(j.f.frmMDI.Caption(), base + " - other.qln *");
}

TEST(EditJournal, AnUndoDuringTheShowKeepsItRunningAndTheSoundTrackAlone) {
  Journaled j;
  j.lines({"set frmParam.hsbSmSm 40", "click frmParam.cmdWriteScen", "click frmProgram.optPuskProgr", "tick 5"});
  ASSERT_TRUE(j.m.playback.Pusk);
  const Long scene = j.m.playback.CtScen;
  const Long frame = j.m.playback.CtKadrov;
  j.lines({"click frmMDI.mnuUndo"});
  EXPECT_TRUE(j.m.playback.Pusk);
  EXPECT_EQ(j.m.playback.CtScen, scene);
  EXPECT_EQ(j.m.playback.CtKadrov, frame);
  EXPECT_TRUE(j.f.frmProgram.optPuskProgr.Value());
  j.lines({"tick 1"});
  EXPECT_TRUE(j.m.playback.Pusk);
}

// Seeded random actions through the runner's doors, all undone and all redone.
TEST(EditJournal, TwoThousandRandomActionsUndoToTheStartAndRedoToTheEnd) {
  Journaled j;
  std::mt19937 rng(20261221);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const std::vector<std::function<std::string()>> actions = {
      [&] { return "set frm1.vsbHeight " + std::to_string(pick(0, 400)); },
      [&] { return "scroll frm1.vsbHeight " + std::to_string(pick(0, 400)); },
      [&] { return "set frm1.hsbRad " + std::to_string(pick(0, 100)); },
      [&] { return "set frm1.hsbNstr " + std::to_string(pick(1, 40)); },
      [&] { return "set frm1.vsbAngle " + std::to_string(pick(0, 90)); },
      [&] { return "set frm1.hsbColorG " + std::to_string(pick(0, 255)); },
      [&] { return "set frm1.cboTypeGroupeGeom " + std::to_string(pick(0, 6)); },
      [&] { return "set frmSwitchGroupe.optGroupeNum(" + std::to_string(pick(0, 3)) + ") 1"; },
      [&] { return "set frmView.hsbKameraH " + std::to_string(pick(0, 100)); },
      [&] { return "set frmPosition.hsbRadBas " + std::to_string(pick(100, 2000)); },
      [&] { return "set frmParam.hsbCtScen " + std::to_string(pick(0, 5)); },
      [&] { return "set frmParam.hsbSmSm " + std::to_string(pick(0, 100)); },
      [&] { return std::string("click frmParam.cmdWriteScen"); },
      [&] { return std::string("click frmParam.cmdCopyGr"); },
      [&] { return std::string("click frmParam.cmdCopyAll"); },
      [&] { return std::string("click frmParam.cmdPasteScen"); },
      [&] { return std::string("click frmParam.Command1"); },
      [&] { return "set frmProgrKam.hsbSmYKam " + std::to_string(pick(0, 100)); },
      [&] { return std::string("click frmProgrKam.Command1"); },
      [&] { return std::string("click frmMDI.mnuUndo"); },
      [&] { return std::string("click frmMDI.mnuRedo"); },
  };
  const auto start = j.doc();
  double t = 0;
  for (int k = 0; k < 2000; ++k) {
    const std::string line = actions[static_cast<std::size_t>(pick(0, static_cast<int>(actions.size()) - 1))]();
    j.hs.clock.set(t += pick(100, 1500));
    try {
      j.run.runLine(line);
    } catch (const ScriptError&) {
      // A value out of a control's range or a disabled control: the user could not do it either.
    }
  }
  const std::size_t done = j.f.journal.steps();
  ASSERT_GT(done, 300u);
  while (j.f.journal.canRedo()) j.run.runLine("click frmMDI.mnuRedo");
  const auto top = j.doc();
  std::size_t undone = 0;
  while (j.f.journal.canUndo()) {
    j.run.runLine("click frmMDI.mnuUndo");
    ++undone;
  }
  EXPECT_EQ(undone, j.f.journal.steps());
  EXPECT_EQ(Difference(*j.doc(), *start), "");
  while (j.f.journal.canRedo()) j.run.runLine("click frmMDI.mnuRedo");
  EXPECT_EQ(Difference(*j.doc(), *top), "");
}

}  // namespace
}  // namespace quillon
