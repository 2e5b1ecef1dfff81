// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor's timeline on real widgets: the bars and cursors lie over the timeline
// picture and the cursor moves while the show plays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "binding.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

TEST(DesktopShow, TheTimelineCursorMovesOverThePictureWhileTheShowPlays) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  f.frmParam.Show(&f.frmMDI);
  QApplication::processEvents();
  FormView* editor = desktop.viewOf(f.frmParam);
  ASSERT_NE(editor, nullptr);
  QWidget* picture = editor->widgetOf(&f.frmParam.Picture1);
  QWidget* cursor = editor->widgetOf(&f.frmParam.ShapeKursor);
  QWidget* bar = editor->widgetOf(&f.frmParam.Shape2);
  ASSERT_TRUE(picture && cursor && bar);
  EXPECT_EQ(picture->size(), QSize(757, 80));
  // The program bar is 765 pixels long in the picture's terms; on the screen it stops at the
  // picture's edge.
  EXPECT_TRUE(picture->geometry().contains(bar->geometry()));
  EXPECT_EQ(bar->geometry().top() - picture->geometry().top(), 14);
  EXPECT_TRUE(picture->geometry().contains(cursor->geometry()));
  EXPECT_EQ(cursor->height(), 80);
  const int start = cursor->x();
  f.frmProgram.optPuskProgr.setValue(true);
  for (int k = 0; k < 50; ++k) FrameTick(f);
  QApplication::processEvents();
  EXPECT_EQ(cursor->x() - picture->x(), f.frmParam.ShapeKursor.pxLeft());
  EXPECT_GT(cursor->x(), start + 300);
  // The window as drawn: the yellow cursor over the grey timeline.
  const QImage shot = editor->grab().toImage();
  EXPECT_EQ(shot.pixelColor(cursor->x(), picture->y() + 50), QColor(255, 255, 0));
  EXPECT_EQ(shot.pixelColor(cursor->x() + 3, picture->y() + 50), QColor(128, 128, 128));
}
