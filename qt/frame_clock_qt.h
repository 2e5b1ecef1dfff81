#pragma once
#include <QObject>
#include <QTimer>

namespace quillon {

class Fountain;

// The frame loop on the event loop: a tick, then the interface works until the set period has
// passed since the tick began. The wait is a precise single-shot timer, not a busy loop.
class QtFrameClock : public QObject {
 public:
  static constexpr double kLiveDrawBudgetMs = 150;
  explicit QtFrameClock(Fountain& f, std::function<void()> afterTick);
  void start();

 private:
  void frame();
  void waitRest();
  Fountain& f_;
  std::function<void()> afterTick_;
  QTimer timer_;
  bool inFrame_ = false;
};

}  // namespace quillon
