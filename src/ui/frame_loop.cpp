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
    timer_.start(kHeldRetryMs);
    return;
  }
  FrameBegin(f_);
  ++begun_;
  if (afterTick_) afterTick_();
  inFrame_ = true;
  waitRest();
}

void FrameLoop::waitRest() {
  // The period is read afresh on every pass, so a change takes effect within this wait. One
  // timer covers the whole rest of it; a timer that fires early only leads to a second, shorter
  // one, never to polling.
  const double left = f_.period() - (f_.sv.clock->nowMs() - f_.ms.TimeKadrStart);
  if (left > 0) {
    timer_.start(static_cast<int>(std::ceil(left)));
    return;
  }
  FrameEnd(f_);
  ++ended_;
  inFrame_ = false;
  // The next frame starts as soon as the events that came in meanwhile are handled.
  timer_.start(0);
}

}  // namespace quillon
