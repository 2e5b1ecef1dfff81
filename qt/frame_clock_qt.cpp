#include "frame_clock_qt.h"

#include <QApplication>
#include <cmath>

#include "ui/fountain.h"
#include "ui/frame_clock.h"

namespace quillon {

QtFrameClock::QtFrameClock(Fountain& f, std::function<void()> afterTick) : f_(f), afterTick_(std::move(afterTick)) {
  // The live view's frames on the event loop: one that would hold the window longer than this is
  // thinned, and says so in the view's corner.
  f_.liveDrawBudgetMs = kLiveDrawBudgetMs;
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { inFrame_ ? waitRest() : frame(); });
}

void QtFrameClock::start() {
  inFrame_ = false;
  timer_.start(0);
}

void QtFrameClock::frame() {
  if (f_.ended()) return;
  // A modal dialog holds the animation, as it holds the rest of the interface.
  if (QApplication::activeModalWidget()) {
    timer_.start(20);
    return;
  }
  FrameBegin(f_);
  if (afterTick_) afterTick_();
  inFrame_ = true;
  waitRest();
}

void QtFrameClock::waitRest() {
  // The period is read afresh on every pass, so a change takes effect within this wait.
  const double left = f_.period() - (f_.sv.clock->nowMs() - f_.ms.TimeKadrStart);
  if (left > 0) {
    timer_.start(static_cast<int>(std::ceil(left)));
    return;
  }
  FrameEnd(f_);
  inFrame_ = false;
  timer_.start(0);
}

}  // namespace quillon
