// SPDX-License-Identifier: GPL-3.0-or-later
// The show played by beats against the wall clock on the desktop's own frame clock: over a run
// of QUILLON_DRIFT_SECONDS (unset: skipped, the run is long and wants an idle machine) the frames
// begun since the run's first frame stay within one of those due by the wall clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "binding.h"
#include "qt/started_desktop.h"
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
  test::StartedDesktop run;
  Fountain& f = run.f;
  QtClock& clock = run.clock;
  Desktop& desktop = run.desktop;
  f.Timer4.fire();
  f.frmProgram.optPuskProgr.setValue(true);
  // The wall clock is read from the start of the run's first frame, as the loop planned it: a
  // first frame that begins late (the click's own work, the show's first drawing) moves no
  // deadline after it, and measuring from its start would count that lateness as frames gained.
  const auto& loop = desktop.frameClock().loop();
  while (!loop.onSchedule()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double t0 = loop.scheduleStartMs();
  const double P = f.period();
  // Read half a period past the end, between two deadlines, where the count due is plain.
  const double endMs = t0 + seconds * 1000.0 + P / 2;
  // Wake a little before that, then let the frames begin as they come until it has passed.
  QEventLoop wait;
  QTimer::singleShot(std::max(0, static_cast<int>(endMs - clock.nowMs()) - 5), Qt::PreciseTimer, &wait,
                     &QEventLoop::quit);
  wait.exec();
  while (clock.nowMs() < endMs) QApplication::processEvents(QEventLoop::AllEvents, 1);
  const double ms = clock.nowMs() - t0;
  ASSERT_TRUE(loop.onSchedule()) << "the run was broken off";
  ASSERT_EQ(loop.scheduleStartMs(), t0) << "the run started again";
  // By then frames 0 .. floor(ms / P) are due: one more than the periods that have passed.
  const long long begun = loop.scheduleFrame() + 1;
  const long long due = static_cast<long long>(std::floor(ms / P)) + 1;
  const double late = (f.ms.playback.TimeKadrStart - t0) / P - static_cast<double>(loop.scheduleFrame());
  std::printf("[ figures  ] %.0f ms of playback by beats at P = %.0f: %lld frames begun, %lld due, %+lld; "
              "the last began %.2f frames after its deadline\n",
              ms, P, begun, due, begun - due, late);
  EXPECT_LE(std::llabs(begun - due), 1);
}
