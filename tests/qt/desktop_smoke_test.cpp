// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "frame_clock_qt.h"

#include "binding.h"
#include "qt/started_desktop.h"
#include "frame_clock_qt.h"
#include "services_qt.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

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
  EXPECT_EQ(titles, (QStringList{"Файл", "Правка", "Моделирование", "Визуализация", "Настройки", "Коммуникации", "Окна",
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

// Every widget shows its control's tool tip, in a tool window that has not the focus too; with
// "Keep my arrangement" on a tool window may grow beyond its content, never shrink below it.
TEST(Desktop, ToolTipsShowAndAKeptArrangementLetsAToolWindowGrow) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  FormView* pool = desktop.viewOf(f.frmPosition);
  ASSERT_NE(pool, nullptr);
  EXPECT_TRUE(pool->testAttribute(Qt::WA_AlwaysShowToolTips));
  QWidget* bar = pool->widgetOf(&f.frmPosition.hsbRotBas);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->toolTip().toStdString(), "Поворот бассейна (%) — от -100 до 100");
  const QSize own = pool->size();
  EXPECT_EQ(pool->minimumSize(), own);
  EXPECT_EQ(pool->maximumSize(), own);
  f.frmMDI.mnuKeepArrangement.choose();
  EXPECT_EQ(pool->minimumSize(), own);
  EXPECT_GT(pool->maximumWidth(), 10000);
  // Once the window is settled on the screen, as the window manager reports a user's drag.
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 5);
  pool->resize(own.width() + 80, own.height() + 20);
  EXPECT_EQ(f.frmPosition.ScaleWidth(), (own.width() + 80) * 15);
  EXPECT_EQ(f.frmPosition.ScaleHeight(), (own.height() + 20) * 15);
  f.frmMDI.mnuKeepArrangement.choose();
  EXPECT_EQ(pool->size(), own);
  EXPECT_EQ(pool->maximumSize(), own);
  EXPECT_EQ(f.frmPosition.ScaleWidth(), own.width() * 15);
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
  test::StartedDesktop run;
  Fountain& f = run.f;
  Desktop& desktop = run.desktop;
  FormView* sw = desktop.viewOf(f.frmSwitchGroupe);
  ASSERT_NE(sw, nullptr);
  auto* label = qobject_cast<QLabel*>(sw->widgetOf(&f.frmSwitchGroupe.Label17));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "99999") << "before the first frame";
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

  // The frame label shows the measured period on time: what it shows at the end of each frame
  // of one second, as the screen shows it.
  std::vector<int> shown;
  std::vector<Long> colours;
  long long seen = desktop.frameClock().loop().framesEnded();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 1000) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (desktop.frameClock().loop().framesEnded() == seen) continue;
    seen = desktop.frameClock().loop().framesEnded();
    shown.push_back(label->text().toInt());
    colours.push_back(f.frmSwitchGroupe.Label17.BackColor());
  }
  ASSERT_GE(shown.size(), 10u);
  // No frame ends before its period; a busy machine may delay one now and then, so the typical
  // frame decides: 40 ms, or 41 as the clock rounds, on light blue.
  for (int ms : shown) EXPECT_GE(ms, 40);
  std::vector<int> sorted = shown;
  std::sort(sorted.begin(), sorted.end());
  const int median = sorted[sorted.size() / 2];
  EXPECT_TRUE(median == 40 || median == 41) << "median frame " << median << " ms";
  const auto onTime = std::count(colours.begin(), colours.end(), RGB(155, 197, 227));
  EXPECT_GT(onTime * 2, static_cast<long>(colours.size())) << "most frames on time, light blue";
}

namespace {
double CpuMs() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}
}  // namespace

TEST(Desktop, TheFrameClockRunsAtItsPeriodAndSleepsBetweenFrames) {
  test::StartedDesktop run;
  Fountain& f = run.f;
  Desktop& desktop = run.desktop;
  QApplication::processEvents();
  // What one tick of the default scene and the repaint of its pictures cost here (a sanitizer
  // build costs several times more): the clock repaints every picture of a shown window.
  std::vector<QWidget*> pictures;
  for (Form* form : f.forms())
    if (FormView* v = form == &f.frmMDI ? nullptr : desktop.viewOf(*form); v && v->isVisible())
      for (Control* c : form->controls())
        if (c->kind() == ControlKind::PictureBox)
          if (QWidget* w = v->widgetOf(c)) pictures.push_back(w);
  ASSERT_FALSE(pictures.empty());
  // The live jets fill their histories over the first 100 frames, so a tick costs more the
  // longer the fountain runs: the cost is taken before and after the run, and their mean is
  // that of the frames in between.
  auto tickCost = [&] {
    const double start = CpuMs();
    for (int k = 0; k < 10; ++k) {
      FrameTick(f);
      for (QWidget* w : pictures) w->repaint();
    }
    return (CpuMs() - start) / 10;
  };
  const double tickBefore = tickCost();
  f.Timer4.fire();
  QApplication::processEvents();
  const long long first = desktop.frameClock().loop().framesEnded();
  const double cpuBefore = CpuMs();
  QElapsedTimer wall;
  wall.start();
  // The test itself sleeps in the event loop, so the process's CPU time is the clock's own.
  QEventLoop loop;
  QTimer::singleShot(2000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  const double ms = static_cast<double>(wall.elapsed());
  const double cpu = CpuMs() - cpuBefore;
  const long long frames = desktop.frameClock().loop().framesEnded() - first;
  const double tickCpu = (tickBefore + tickCost()) / 2;
  std::printf("%lld frames, %.0f ms CPU in %.0f ms, %.1f ms a tick\n", frames, cpu, ms, tickCpu);
  // Every frame lasts at least the period of 40 ms, so at most 2000 / 40 fit (one more for the
  // frame under way at the start); a clock that waited for nothing would run hundreds.
  EXPECT_LE(frames, static_cast<long long>(ms / 40) + 1);
  EXPECT_GE(frames, static_cast<long long>(ms / 40 * 0.7)) << "frames late by far more than a busy machine explains";
  // Between ticks the process sleeps: beyond the ticks and their repaints it uses well under a
  // third of a core. A wait that polls would take all the rest of one.
  EXPECT_LT(cpu - frames * tickCpu, 0.3 * ms) << cpu << " ms of CPU in " << ms << " ms";
  // Where the ticks themselves are cheap, the whole stays well under one core (a sanitizer
  // build's ticks alone take half of one).
  if (frames * tickCpu < 0.4 * ms) {
    EXPECT_LT(cpu, 0.8 * ms) << "well under one core";
  }
}

TEST(Desktop, TheImageLoaderHandsOver24BitColoursAndRefusesWhatIsNoFile) {
  // A patterned picture written by our own BMP writer and read back by the toolkit's reader:
  // two independent readings of the format must agree pixel for pixel, with nothing in the
  // fourth byte.
  Surface s;
  s.resize(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) s.row(y)[x] = static_cast<std::uint32_t>(RGB(30 * x + 1, 50 * y + 2, 9 * (x + y) + 200));
  const std::string dir = ::testing::TempDir();
  const std::string own = dir + "/desktop_loader_" + std::to_string(getpid());
  const std::string path = own + "_patterned.bmp";
  BmpImageIO bmp;
  ASSERT_TRUE(bmp.save(path, s));
  QtImageIO images;
  Surface back;
  ASSERT_TRUE(images.load(path, back));
  ASSERT_EQ(back.width, 7);
  ASSERT_EQ(back.height, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(back.row(y)[x], s.row(y)[x]) << x << "," << y;

  const std::string fifo = own + "_fifo.bmp";
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& odd : {fifo, dir, std::string("/dev/zero")}) {
    Surface none;
    EXPECT_FALSE(images.load(odd, none)) << odd;  // returns at once: nothing is waited for
    EXPECT_EQ(none.width, 0) << odd;
  }
  std::remove(fifo.c_str());
}

namespace {
// The share of a widget's pixels whose colour channel `main` (0 red, 1 green, 2 blue) is strong
// and well above the other two.
double shareOf(QWidget* w, int main) {
  const QImage img = w->grab().toImage();
  int hits = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      const int ch[3] = {c.red(), c.green(), c.blue()};
      if (ch[main] > 120 && ch[main] > ch[(main + 1) % 3] + 60 && ch[main] > ch[(main + 2) % 3] + 60) ++hits;
    }
  return img.isNull() ? 0.0 : static_cast<double>(hits) / (img.width() * img.height());
}
}  // namespace

TEST(Desktop, AButtonIsDrawnInItsOwnColourUpOrDown) {
  HeadlessServices hs;
  Fountain f(hs.services());
  Desktop desktop(f);
  desktop.start();
  QApplication::processEvents();
  // The Solo switch is green; the camera program's small button that ends a scene is red, with
  // no caption to tell it by. Their faces, not only an outline: most of each button.
  struct Case {
    Form& form;
    Control& button;
    std::int32_t colour;
    int channel;  // 0 red, 1 green
    CheckBox* toggle;
  } cases[] = {{f.frmSwitchGroupe, f.frmSwitchGroupe.chkSolo, RGB(0, 255, 0), 1, &f.frmSwitchGroupe.chkSolo},
               {f.frmProgrKam, f.frmProgrKam.Command2, RGB(255, 0, 0), 0, nullptr}};
  for (const Case& c : cases) {
    FormView* view = desktop.viewOf(c.form);
    ASSERT_NE(view, nullptr);
    QWidget* button = view->widgetOf(&c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(c.button.BackColor(), c.colour) << c.button.name();
    EXPECT_GT(shareOf(button, c.channel), 0.5) << c.button.name();
    if (!c.toggle) continue;
    c.toggle->setValue(1);
    QApplication::processEvents();
    EXPECT_GT(shareOf(button, c.channel), 0.5) << c.button.name() << " down";
  }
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
