// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QPalette>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include "binding.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

QAction* ComItem(Desktop& desktop, const QString& text) {
  for (QAction* a : desktop.mainView().menuBar()->actions())
    if (a->text() == QStringLiteral("Коммуникации"))
      for (QAction* b : a->menu()->actions())
        if (b->text() == text) return b;
  return nullptr;
}

// Leaves a picture of the window for a reviewer when QUILLON_SHOTS names a folder.
void Keep(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("QUILLON_SHOTS");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

}  // namespace

TEST(DmxPatchDesktop, ThePatchAndMonitorWindowsOnScreen) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  QApplication::processEvents();
  struct Item {
    QString caption;
    Form* form;
    QString title;
  } items[] = {{"Коммутация DMX...", &f.frmPatch, "  Коммутация DMX"},
               {"Монитор DMX...", &f.frmDmxMonitor, "  Монитор DMX"}};
  for (const Item& it : items) {
    QAction* a = ComItem(desktop, it.caption);
    ASSERT_NE(a, nullptr) << it.caption.toStdString();
    a->trigger();
    QApplication::processEvents();
    FormView* view = desktop.viewOf(*it.form);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), it.title);
  }
  FormView* patch = desktop.viewOf(f.frmPatch);
  auto* list = qobject_cast<QListWidget*>(patch->widgetOf(&f.frmPatch.lstDevices));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 16);
  // A row picked on screen fills the fields; a clash shows in the state line.
  list->setCurrentRow(1);
  QApplication::processEvents();
  EXPECT_EQ(f.frmPatch.lstDevices.ListIndex(), 1);
  EXPECT_EQ(f.frmPatch.txtAddress.Text(), "129");
  f.frmPatch.txtAddress.setText("100");
  QApplication::processEvents();
  auto* state = qobject_cast<QLabel*>(patch->widgetOf(&f.frmPatch.lblState));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->text().toStdString(), "Адреса перекрываются: строки 1 и 2");
  // The two rows in the clash are red on screen; the rest keep the list's own colour.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(list->item(k)->foreground().color() == QColor(255, 0, 0), k < 2) << "row " << k;
  auto* address = patch->widgetOf(&f.frmPatch.txtAddress);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->palette().color(QPalette::Text), QColor(255, 0, 0));
  Keep(patch, "patch.png");

  f.frm1.hsbNstr.setValue(40);
  f.frmPatch.cmdDefault.Click();
  f.frmDmx.txtAddress.setText("127.0.0.2");
  f.frmDmx.optProtocol(1).setValue(true);
  for (int t = 0; t < 2; ++t) FrameTick(f);
  f.frmDmxMonitor.redraw();
  QApplication::processEvents();
  FormView* monitor = desktop.viewOf(f.frmDmxMonitor);
  const QImage grid = monitor->widgetOf(&f.frmDmxMonitor.picSlots)->grab().toImage();
  // Group 0's forty nozzles at 99 % fill their cells' bars; the slots after them are free.
  const int cw = DmxMonitorWindow::kCellW, ch = DmxMonitorWindow::kCellH;
  EXPECT_NE(grid.pixel(cw / 2, ch - 3), grid.pixel(cw * 20 + cw / 2, ch * 4 - 3));
  Keep(monitor, "monitor.png");
}
