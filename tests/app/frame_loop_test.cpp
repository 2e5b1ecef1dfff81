// SPDX-License-Identifier: GPL-3.0-or-later
// The frame clock's waiting, under a clock the test moves: each frame is one tick, one timer
// that covers the rest of the period but its last moments and one sleep of those; never a poll,
// never a frame that ends early.
#include "ui/frame_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "ui/fountain.h"
#include "support/started_program.h"

using namespace quillon;

namespace {

// A timer that fires exactly when asked (or a little early), by moving the clock; a sleep moves
// it at once.
struct FakeTimer : FrameTimer {
  explicit FakeTimer(ManualClock& c) : clock(c) {}
  void start(int ms) override {
    pending = true;
    starts.push_back(ms);
  }
  void sleep(double ms) override {
    sleeps.push_back(ms);
    clock.now += ms;
  }
  ManualClock& clock;
  bool pending = false;
  std::vector<int> starts;
  std::vector<double> sleeps;
};

struct ClockDouble {
  ManualClock clock;
};

struct Clocked : ClockDouble, test::StartedProgram {
  FakeTimer timer{clock};
  double tickCostMs = 7;  // what each tick takes of the clock
  double earlyMs = 0;     // how much earlier than asked a timer of more than 1 ms fires
  bool held = false;
  FrameLoop loop{f, timer, [this] { clock.now += tickCostMs; }, [this] { return held; }};
  Clocked() : StartedProgram(160, 120, [this](Services& s) { s.clock = &clock; }) { clock.now = 1000; }
  // Lets the timer fire until `frames` more frames have ended; the timer starts of those frames.
  std::vector<int> run(long long frames) {
    const long long until = loop.framesEnded() + frames;
    const size_t first = timer.starts.size();
    if (timer.starts.empty()) loop.start();
    for (int guard = 0; loop.framesEnded() < until; ++guard) {
      if (guard > 100 * frames) {
        ADD_FAILURE() << "no end of frame after " << guard << " timer starts: the loop polls";
        break;
      }
      EXPECT_TRUE(timer.pending);
      timer.pending = false;
      const int ms = timer.starts.back();
      clock.now += ms > 1 ? ms - earlyMs : ms;
      loop.fire();
    }
    return {timer.starts.begin() + static_cast<long>(first), timer.starts.end()};
  }
  std::string shown() const { return f.frmSwitchGroupe.Label17.Caption(); }
};

TEST(FrameLoop, EachFrameIsOneTickAndOneWaitForTheRestOfThePeriod) {
  Clocked c;
  std::vector<int> starts = c.run(10);
  // The first start begins the first frame; then each frame's timer waits 40 - 7 ms but the
  // timer's slack, a sleep takes the slack, and the next frame is asked for at once.
  const int timed = 33 - static_cast<int>(FrameLoop::kTimerSlackMs);
  ASSERT_EQ(starts.size(), 21u);
  EXPECT_EQ(starts[0], 0);
  for (size_t k = 1; k < starts.size(); k += 2) {
    EXPECT_EQ(starts[k], timed) << "the wait of frame " << k / 2;
    EXPECT_EQ(starts[k + 1], 0) << "the next frame after frame " << k / 2;
  }
  EXPECT_EQ(c.timer.sleeps, std::vector<double>(10, FrameLoop::kTimerSlackMs));
  EXPECT_EQ(c.loop.framesBegun(), 10);
  EXPECT_EQ(c.clock.now, 1000 + 10 * 40);
  EXPECT_EQ(c.f.ms.playback.TimeKadrFact, 40);
  EXPECT_EQ(c.shown(), "40");
  EXPECT_EQ(c.f.frmSwitchGroupe.Label17.BackColor(), RGB(155, 197, 227));
}

TEST(FrameLoop, ATimerThatFiresEarlyLeadsToOneShortWaitNotToPolling) {
  Clocked c;
  c.earlyMs = 1;
  const std::vector<int> starts = c.run(5);
  // Per frame: the wait of 31 ms ending after 30, one more millisecond, the sleep of the last
  // two, the next frame.
  const std::vector<int> frame = {31, 1, 0};
  ASSERT_EQ(starts.size(), 1 + 5 * frame.size());
  for (size_t k = 1; k < starts.size(); ++k) EXPECT_EQ(starts[k], frame[(k - 1) % 3]) << k;
  EXPECT_EQ(c.timer.sleeps, std::vector<double>(5, 2.0));
  EXPECT_EQ(c.clock.now, 1000 + 5 * 40);
  EXPECT_EQ(c.shown(), "40");
}

// A timer that wakes late takes the slack before the frame's end instead of stretching it.
TEST(FrameLoop, ATimerThatWakesLateEndsTheFrameOnTime) {
  Clocked c;
  c.earlyMs = -1.5;  // every wait of more than a millisecond comes back 1.5 ms late
  c.run(5);
  EXPECT_EQ(c.timer.sleeps, std::vector<double>(5, 0.5));
  EXPECT_EQ(c.clock.now, 1000 + 5 * 40);
  EXPECT_EQ(c.f.ms.playback.TimeKadrFact, 40);
}

TEST(FrameLoop, ASlowTickIsNotFollowedByAWait) {
  Clocked c;
  c.tickCostMs = 55;
  const std::vector<int> starts = c.run(3);
  EXPECT_EQ(starts, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(c.clock.now, 1000 + 3 * 55);
  EXPECT_EQ(c.shown(), "55");
  EXPECT_EQ(c.f.frmSwitchGroupe.Label17.BackColor(), RGB(255, 0, 0));
}

TEST(FrameLoop, APeriodSetDuringTheWaitCountsFromTheStartOfTheFrame) {
  Clocked c;
  c.loop.start();
  c.timer.pending = false;
  c.loop.fire();  // the first frame's tick at 1000; its wait is asked for
  ASSERT_EQ(c.timer.starts.back(), 31);
  c.clock.now += 10;  // a user moves the period slider 17 ms into the frame
  c.f.frmSwitchGroupe.hsbPeriodKadra.setValue(2000);
  c.clock.now += 21;  // the wait of 31 ms is over: the loop waits on for the new period
  c.loop.fire();
  EXPECT_EQ(c.timer.starts.back(), 2000 - 38 - 2);
  EXPECT_EQ(c.loop.framesEnded(), 0);
  EXPECT_TRUE(c.timer.sleeps.empty());
  c.clock.now += 1960;
  c.loop.fire();
  EXPECT_EQ(c.timer.sleeps, std::vector<double>{2.0});
  EXPECT_EQ(c.loop.framesEnded(), 1);
  EXPECT_EQ(c.shown(), "2000");
}

TEST(FrameLoop, AModalDialogHoldsTheAnimation) {
  Clocked c;
  c.held = true;
  c.loop.start();
  for (int k = 0; k < 3; ++k) {
    c.timer.pending = false;
    c.clock.now += c.timer.starts.back();
    c.loop.fire();
  }
  EXPECT_EQ(c.loop.framesBegun(), 0);
  EXPECT_EQ(c.timer.starts, (std::vector<int>{0, FrameLoop::kHeldRetryMs, FrameLoop::kHeldRetryMs,
                                              FrameLoop::kHeldRetryMs}));
  c.held = false;
  c.run(1);
  EXPECT_EQ(c.loop.framesBegun(), 1);
}

}  // namespace
