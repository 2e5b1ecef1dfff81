// SPDX-License-Identifier: GPL-3.0-or-later
// The show played by beats on absolute deadlines: under a clock the test moves, timers that wake
// late and ticks that overrun do not stretch the show; outside playback every frame still waits
// the full period from its own start.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "support/started_program.h"
#include "ui/fountain.h"
#include "ui/frame_loop.h"

using namespace quillon;

namespace {

struct LateTimer : FrameTimer {
  explicit LateTimer(ManualClock& c) : clock(c) {}
  void start(int ms) override {
    pending = true;
    asked = ms;
  }
  void sleep(double ms) override { clock.now += ms; }
  ManualClock& clock;
  bool pending = false;
  int asked = 0;
};

struct ClockFirst {
  ManualClock clock;
};

struct Deadlines : ClockFirst, test::StartedProgram {
  LateTimer timer{clock};
  double tickCostMs = 5;
  double lateMs = 0;                 // every timer wakes this much after it was asked to
  std::vector<double> tickCosts;     // per frame, when given; else tickCostMs
  std::vector<double> frameStarts;   // clock at each frame's tick
  FrameLoop loop{f, timer, [this] {
                   frameStarts.push_back(m.playback.TimeKadrStart);
                   const size_t k = frameStarts.size() - 1;
                   clock.now += k < tickCosts.size() ? tickCosts[k] : tickCostMs;
                 }};
  Deadlines() : StartedProgram(160, 120, [this](Services& s) { s.clock = &clock; }) { clock.now = 5000; }
  void run(long long frames) {
    const long long until = loop.framesEnded() + frames;
    if (!timer.pending) loop.start();
    for (int guard = 0; loop.framesEnded() < until && guard < 100 * frames; ++guard) {
      ASSERT_TRUE(timer.pending);
      timer.pending = false;
      clock.now += timer.asked + lateMs;
      loop.fire();
    }
    ASSERT_EQ(loop.framesEnded(), until);
  }
};

}  // namespace

// 500 frames of 40 ms with every wake-up 1.5 ms late: by beats the run ends within one frame of
// 20 s (late wake-ups adding up would put it 0.75 s over); without playback the wait's lateness
// falls in its slack, and each frame carries the lateness of the wake-up that starts it. Each frame is a whole tick of the program, so
// the count is kept small enough for the sanitizer run.
TEST(FrameDeadlines, LateWakeUpsDoNotAddUpWhilePlayingByBeats) {
  struct Case {
    bool byBeats;
    double late;
    double minMs, maxMs;  // wall time of the 500 frames
  } cases[] = {
      {true, 1.5, 20000 - 40, 20000 + 40},
      {true, 0, 20000 - 40, 20000 + 40},
      // Each frame waits its period from its own start, then the next frame's timer wakes late.
      {false, 1.5, 500 * (40 + 1.5) - 1, 500 * (40 + 1.5) + 1},
  };
  for (const Case& c : cases) {
    Deadlines d;
    d.lateMs = c.late;
    if (c.byBeats) d.m.playback.Pusk = True;
    d.run(1);  // the frame that starts the run
    const double t0 = d.frameStarts.front();
    d.run(500);
    const double wall = d.frameStarts.back() - t0;
    EXPECT_GE(wall, c.minMs) << "by beats " << c.byBeats << ", late " << c.late;
    EXPECT_LE(wall, c.maxMs) << "by beats " << c.byBeats << ", late " << c.late;
  }
}

// One tick of 130 ms: its label shows the long frame in red, and the frames after it start on
// the schedule again instead of a whole period after the late one.
TEST(FrameDeadlines, ALongFrameShowsItsLengthAndTheNextOnesCatchUp) {
  Deadlines d;
  d.m.playback.Pusk = True;
  d.tickCosts = {5, 5, 130, 5, 5, 5, 5, 5, 5};
  std::vector<std::string> shown;
  std::vector<Long> colours;
  for (int k = 0; k < 9; ++k) {
    d.run(1);
    shown.push_back(d.f.frmSwitchGroupe.Label17.Caption());
    colours.push_back(d.f.frmSwitchGroupe.Label17.BackColor());
  }
  EXPECT_EQ(shown[2], "130");
  EXPECT_EQ(colours[2], RGB(255, 0, 0));
  EXPECT_EQ(shown[0], "40");
  EXPECT_EQ(colours[0], RGB(155, 197, 227));
  const double t0 = d.frameStarts[0];
  // Frame 2 starts at 80 and ends at 210; frames 3, 4 and 5 follow at once (their deadlines have
  // passed), and from frame 6 on every frame starts at t0 + n * 40 again.
  EXPECT_EQ(d.frameStarts[3] - t0, 210);
  EXPECT_EQ(d.frameStarts[4] - t0, 215);
  EXPECT_EQ(d.frameStarts[5] - t0, 220);
  for (int n = 6; n < 9; ++n) EXPECT_EQ(d.frameStarts[static_cast<size_t>(n)] - t0, 40.0 * n) << "frame " << n;
}

// Stopping, a new period and a stall past the give-up limit each begin a new schedule from the
// frame in hand: no burst of frames to make up for what came before.
TEST(FrameDeadlines, AStopANewPeriodOrAStallStartsAFreshSchedule) {
  struct Case {
    const char* what;
    int event;      // 0 stop, 1 period 80, 2 a tick of 3 s
    // From one frame's start to the next's after the event, wake-ups 2 ms late: stopped, the
    // period and the wake-up that starts the next frame (the wait's lateness is in its slack).
    double stepMs;
  } cases[] = {{"stop", 0, 40 + 2}, {"new period", 1, 80}, {"stall", 2, 40}};
  for (const Case& c : cases) {
    Deadlines d;
    d.lateMs = 2;
    d.m.playback.Pusk = True;
    d.run(3);
    if (c.event == 0) d.m.playback.Pusk = False;
    if (c.event == 1) d.f.frmSwitchGroupe.hsbPeriodKadra.setValue(80);
    if (c.event == 2) d.tickCosts = {5, 5, 5, 3000};
    d.run(5);
    ASSERT_EQ(d.frameStarts.size(), 8u);
    // Frame 3 or 4 begins the new schedule; the steps after it show which one is in force.
    for (size_t n = 5; n + 1 < d.frameStarts.size(); ++n)
      EXPECT_EQ(d.frameStarts[n + 1] - d.frameStarts[n], c.stepMs) << c.what << ", frame " << n;
  }
}
