// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame_loop.h"

#include <cmath>

#include "ui/fountain.h"
#include "ui/frame_clock.h"

namespace quillon {

FrameLoop::FrameLoop(Fountain& f, FrameTimer& timer, std::function<void()> afterTick, std::function<bool()> held)
    : f_(f), timer_(timer), afterTick_(std::move(afterTick)), held_(std::move(held)) {}

void FrameLoop::start() {
  inFrame_ = false;
  timer_.start(0);
}

void FrameLoop::fire() {
  if (f_.ended()) return;
  if (inFrame_) {
    waitRest();
    return;
  }
  if (held_ && held_()) {
    onSchedule_ = false;
    timer_.start(kHeldRetryMs);
    return;
  }
  planFrame();
  FrameBegin(f_);
  ++begun_;
  if (afterTick_) afterTick_();
  inFrame_ = true;
  waitRest();
}

void FrameLoop::planFrame() {
  const int P = f_.period();
  const double now = f_.sv.clock->nowMs();
  const bool byBeats = f_.ms.playback.Pusk != False;
  if (byBeats && onSchedule_ && P == schedulePeriod_ &&
      now - (scheduleStart_ + static_cast<double>(scheduleFrame_ + 1) * P) <= kScheduleGiveUpMs) {
    ++scheduleFrame_;
    return;
  }
  onSchedule_ = byBeats;
  scheduleStart_ = now;
  scheduleFrame_ = 0;
  schedulePeriod_ = P;
}

double FrameLoop::frameEnd() {
  const int P = f_.period();
  // A new period, or a show stopped in the middle of the frame, ends the run: this frame then
  // lasts the period from its own start, as every frame outside a run does.
  if (onSchedule_ && (P != schedulePeriod_ || f_.ms.playback.Pusk == False)) onSchedule_ = false;
  if (onSchedule_) return scheduleStart_ + static_cast<double>(scheduleFrame_ + 1) * P;
  return f_.ms.playback.TimeKadrStart + P;
}

void FrameLoop::waitRest() {
  // The period is read afresh on every pass, so a change takes effect within this wait. One
  // timer covers the rest of it but its last moments; a timer that fires early only leads to a
  // second, shorter one, never to polling.
  double left = frameEnd() - f_.sv.clock->nowMs();
  if (left > kTimerSlackMs) {
    timer_.start(static_cast<int>(std::ceil(left - kTimerSlackMs)));
    return;
  }
  // A sleep lasts at least what it was asked; the second pass only covers a clock that reads
  // coarser than the sleep.
  for (int pass = 0; pass < 2 && left > 0; ++pass) {
    timer_.sleep(left);
    left = frameEnd() - f_.sv.clock->nowMs();
  }
  if (left > 0) {
    timer_.start(1);
    return;
  }
  FrameEnd(f_);
  ++ended_;
  inFrame_ = false;
  // The next frame starts as soon as the events that came in meanwhile are handled.
  timer_.start(0);
}

}  // namespace quillon
