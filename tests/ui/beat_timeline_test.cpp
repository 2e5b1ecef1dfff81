// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline and the track strip as one view: the timeline zooms and scrolls with the strip and
// stays its own picture at zoom 1; every seek from the timeline and its scroll bar keeps the audio
// offset; every correction of the marks and every scene-end drag is one step of the history.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "../common/beat_tracks.h"
#include "../common/sound_fixture.h"
#include "../support/started_program.h"
#include "script/runner.h"
#include "show/audio_sync.h"
#include "show/timeline.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

struct Editor : test::StartedProgram {
  BeatTrack& b = f.beats;
  ProgramEditorWindow& w = f.frmParam;
  std::vector<std::string> files;
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err};

  Editor() { hs.clock.set(0); }
  ~Editor() {
    for (const std::string& p : files) std::remove(p.c_str());
  }
  void openTone(const std::string& name, int ms) {
    const std::string path = test::WriteTone(test::TempPath(name), ms);
    files.push_back(path);
    ASSERT_TRUE(w.sound.OpenAudio(path));
  }
  // A grid as a project brings it: no step of the history.
  void grid(const std::string& marks) {
    m.extra.set("beats.marks", marks);
    f.extraRestored();
  }
  void lines(const std::vector<std::string>& ls) {
    for (const std::string& l : ls) {
      // A second and a half apart: no two steps merge.
      hs.clock.set(hs.clock.setMs + 1500);
      try {
        run.runLine(l);
      } catch (const ScriptError& e) {
        ADD_FAILURE() << l << ": " << e.reason;
      }
    }
  }
  // A pointer line on the strip at a column and row, the column to the tenth of a pixel.
  static std::string mouse(const char* what, const char* button, double x, double y, const char* mods = "") {
    char buf[160];
    std::snprintf(buf, sizeof buf, "mouse frmParam.PictureTrack %s %s %s%.1f %.1f", what, button, mods, x, y);
    return buf;
  }
  std::vector<std::uint32_t> timelinePixels() const { return w.Picture1.surface().pixels; }
  // Where the bars and the cursor over the timeline stand, and whether they are shown.
  std::vector<int> shapes() const {
    std::vector<int> v;
    for (const PictureShape* s : {&w.Shape2, &w.Shape3, &w.Shape5, &w.Shape1, &w.ShapeKursor})
      v.insert(v.end(), {s->pxLeft(), s->pxWidth(), s->Visible() ? 1 : 0});
    return v;
  }
};

constexpr std::uint32_t kBlack = 0;

// Two scenes of 8 beats at 500 ms (the first of 2 passes of 4): 200 frames at P = 40; with a
// 60 s track the timeline spans 1500 frames.
void TwoScenes(Editor& e) {
  e.lines({"set frmParam.hsbLength 4", "set frmParam.hsbRepeat 2", "click frmParam.cmdWriteScen",
           "set frmParam.hsbCtScen 1", "set frmParam.chkEndProgr 1", "click frmParam.cmdWriteScen",
           "set frmParam.hsbCtScen 0"});
}

}  // namespace

// At zoom 1 the timeline is the picture it is without a strip, to the pixel, before and after a
// zoom in and out; zoomed, every column of it is the frame the strip shows in that column.
TEST(TimelineZoom, TheTimelineFollowsTheStripAndIsItsOwnPictureAtZoomOne) {
  Editor e;
  TwoScenes(e);
  e.openTone("zoom_timeline.wav", 60000);
  FrameTick(e.f);
  e.b.redraw();
  ASSERT_EQ(e.w.HScroll1.Max(), 1500);
  const auto zoomOne = e.timelinePixels();
  const auto zoomOneShapes = e.shapes();
  // The timeline drawn with no strip to follow.
  e.w.timelinePanel.view = nullptr;
  e.w.sound.redrawTimeline();
  PlaceKursor(e.w.timelinePanel, e.m.audio.PositionWaveFrame);
  EXPECT_EQ(e.timelinePixels(), zoomOne);
  EXPECT_EQ(e.shapes(), zoomOneShapes);
  e.w.timelinePanel.view = &e.b.scale();

  // Zoomed by 8 and scrolled to frame 60: pass 1 of scene 0 ends at frame 50 (grey, off the
  // left edge), scene 0 at 100 (black), scene 1 at 200 (black).
  StripScale& s = e.b.scale();
  e.lines({"click frmParam.cmdZoomIn", "click frmParam.cmdZoomIn", "click frmParam.cmdZoomIn"});
  ASSERT_DOUBLE_EQ(s.zoom, 8);
  e.lines({"set frmParam.hsbTrackScroll 60"});
  ASSERT_DOUBLE_EQ(s.leftFrame, 60);
  const Surface& p = e.w.Picture1.surface();
  auto at = [&](int x, int y) { return p.row(y)[x]; };
  for (double frame : {100.0, 200.0}) {
    const int x = static_cast<int>(std::lround(s.xOf(frame)));
    ASSERT_GE(x, 0);
    ASSERT_LT(x, p.width);
    EXPECT_EQ(at(x, 5), kBlack) << "scene end at frame " << frame << ", column " << x;
    EXPECT_NE(at(x + 4, 5), kBlack) << "the mark is one line, not a band";
  }
  // The current-scene bar (scene 0: frames 0..100) is cut at the left edge and ends at frame 100.
  EXPECT_NEAR(e.w.Shape3.pxLeft(), s.xOf(0), 1);
  EXPECT_NEAR(e.w.Shape3.pxLeft() + e.w.Shape3.pxWidth(), s.xOf(100), 1);
  EXPECT_TRUE(e.w.Shape3.Visible());
  // The beat grid of txtTemp (500 ms: a line every 100 frames) on the track rows.
  const int grid = static_cast<int>(std::lround(s.xOf(100)));
  EXPECT_EQ(at(grid, 60), kBlack);
  EXPECT_NE(at(static_cast<int>(std::lround(s.xOf(150))), 45), kBlack);
  // A frame out of sight puts no cursor at the edge; one in sight is under its column.
  e.hs.sound.position = 40 * 20;
  FrameTick(e.f);
  EXPECT_FALSE(e.w.ShapeKursor.Visible());
  e.hs.sound.position = 40 * 90;
  FrameTick(e.f);
  EXPECT_TRUE(e.w.ShapeKursor.Visible());
  EXPECT_EQ(e.w.ShapeKursor.pxLeft(), std::lround(s.xOf(90)));
  // The columns map to the strip's frames, for the timeline's own mouse.
  for (double x : {0.0, 100.0, 377.0, 756.0})
    EXPECT_EQ(FrameAtPixel(e.w.timelinePanel, x), std::lround(s.frameAt(x))) << "column " << x;

  // Back at zoom 1 both are as they were: the buttons, or Ctrl and the wheel over the timeline.
  e.lines({"click frmParam.cmdZoomOut", "click frmParam.cmdZoomOut", "wheel frmParam.Picture1 -1 ctrl"});
  ASSERT_DOUBLE_EQ(s.zoom, 1);
  e.hs.sound.position = 0;
  FrameTick(e.f);
  EXPECT_EQ(e.timelinePixels(), zoomOne);
  EXPECT_EQ(e.shapes(), zoomOneShapes);
}

// Zoomed in, the view turns a page when the playing track runs off its edge; a still track, or
// one whose frame is in sight, leaves the user's view alone.
TEST(TimelineZoom, APlayingTrackTurnsThePageWhenItRunsOffTheView) {
  Editor e;
  e.openTone("zoom_page.wav", 60000);
  StripScale& s = e.b.scale();
  e.lines({"click frmParam.cmdZoomIn", "click frmParam.cmdZoomIn", "click frmParam.cmdZoomIn"});
  ASSERT_DOUBLE_EQ(s.zoom, 8);  // 1500 frames in 757 columns: 187.5 frames in sight
  struct Step {
    bool playing;
    double frame, left;
  };
  for (const Step& st : {Step{false, 400, 0}, Step{true, 150, 0}, Step{true, 250, 250}, Step{true, 300, 250},
                         Step{true, 120, 120}, Step{true, 1490, 1500 - 187.5}}) {
    e.hs.sound.playing = st.playing;
    e.hs.sound.position = 40 * st.frame;
    FrameTick(e.f);
    EXPECT_DOUBLE_EQ(s.leftFrame, st.left) << "frame " << st.frame;
    EXPECT_EQ(e.w.ShapeKursor.Visible(), st.playing) << "frame " << st.frame;
  }
}

// Zoomed in, a press on the timeline means the frame under the pointer in the zoomed view: the
// lower half seeks there, the upper half picks the scene there; without a track it picks the
// scene for the editor.
TEST(TimelineZoom, TheTimelinesMouseMapsThroughTheZoom) {
  Editor e;
  TwoScenes(e);
  e.openTone("zoom_mouse.wav", 60000);
  StripScale& s = e.b.scale();
  e.b.zoom(8);
  e.lines({"set frmParam.hsbTrackScroll 80"});
  ASSERT_DOUBLE_EQ(s.leftFrame, 80);
  const double P = e.f.period();
  // Column 300 is frame 80 + 300 / (8 * 757 / 1500) = 154.3: the track goes to frame 154.
  e.lines({"mouse frmParam.Picture1 down left 300 70"});
  EXPECT_EQ(e.m.playback.SeekKadr, 154);
  EXPECT_DOUBLE_EQ(e.hs.sound.position, 154 * P);
  // The upper half: frame 154 lies in scene 1, which starts at frame 100.
  e.lines({"mouse frmParam.Picture1 down left 300 10"});
  EXPECT_EQ(e.m.playback.CtScen, 1);
  EXPECT_DOUBLE_EQ(e.hs.sound.position, 100 * P);
  // A column left of frame 100 is scene 0.
  e.lines({"mouse frmParam.Picture1 down left 50 10"});
  EXPECT_EQ(e.m.playback.CtScen, 0);
  EXPECT_DOUBLE_EQ(e.hs.sound.position, 0);
}

// Every seek that moves the show while a track is open puts the track the audio offset ahead,
// as the show reads it back: the scroll bar, its return on "Stop", both halves of the timeline
// and the strip's scrubbing; a negative offset never seeks before the track's start.
TEST(TrackSeeks, EverySeekKeepsTheAudioOffset) {
  struct Seek {
    const char* what;
    std::vector<std::string> lines;
    double frame;  // where the show is to stand
  };
  const std::vector<Seek> seeks = {
      {"scroll bar", {"set frmParam.HScroll1 200"}, 200},
      {"scroll bar, then Stop", {"set frmParam.HScroll1 180", "click frmParam.MMControl1(2)"}, 180},
      // 757 pixels for 1500 frames at zoom 1: column 100 is frame 198.
      {"timeline, track rows", {"mouse frmParam.Picture1 down left 100 70"}, 198},
      {"timeline, program rows", {"mouse frmParam.Picture1 down left 100 10"}, 100},
      {"timeline, its left edge", {"mouse frmParam.Picture1 down left 0 70"}, 0},
      {"strip scrubbed", {"mouse frmParam.PictureTrack down left 100 50", "mouse frmParam.PictureTrack up left 100 50"},
       198},
  };
  for (double offset : {0.0, 120.0, -300.0}) {
    for (const Seek& c : seeks) {
      SCOPED_TRACE(std::string(c.what) + ", offset " + std::to_string(offset));
      Editor e;
      TwoScenes(e);
      e.openTone("seek_offset.wav", 60000);
      e.b.setOffset(offset);
      e.b.redraw();
      const double P = e.f.period();
      e.lines(c.lines);
      const double ms = c.frame * P + offset;
      EXPECT_DOUBLE_EQ(e.hs.sound.position, ms > 0 ? ms : 0);
      EXPECT_DOUBLE_EQ(TrackSeekMs(e.m, c.frame, P), ms > 0 ? ms : 0);
      // The show, stepped from the track, stands on the frame chosen (where the track can
      // reach it).
      FrameTick(e.f);
      if (ms >= 0) {
        EXPECT_EQ(e.m.audio.PositionWaveFrame, static_cast<Long>(c.frame));
      }
    }
  }
}

// Each correction of the marks and a scene-end drag, done as the user does it: one step, which
// an undo takes back to the marks and scenes before it and a redo makes again.
TEST(BeatUndo, EveryCorrectionAndSceneEndDragIsOneStep) {
  struct State {
    std::vector<double> marks;
    std::vector<Long> lengths, temps;
    bool operator==(const State& o) const { return marks == o.marks && lengths == o.lengths && temps == o.temps; }
  };
  auto stateOf = [](Editor& e) {
    State st{e.b.grid().marks, {}, {}};
    for (int sc = 0; sc < 3; ++sc) {
      st.lengths.push_back(e.m.stores.Scen(sc, scen::length, 0));
      st.temps.push_back(e.m.stores.Scen(sc, scen::temp, 0));
    }
    return st;
  };
  auto column = [](Editor& e, double ms) { return e.b.scale().xOf(ms / e.f.period()); };
  const double marksRow = kStripMarksTop + 8, scenesRow = kStripRulerBottom + 5;
  struct Case {
    const char* what;
    std::function<std::vector<std::string>(Editor&)> action;
    bool detects = false;  // the step lands with a detection's result, some ticks later
  };
  const std::vector<Case> cases = {
      {"drag a mark",
       [&](Editor& e) {
         return std::vector<std::string>{Editor::mouse("down", "left", column(e, 1000), marksRow),
                                         Editor::mouse("move", "left", column(e, 1200), marksRow),
                                         Editor::mouse("up", "left", column(e, 1200), marksRow)};
       }},
      {"add a mark by a double-click",
       [&](Editor& e) {
         const double x = column(e, 1250);
         return std::vector<std::string>{Editor::mouse("down", "left", x, marksRow),
                                         Editor::mouse("up", "left", x, marksRow),
                                         "dblclick frmParam.PictureTrack"};
       }},
      {"delete a mark by a right-click",
       [&](Editor& e) { return std::vector<std::string>{Editor::mouse("down", "right", column(e, 1500), marksRow)}; }},
      {"shift all", [](Editor&) { return std::vector<std::string>{"click frmParam.mnuMarksShiftFwd"}; }},
      {"halve", [](Editor&) { return std::vector<std::string>{"click frmParam.mnuMarksHalve"}; }},
      {"double", [](Editor&) { return std::vector<std::string>{"click frmParam.mnuMarksDouble"}; }},
      {"tempo from the marks", [](Editor&) { return std::vector<std::string>{"click frmParam.mnuMarksTempo"}; }},
      {"re-detect", [](Editor&) { return std::vector<std::string>{"click frmParam.mnuMarksDetect"}; }, true},
      {"drag a scene's end onto a mark",
       [&](Editor& e) {
         // Scene 0 (8 beats of 500 ms) ends at 4000 ms; dragged to the mark at 3000 ms it has 6.
         return std::vector<std::string>{Editor::mouse("down", "left", column(e, 4000), scenesRow),
                                         Editor::mouse("move", "left", column(e, 3050), scenesRow),
                                         Editor::mouse("up", "left", column(e, 3050), scenesRow)};
       }},
      {"fit the scene", [](Editor&) { return std::vector<std::string>{"click frmParam.cmdFitScene"}; }},
  };
  // A drum track of 16 beats at 120 BPM, whose marks the corrections start from, corrected once
  // so that a re-detection has something to undo.
  const std::string track = test::TempPath("undo_drums.wav");
  ASSERT_TRUE(test::WriteDrumTrack(track, test::MakeDrumTrack({{120, 16}})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e;
    e.lines({"set frmParam.hsbCtScen 1", "set frmParam.chkEndProgr 1", "click frmParam.cmdWriteScen",
             "set frmParam.hsbCtScen 0", "dialog " + track, "click frmParam.optSinhronization(1)", "beats detect"});
    ASSERT_EQ(e.b.grid().marks.size(), 16u);
    // Uneven from the eighth mark on, so that the tempo and the fitting change the scenes.
    e.grid("0,500,1000,1500,2000,2500,3000,3500,4100,4600,5100,5600,6200");
    e.b.redraw();
    const State before = stateOf(e);
    const std::size_t steps = e.f.journal.steps();
    e.lines(c.action(e));
    if (c.detects) {
      EXPECT_TRUE(e.b.waitForDetection(60000));
    }
    const State after = stateOf(e);
    ASSERT_FALSE(after == before) << "the action changed nothing";
    EXPECT_EQ(e.f.journal.steps(), steps + 1);
    for (int turn = 0; turn < 2; ++turn) {
      e.lines({"click frmMDI.mnuUndo"});
      EXPECT_TRUE(stateOf(e) == before) << "undo, turn " << turn;
      e.lines({"click frmMDI.mnuRedo"});
      EXPECT_TRUE(stateOf(e) == after) << "redo, turn " << turn;
    }
    EXPECT_EQ(e.f.journal.steps(), steps + 1);
  }
  std::remove(track.c_str());
}
