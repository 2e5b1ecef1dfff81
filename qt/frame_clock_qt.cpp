// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_clock_qt.h"

#include <QApplication>
#include <chrono>
#include <thread>

#include "ui/fountain.h"

namespace quillon {

QtFrameClock::QtFrameClock(Fountain& f, std::function<void()> afterTick)
    : loop_(f, *this, std::move(afterTick), [] { return QApplication::activeModalWidget() != nullptr; }) {
  // The live view's frames on the event loop: one that would hold the window longer than this is
  // thinned, and says so in the view's corner.
  f.liveDrawBudgetMs = kLiveDrawBudgetMs;
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { loop_.fire(); });
}

void QtFrameClock::start() { loop_.start(); }

void QtFrameClock::start(int ms) { timer_.start(ms); }

void QtFrameClock::sleep(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

}  // namespace quillon
