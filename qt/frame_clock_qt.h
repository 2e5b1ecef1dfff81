// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

#include "ui/frame_loop.h"

namespace quillon {

class Fountain;

// The frame loop on the event loop: a precise single-shot timer waits out each frame, and a
// sleep of the thread its last moments.
class QtFrameClock : public QObject, private FrameTimer {
 public:
  static constexpr double kLiveDrawBudgetMs = 150;
  explicit QtFrameClock(Fountain& f, std::function<void()> afterTick);
  void start();
  const FrameLoop& loop() const { return loop_; }

 private:
  void start(int ms) override;
  void sleep(double ms) override;
  QTimer timer_;
  FrameLoop loop_;
};

}  // namespace quillon
