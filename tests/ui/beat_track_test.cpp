// SPDX-License-Identifier: GPL-3.0-or-later
// The beats of an open track in the program editor: detected off the tick's thread and kept in
// the project's keys, corrected by the strip's mouse and menu, clicked while the track plays, and
// used to fit the scenes' tempo.
#include "ui/beat_track.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "../common/beat_tracks.h"
#include "../common/sound_fixture.h"
#include "../support/started_program.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/project_commands.h"

using namespace quillon;

namespace {

std::string WriteTrack(const test::DrumTrack& t, const std::string& name) {
  const std::string path = test::TempPath(name);
  return test::WriteDrumTrack(path, t) ? path : std::string();
}

struct Editor : test::StartedProgram {
  BeatTrack& b = f.beats;
  std::vector<std::string> files;
  ~Editor() {
    for (const std::string& p : files) std::remove(p.c_str());
  }
  // A grid as a project would bring it.
  void grid(const std::string& marks, const std::string& offset = "0") {
    m.extra.set("beats.marks", marks);
    m.extra.set("track.offset", offset);
    f.extraRestored();
  }
  std::vector<double> marks() const { return b.grid().marks; }
};

}  // namespace

TEST(BeatTrack, OpeningATrackDetectsItsBeatsAndKeepsThemInTheProject) {
  Editor e;
  const test::DrumTrack t = test::MakeDrumTrack({{128, 24}});
  const std::string path = WriteTrack(t, "beats128.wav");
  e.files.push_back(path);
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(path));
  ASSERT_TRUE(e.b.waitForDetection(60000));
  EXPECT_EQ(e.b.grid().marks.size(), t.beats.size());
  EXPECT_NEAR(60000 / e.b.grid().tempoMs, 128, 0.5);
  EXPECT_EQ(e.m.extra.get("track.path"), path);
  const std::string keys = e.m.extra.get("beats.marks");
  EXPECT_FALSE(keys.empty());
  // The keys rebuild the same grid, to the tenth of a ms they keep.
  const BeatGrid before = e.b.grid();
  e.f.extraRestored();
  ASSERT_EQ(e.b.grid().marks.size(), before.marks.size());
  for (size_t k = 0; k < before.marks.size(); ++k) EXPECT_NEAR(e.b.grid().marks[k], before.marks[k], 0.05);
  EXPECT_NE(e.b.lblBeatInfo.Caption().find("Долей: 24"), std::string::npos) << e.b.lblBeatInfo.Caption();
  // Closing the track drops the grid from the strip, not from the project.
  e.f.frmParam.sound.CloseAudio();
  EXPECT_TRUE(e.b.grid().empty());
  EXPECT_EQ(e.m.extra.get("beats.marks"), keys);
}

TEST(BeatTrack, CorrectionsRewriteTheMarksAndTheKeys) {
  struct Case {
    const char* what;
    std::function<void(BeatTrack&)> act;
    std::vector<double> after;
  } cases[] = {
      {"shift all", [](BeatTrack& b) { b.shiftAll(-10); }, {490, 990, 1490, 1990}},
      {"halve the beat", [](BeatTrack& b) { b.halveBeat(); }, {500, 750, 1000, 1250, 1500, 1750, 2000}},
      {"double the beat", [](BeatTrack& b) { b.doubleBeat(); }, {500, 1500}},
      {"add", [](BeatTrack& b) { b.addMark(1200); }, {500, 1000, 1200, 1500, 2000}},
      {"add onto a mark", [](BeatTrack& b) { b.addMark(1000.5); }, {500, 1000, 1500, 2000}},
      {"delete", [](BeatTrack& b) { b.deleteMark(1); }, {500, 1500, 2000}},
      {"move", [](BeatTrack& b) { b.moveMark(3, 2010); }, {500, 1000, 1500, 2010}},
  };
  for (const Case& c : cases) {
    Editor e;
    e.grid("500,1000,1500,2000");
    c.act(e.b);
    EXPECT_EQ(e.marks(), c.after) << c.what;
    e.f.extraRestored();
    EXPECT_EQ(e.marks(), c.after) << c.what << ", rebuilt from the keys";
  }
}

TEST(BeatTrack, ADamagedMarksKeyKeepsWhatReadsAsNumbers) {
  Editor e;
  e.grid("900,abc,100,,-5,100,1e400,500.5");
  EXPECT_EQ(e.marks(), (std::vector<double>{100, 500.5, 900}));
}

TEST(BeatTrack, TheStripsMouseEditsTheMarks) {
  Editor e;
  e.grid("1000,2000,3000");
  PictureBox& p = e.b.PictureTrack;
  StripScale& s = e.b.scale();
  e.b.redraw();
  const double P = e.f.period();
  auto x = [&](double ms) { return static_cast<float>(s.xOf(ms / P)); };
  const float row = kStripMarksTop + 8;
  // Drag the second mark 250 ms later.
  p.MouseDown(vbLeftButton, 0, x(2000), row);
  p.MouseMove(vbLeftButton, 0, x(2250), row);
  p.MouseUp(vbLeftButton, 0, x(2250), row);
  ASSERT_EQ(e.marks().size(), 3u);
  EXPECT_NEAR(e.marks()[1], 2250, P / s.pixelsPerFrame());
  // A double-click in the row adds a mark; a right-click on one deletes it.
  p.MouseDown(vbLeftButton, 0, x(5000), row);
  p.MouseUp(vbLeftButton, 0, x(5000), row);
  p.DblClick();
  ASSERT_EQ(e.marks().size(), 4u);
  EXPECT_NEAR(e.marks()[3], 5000, P / s.pixelsPerFrame());
  p.MouseDown(vbRightButton, 0, x(1000), row);
  ASSERT_EQ(e.marks().size(), 3u);
  EXPECT_GT(e.marks()[0], 2000);
}

// Scene 0 of 8 beats over marks 450 ms apart gets temp 450; the program's scenes one by one
// follow marks whose spacing changes, each from where the one before ended.
TEST(BeatTrack, ScenesAreFittedToTheMarks) {
  Editor e;
  std::string marks;
  for (int k = 0; k <= 8; ++k) marks += (k ? "," : "") + std::to_string(450 * k);
  for (int k = 1; k <= 8; ++k) marks += "," + std::to_string(450 * 8 + 400 * k);
  e.grid(marks);
  ProgramEditorWindow& w = e.f.frmParam;
  EXPECT_TRUE(e.b.fitScene());
  EXPECT_EQ(e.m.stores.Scen(0, scen::temp, 0), 450);
  EXPECT_EQ(w.hsbTemp.Value(), 450);
  // A second scene of 8 beats: the program's end moves to scene 1.
  w.hsbCtScen.setValue(1);
  w.chkEndProgr.setValue(1);
  w.cmdWriteScen.Click();
  e.b.fitProgram();
  EXPECT_EQ(e.m.stores.Scen(0, scen::temp, 0), 450);
  EXPECT_EQ(e.m.stores.Scen(1, scen::temp, 0), 400);
  EXPECT_EQ(e.m.playback.TotalScenInProgr, 1);
  EXPECT_EQ(e.m.playback.TotalKadrInProgr, (8 * 450 + 8 * 400) / 40);
}

// Dragging scene 0's end onto the fifth mark makes it 4 beats long at its tempo of 500 ms.
TEST(BeatTrack, DraggingASceneEndSnapsToAMark) {
  Editor e;
  e.grid("0,500,1000,1500,2000,2500,3000,3500,4000");
  e.f.frmParam.hsbTemp.setValue(500);
  e.f.frmParam.cmdWriteScen.Click();
  e.b.redraw();
  StripScale& s = e.b.scale();
  const double P = e.f.period();
  PictureBox& p = e.b.PictureTrack;
  const float row = kStripRulerBottom + 5;
  const std::vector<StripScene> sc = e.b.scenes();
  ASSERT_FALSE(sc.empty());
  p.MouseDown(vbLeftButton, 0, static_cast<float>(s.xOf(sc[0].endFrame)), row);
  p.MouseMove(vbLeftButton, 0, static_cast<float>(s.xOf(2100 / P)), row);
  p.MouseUp(vbLeftButton, 0, static_cast<float>(s.xOf(2100 / P)), row);
  EXPECT_EQ(e.m.stores.Scen(0, scen::length, 0), 4);
  // With Shift held the end is where the pointer is: 2760 ms is 5.52 beats, so 6.
  const std::vector<StripScene> sc2 = e.b.scenes();
  p.MouseDown(vbLeftButton, 0, static_cast<float>(s.xOf(sc2[0].endFrame)), row);
  p.MouseUp(vbLeftButton, vbShiftMask, static_cast<float>(s.xOf(2760 / P)), row);
  EXPECT_EQ(e.m.stores.Scen(0, scen::length, 0), 6);
}

TEST(BeatTrack, TheClickSoundsOnEveryMarkTheTrackPassesWhilePlaying) {
  Editor e;
  const std::string path = test::WriteTone(test::TempPath("click.wav"), 5000);
  e.files.push_back(path);
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(path));
  e.b.detect();
  e.b.waitForDetection(60000);
  e.grid("100,600,1100,1600,2100");
  e.b.chkBeatClick.setValue(1);
  e.hs.sound.play();
  int clicks = 0;
  e.hs.sound.clickSink = [&] { ++clicks; };
  for (double pos = 0; pos <= 2500; pos += 40) {
    e.hs.sound.position = pos;
    FrameTick(e.f);
  }
  EXPECT_EQ(clicks, 5);
  // Paused, or with the switch off, nothing clicks.
  e.hs.sound.position = 0;
  FrameTick(e.f);
  e.b.chkBeatClick.setValue(0);
  for (double pos = 0; pos <= 2500; pos += 40) {
    e.hs.sound.position = pos;
    FrameTick(e.f);
  }
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(e.m.extra.get("beats.click"), "0");
}

// The audio offset moves the show behind the track and is kept in the project.
TEST(BeatTrack, TheAudioOffsetShiftsTheShowAgainstTheTrack) {
  Editor e;
  const std::string path = test::WriteTone(test::TempPath("offset.wav"), 5000);
  e.files.push_back(path);
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(path));
  e.b.txtOffset.setText("120");
  EXPECT_EQ(e.m.extra.get("track.offset"), "120");
  e.hs.sound.position = 2345 + 120;
  FrameTick(e.f);
  EXPECT_EQ(e.m.audio.PositionWaveMsec, 2345);
  EXPECT_EQ(e.m.audio.PositionWaveFrame, 58);
  e.b.txtOffset.setText("nonsense");
  EXPECT_EQ(e.b.offsetMs(), 120);
}

// A saved project names its track relative to itself and brings it back, with the corrected
// marks, when it is loaded; a project whose track has gone loads without it and says so.
TEST(BeatTrack, TheProjectRemembersItsTrack) {
  const std::string dir = test::TempPath("project_dir");
  std::filesystem::create_directories(dir + "/music");
  const std::string track = dir + "/music/drums.wav";
  ASSERT_TRUE(test::WriteDrumTrack(track, test::MakeDrumTrack({{120, 16}})));
  const std::string project = dir + "/show.qln";
  {
    Editor e;
    ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(track));
    ASSERT_TRUE(e.b.waitForDetection(60000));
    e.b.deleteMark(0);
    e.b.setOffset(25);
    e.hs.files.answers.push_back(project);
    SaveProgFount_qln(e.f);
    EXPECT_TRUE(e.hs.messages.shown.empty()) << e.hs.messages.shown.front();
    EXPECT_EQ(e.m.extra.get("track.path"), "music/drums.wav");
  }
  {
    Editor e;
    e.hs.files.answers.push_back(project);
    LoadProgFount_qln(e.f);
    EXPECT_EQ(e.m.audio.FlagOpenWave, True);
    EXPECT_EQ(e.f.frmParam.sound.trackPath(), track);
    EXPECT_EQ(e.f.frmParam.optSinhronization(1).Value(), true);
    EXPECT_EQ(e.b.grid().marks.size(), 15u) << "the corrected marks, not a new detection";
    EXPECT_EQ(e.b.offsetMs(), 25);
    EXPECT_EQ(e.b.txtOffset.Text(), "25");
    EXPECT_TRUE(e.hs.messages.shown.empty());
  }
  std::filesystem::remove(track);
  {
    Editor e;
    e.hs.files.answers.push_back(project);
    LoadProgFount_qln(e.f);
    EXPECT_EQ(e.m.audio.FlagOpenWave, False);
    ASSERT_EQ(e.hs.messages.shown.size(), 1u);
    EXPECT_NE(e.hs.messages.shown[0].find(track), std::string::npos) << e.hs.messages.shown[0];
    EXPECT_EQ(e.m.stores.Scen(0, scen::length, 0), 8) << "the project itself is loaded";
  }
  std::filesystem::remove_all(dir);
}

// Ctrl and the wheel zoom the strip about the pointer; the wheel alone scrolls it; the buttons
// zoom by two and stop at one frame per 8 pixels.
TEST(BeatTrack, TheWheelAndTheButtonsZoomAndScrollTheStrip) {
  Editor e;
  const std::string path = test::WriteTone(test::TempPath("zoom.wav"), 60000);
  e.files.push_back(path);
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(path));
  StripScale& s = e.b.scale();
  e.b.redraw();
  const double under = s.frameAt(300);
  e.b.PictureTrack.MouseWheel(1, vbCtrlMask, 300, 50);
  EXPECT_DOUBLE_EQ(s.zoom, 2);
  EXPECT_NEAR(s.frameAt(300), under, 1e-6);
  const double left = s.leftFrame;
  e.b.PictureTrack.MouseWheel(-1, 0, 300, 50);
  EXPECT_GT(s.leftFrame, left);
  EXPECT_EQ(e.b.hsbTrackScroll.Value(), std::lround(s.leftFrame));
  for (int k = 0; k < 20; ++k) e.b.cmdZoomIn.Click();
  EXPECT_DOUBLE_EQ(s.pixelsPerFrame(), kStripMaxPixelsPerFrame);
  for (int k = 0; k < 20; ++k) e.b.cmdZoomOut.Click();
  EXPECT_DOUBLE_EQ(s.zoom, 1);
  EXPECT_EQ(s.leftFrame, 0);
}
