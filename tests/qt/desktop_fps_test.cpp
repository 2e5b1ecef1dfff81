// SPDX-License-Identifier: GPL-3.0-or-later
// The frames a second the desktop shows of a big fountain (16 groups of 64 type-5 nozzles on a
// ring, the live view at its start layout), counted as paints of the view over
// QUILLON_FPS_SECONDS (unset: skipped; a measurement wants an idle machine and its own X
// server, see bench/desktop_fps.sh). Prints the figures; fails only when nothing is shown.
// QUILLON_FPS_SHOT names a PNG file for the view at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "binding.h"
#include "qt/started_desktop.h"
#include "frame_clock_qt.h"
#include "platform/headless.h"
#include "render/draw_pool.h"
#include "render/render_context.h"
#include "services_qt.h"
#include "support/ring_scene.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

// Counts the paint events one widget receives, and the time between them while counting.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) : w_(w) { w->installEventFilter(this); }
  long long paints = 0;
  bool timing = false;
  std::vector<double> gapsMs;
  // The gap below which so large a share of the gaps lie, ms.
  double gapAt(double share) {
    if (gapsMs.empty()) return 0;
    std::vector<double> g = gapsMs;
    const size_t k = std::min(g.size() - 1, static_cast<size_t>(share * static_cast<double>(g.size())));
    std::nth_element(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(k), g.end());
    return g[k];
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::Paint) {
      ++paints;
      const double now = clock_.nsecsElapsed() / 1e6;
      if (timing && last_ >= 0) gapsMs.push_back(now - last_);
      last_ = now;
    }
    return false;
  }

 private:
  QWidget* w_;
  QElapsedTimer clock_ = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  double last_ = -1;
};

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

TEST(DesktopFps, TheBigFountainsFramesShownASecond) {
  const char* env = std::getenv("QUILLON_FPS_SECONDS");
  if (!env) GTEST_SKIP() << "set QUILLON_FPS_SECONDS to measure";
  const int seconds = std::atoi(env);
  ASSERT_GT(seconds, 0);
  test::StartedDesktop run;
  Fountain& f = run.f;
  Desktop& desktop = run.desktop;
  ModelState& m = f.ms;
  test::RingOfGroups(m, 16, 64);
  FormView* graph = desktop.viewOf(f.frmGraph);
  ASSERT_NE(graph, nullptr);
  QWidget* pic = graph->widgetOf(&f.frmGraph.pic1);
  ASSERT_NE(pic, nullptr);
  PaintCounter counter(pic);
  f.Timer4.fire();
  // The jets fill their histories over the first 100 frames: the count starts after them.
  const auto& loop = desktop.frameClock().loop();
  while (loop.framesEnded() < 110) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const long long paints0 = counter.paints, frames0 = loop.framesEnded();
  counter.timing = true;
  const double cpu0 = ProcessCpuMs();
  QElapsedTimer wall;
  wall.start();
  QEventLoop wait;
  QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &wait, &QEventLoop::quit);
  wait.exec();
  const double s = wall.elapsed() / 1000.0;
  const long long paints = counter.paints - paints0, frames = loop.framesEnded() - frames0;
  const bool whileSetUp = RenderContextOf(m).batch.lastDrawn() == JetBatch::Drawn::WhileSetUp;
  std::printf("[ figures  ] %dx%d view, %d drawing threads: %.1f paints a second, %.1f frames a second over %.1f s "
              "(period %d ms), %.0f ms of CPU a frame; the last frame drawn %s\n",
              pic->width(), pic->height(), ResolveDrawThreads(m.render.drawThreads), paints / s, frames / s, s, static_cast<int>(f.period()),
              (ProcessCpuMs() - cpu0) / static_cast<double>(frames > 0 ? frames : 1),
              whileSetUp ? "while it was set up" : "after its set-up");
  std::printf("[ figures  ] time between paints: median %.1f ms, 90 %% within %.1f ms, 99 %% within %.1f ms\n",
              counter.gapAt(0.5), counter.gapAt(0.9), counter.gapAt(0.99));
  // The view as the last of those frames left it, to look at.
  if (const char* shot = std::getenv("QUILLON_FPS_SHOT")) {
    EXPECT_TRUE(pic->grab().save(QString::fromLocal8Bit(shot)));
  }
  EXPECT_GT(paints, 0);
}
