// SPDX-License-Identifier: GPL-3.0-or-later
// The track strip on real widgets: it sits under the timeline inside the grown editor window,
// shows the detected marks of an open drum track, and the zoom buttons act on it and on the
// timeline above together. With QUILLON_SHOT_DIR set the window is saved there as a picture to
// look at; QUILLON_SHOT_HOLD_MS keeps it on the screen that long for a picture of the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../common/beat_tracks.h"
#include "../common/sound_fixture.h"
#include "binding.h"
#include "platform/headless.h"
#include "services_qt.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

TEST(DesktopTrackStrip, TheStripShowsTheMarksUnderTheTimelineAndZooms) {
  const std::string path = test::TempPath("strip.wav");
  ASSERT_TRUE(test::WriteDrumTrack(path, test::MakeDrumTrack({{128, 40}})));
  HeadlessServices hs;
  QtTextDrawer text;
  Services sv = hs.services();
  sv.text = &text;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  f.frmParam.Show(&f.frmMDI);
  ASSERT_TRUE(f.frmParam.sound.OpenAudio(path));
  ASSERT_TRUE(f.beats.waitForDetection(60000));
  FrameTick(f);
  QApplication::processEvents();
  FormView* editor = desktop.viewOf(f.frmParam);
  ASSERT_NE(editor, nullptr);
  QWidget* strip = editor->widgetOf(&f.beats.PictureTrack);
  QWidget* timeline = editor->widgetOf(&f.frmParam.Picture1);
  ASSERT_TRUE(strip && timeline);
  EXPECT_EQ(strip->size(), QSize(757, kStripHeight));
  EXPECT_GE(strip->y(), timeline->y() + timeline->height());
  EXPECT_LE(strip->mapTo(editor, QPoint(0, strip->height())).y(), editor->height());
  auto marksShown = [&] {
    const QImage shot = strip->grab().toImage();
    int n = 0;
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, kStripHeight - 2);
      n += c == QColor(255, 192, 64) || c == QColor(255, 255, 0);
    }
    return n;
  };
  const int wide = marksShown();
  EXPECT_GE(wide, 40);
  // The timeline's black mark at the end of the one scene (frame 100 of M), at zoom 1 and zoomed.
  const double M = f.frmParam.HScroll1.Max();
  ASSERT_GT(M, 200);
  auto sceneEndShown = [&](double zoom) {
    const QImage shot = timeline->grab().toImage();
    const int x = static_cast<int>(std::lround(zoom * 757 * 100 / M));
    return shot.pixelColor(x, 5) == QColor(0, 0, 0) && shot.pixelColor(x + 3, 5) != QColor(0, 0, 0);
  };
  EXPECT_TRUE(sceneEndShown(1));
  auto* zoomIn = qobject_cast<QAbstractButton*>(editor->widgetOf(&f.beats.cmdZoomIn));
  ASSERT_NE(zoomIn, nullptr);
  zoomIn->click();
  zoomIn->click();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(f.beats.scale().zoom, 4);
  const int zoomed = marksShown();
  EXPECT_LT(zoomed, wide);
  EXPECT_GT(zoomed, 4);
  EXPECT_TRUE(sceneEndShown(4));
  EXPECT_FALSE(sceneEndShown(1));
  if (const char* dir = std::getenv("QUILLON_SHOT_DIR")) {
    f.beats.cmdWaveZoom.Click();
    QApplication::processEvents();
    editor->grab().save(QString::fromStdString(std::string(dir) + "/track_strip.png"));
  }
  if (const char* hold = std::getenv("QUILLON_SHOT_HOLD_MS")) {
    QEventLoop wait;
    QTimer::singleShot(std::atoi(hold), &wait, &QEventLoop::quit);
    wait.exec();
  }
  std::remove(path.c_str());
}
