// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame clock for an event loop that waits with a one-shot timer: a tick, then the event
// loop runs until the set period has passed since the tick began, then the frame's length is
// shown. Between frames the process sleeps in the event loop instead of spinning, so the clock
// costs only what the ticks cost; the last moments of the wait are slept on the thread, so the
// wait ends within a fraction of a millisecond of the period.
#include <functional>

namespace quillon {

class Fountain;

// A single-shot timer of the front end: after start(ms) it calls back once, ms from now.
class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  virtual void start(int ms) = 0;
  // Holds the calling thread for ms, less than FrameLoop::kTimerSlackMs: the end of a wait,
  // finer than the timer.
  virtual void sleep(double ms) = 0;
};

class FrameLoop {
 public:
  // afterTick runs right after each tick (a front end repaints there); held() says that a
  // modal dialog holds the interface, which holds the animation too.
  FrameLoop(Fountain& f, FrameTimer& timer, std::function<void()> afterTick = {},
            std::function<bool()> held = {});
  // Arms the timer for the first frame.
  void start();
  // The timer's call back: begins a frame, or goes on with the wait of the frame in hand.
  void fire();
  // Frames begun and frames ended since construction.
  long long framesBegun() const { return begun_; }
  long long framesEnded() const { return ended_; }
  // The run of frames on deadlines in hand: whether there is one, the clock when its first frame
  // began (frame n of it is due at that + n P), and the number of the frame begun last.
  bool onSchedule() const { return onSchedule_; }
  double scheduleStartMs() const { return scheduleStart_; }
  long long scheduleFrame() const { return scheduleFrame_; }

  // A timer of the event loop counts whole milliseconds and wakes up to about one after its
  // time (measured on the desktop: a wait of 3 ms came back after 3.7, so a 40 ms frame lasted
  // 41.4). The timer covers a wait up to this much before its end, and the rest is slept on the
  // thread, so that a frame ends within a fraction of a millisecond of its period; the
  // interface answers no event for that long.
  static constexpr double kTimerSlackMs = 2;
  // While a modal dialog is open, how often the loop looks whether it has closed.
  static constexpr int kHeldRetryMs = 20;
  // A show played by beats that falls this far behind its schedule (a frozen machine, a
  // debugger) starts a new schedule rather than racing through the frames it missed, ms.
  static constexpr double kScheduleGiveUpMs = 1000;

 private:
  // The show played by beats keeps its frames on absolute deadlines: frame n of a run ends at
  // start + (n + 1) P, so the lateness of one wake-up is taken out of the next wait instead of
  // being added to the show's length.
  void planFrame();
  double frameEnd();
  void waitRest();
  Fountain& f_;
  FrameTimer& timer_;
  std::function<void()> afterTick_;
  std::function<bool()> held_;
  bool inFrame_ = false;
  long long begun_ = 0, ended_ = 0;
  bool onSchedule_ = false;  // this frame belongs to a run of frames on deadlines
  double scheduleStart_ = 0; // clock at the start of the run's first frame, ms
  long long scheduleFrame_ = 0;  // this frame's number in the run
  int schedulePeriod_ = 0;   // the period the run was planned with, ms
};

}  // namespace quillon
