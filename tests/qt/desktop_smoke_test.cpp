#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "binding.h"
#include "platform/headless.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {
QAction* findAction(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (a->text() == text) return a;
    if (a->menu())
      if (QAction* inner = findAction(a->menu(), text)) return inner;
  }
  return nullptr;
}

QMenu* topMenu(QMainWindow& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == title) return a->menu();
  return nullptr;
}
}  // namespace

TEST(Desktop, MainWindowOpensWithItsMenus) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  QApplication::processEvents();
  MainView& w = desktop.mainView();
  EXPECT_EQ(w.windowTitle(), QString("Verdane-Quillon.m v4.0"));
  QStringList titles;
  for (QAction* a : w.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"Файл", "Моделирование", "Визуализация", "Настройки", "Коммуникации", "Окна",
                                 "О программе"}));
  QMenu* viz = topMenu(w, "Визуализация");
  ASSERT_NE(viz, nullptr);
  QAction* persp = findAction(viz, " 3D");
  QAction* plan = findAction(viz, "План");
  ASSERT_NE(persp, nullptr);
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(persp->isChecked());
  EXPECT_FALSE(plan->isChecked());

  plan->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(f.frmMDI.mnuVievIzo.Checked());
  EXPECT_FALSE(f.frmMDI.mnuVievPersp.Checked());
  EXPECT_TRUE(plan->isChecked());
  EXPECT_FALSE(persp->isChecked());
  FormView* graph = desktop.viewOf(f.frmGraph);
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(graph->isVisible());
}

TEST(Desktop, WidgetsAndControlsFollowEachOtherWithoutEcho) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  FormView* sw = desktop.viewOf(f.frmSwitchGroupe);
  ASSERT_NE(sw, nullptr);
  auto* bar = qobject_cast<QScrollBar*>(sw->widgetOf(&f.frmSwitchGroupe.hsbPeriodKadra));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 40);
  int changes = 0;
  auto previous = f.frmSwitchGroupe.hsbPeriodKadra.Change;
  f.frmSwitchGroupe.hsbPeriodKadra.Change = [&] {
    ++changes;
    if (previous) previous();
  };
  bar->setValue(100);  // as a user's click on the bar
  EXPECT_EQ(f.frmSwitchGroupe.hsbPeriodKadra.Value(), 100);
  EXPECT_EQ(changes, 1);
  f.frmSwitchGroupe.hsbPeriodKadra.setValue(60);  // the program moves it: the widget follows silently
  EXPECT_EQ(bar->value(), 60);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(sw->isVisible());
  EXPECT_EQ(sw->width(), 3480 / 15);
  EXPECT_EQ(sw->height(), 1650 / 15);
}
