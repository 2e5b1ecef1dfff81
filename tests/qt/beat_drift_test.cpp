// SPDX-License-Identifier: GPL-3.0-or-later
// The show played by beats against the wall clock on the desktop's own frame clock: over a run
// of QUILLON_DRIFT_SECONDS (unset: skipped, the run is long and wants an idle machine) the frames
// begun stay within one of seconds * 1000 / P.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "binding.h"
#include "frame_clock_qt.h"
#include "platform/headless.h"
#include "services_qt.h"
#include "ui/fountain.h"

using namespace quillon;

TEST(DesktopDrift, PlaybackByBeatsKeepsToTheWallClock) {
  const char* env = std::getenv("QUILLON_DRIFT_SECONDS");
  if (!env) GTEST_SKIP() << "set QUILLON_DRIFT_SECONDS to measure";
  const int seconds = std::atoi(env);
  ASSERT_GT(seconds, 0);
  QtClock clock;
  HeadlessServices hs;
  Services sv = hs.services();
  sv.clock = &clock;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  f.Timer4.fire();
  f.frmProgram.optPuskProgr.setValue(true);
  QApplication::processEvents();
  // The run starts with the first frame played by beats: its start is the schedule's.
  const auto& loop = desktop.frameClock().loop();
  const long long before = loop.framesBegun();
  while (loop.framesBegun() == before) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const long long first = loop.framesBegun();
  const double t0 = f.ms.playback.TimeKadrStart;
  QEventLoop wait;
  QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &wait, &QEventLoop::quit);
  wait.exec();
  // Frame n of the run begins at t0 + n P: by now frames 0 .. floor(elapsed / P) are due.
  const double ms = clock.nowMs() - t0;
  const long long frames = loop.framesBegun() - first + 1;
  const double P = f.period();
  std::printf("[ figures  ] %.0f ms of playback by beats at P = %.0f: %lld frames begun, %.2f due, "
              "%+.2f frames\n",
              ms, P, frames, ms / P, frames - ms / P);
  EXPECT_NEAR(static_cast<double>(frames), ms / P, 1.0);
}
