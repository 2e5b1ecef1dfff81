#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <QElapsedTimer>
#include <QImage>

#include "binding.h"
#include "frame_clock_qt.h"
#include "services_qt.h"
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

namespace {
// Lets the event loop (and so the frame clock) run for ms milliseconds.
void runFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

int countNonBlack(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0) ++n;
  return n;
}
}  // namespace

TEST(Desktop, TheViewWindowAnimatesOnScreen) {
  QtClock clock;
  HeadlessServices hs;
  Services sv = hs.services();
  sv.clock = &clock;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  f.Timer4.fire();  // as the start timer does half a second after start-up
  runFor(300);
  FormView* graph = desktop.viewOf(f.frmGraph);
  ASSERT_NE(graph, nullptr);
  QWidget* pic = graph->widgetOf(&f.frmGraph.pic1);
  ASSERT_NE(pic, nullptr);
  const QImage first = pic->grab().toImage();
  runFor(200);
  const QImage second = pic->grab().toImage();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_GT(countNonBlack(first), 1000);
  int changed = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if (first.pixel(x, y) != second.pixel(x, y)) ++changed;
  EXPECT_GT(changed, 50) << "the water did not move between two frames";
  // The frame label shows the measured period on time.
  EXPECT_NE(f.frmSwitchGroupe.Label17.Caption(), "99999");
}

namespace {
// The share of a widget's pixels that are clearly green (green well above red and blue).
double greenShare(QWidget* w) {
  const QImage img = w->grab().toImage();
  int green = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.green() > 120 && c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++green;
    }
  return img.isNull() ? 0.0 : static_cast<double>(green) / (img.width() * img.height());
}
}  // namespace

TEST(Desktop, TheSoloButtonIsDrawnGreenInBothStates) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  QApplication::processEvents();
  FormView* sw = desktop.viewOf(f.frmSwitchGroupe);
  ASSERT_NE(sw, nullptr);
  QWidget* solo = sw->widgetOf(&f.frmSwitchGroupe.chkSolo);
  ASSERT_NE(solo, nullptr);
  ASSERT_EQ(f.frmSwitchGroupe.chkSolo.BackColor(), RGB(0, 255, 0));
  // Its face, not only an outline: most of the button is green, up or down.
  EXPECT_GT(greenShare(solo), 0.5);
  f.frmSwitchGroupe.chkSolo.setValue(1);
  QApplication::processEvents();
  EXPECT_GT(greenShare(solo), 0.5);
}

// The desktop's frame clock gives the live view its drawing budget; a program without it (the
// script runner, the exports) has none, and draws every drop.
TEST(Desktop, TheLiveViewDrawsOnTheFrameClocksBudget) {
  HeadlessServices hs;
  Fountain f(hs.services());
  EXPECT_EQ(f.liveDrawBudgetMs, 0);
  Desktop desktop(f);
  EXPECT_EQ(f.liveDrawBudgetMs, QtFrameClock::kLiveDrawBudgetMs);
  EXPECT_GT(f.liveDrawBudgetMs, 0);
}
