#include "frame_clock_qt.h"

#include <QApplication>

namespace quillon {

QtFrameClock::QtFrameClock(Fountain& f, std::function<void()> afterTick)
    : loop_(f, *this, std::move(afterTick), [] { return QApplication::activeModalWidget() != nullptr; }) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { loop_.fire(); });
}

void QtFrameClock::start() { loop_.start(); }

void QtFrameClock::start(int ms) { timer_.start(ms); }

}  // namespace quillon
