// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop under a real X server and window manager, driven by real input (xdotool): the start
// layout in Russian and in English (full), the mouse in the 3D view, and the user's arrangement
// across a resize and a restart. tests/desktop/on_screen_test.sh starts the server and runs these
// with QUILLON_ON_SCREEN naming the folder for the screenshots; the headless run leaves them out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>

#include "app.h"
#include "binding.h"
#include "languages_qt.h"
#include "platform/headless.h"
#include "services_qt.h"
#include "settings_qt.h"
#include "ui/fountain.h"
#include "ui/translation.h"

using namespace quillon;

namespace {

QString OutDir() { return qEnvironmentVariable("QUILLON_ON_SCREEN"); }

void Tool(const QString& tool, const QStringList& args) { ASSERT_EQ(QProcess::execute(tool, args), 0) << tool.toStdString(); }
void Shot(const QString& name) { Tool(QStringLiteral("import"), {"-window", "root", OutDir() + "/" + name}); }

// A desktop program on the real screen, its settings in the folder XDG_CONFIG_HOME names.
struct OnScreen {
  HeadlessServices hs;
  QtClock clock;
  QtTextDrawer text;
  QtImageIO images;
  QtLanguages languages;
  QtSettings settings;
  Services sv = [this] {
    Services s = hs.services();
    s.clock = &clock;
    s.text = &text;
    s.images = &images;
    s.languages = &languages;
    s.settings = &settings;
    return s;
  }();
  Fountain f{sv};
  Desktop d{f};
  OnScreen() {
    d.start();
    WaitWithEvents(2500);
  }
  QString id(QWidget* w) { return QString::number(w->window()->winId()); }
  QWidget* widget(Form& form, Control& c) { return d.viewOf(form)->widgetOf(&c); }
};

#define NEED_SCREEN() \
  if (OutDir().isEmpty()) GTEST_SKIP() << "run by tests/desktop/on_screen_test.sh under an X server"

TEST(OnScreen, TheStartLayoutInRussianAndInEnglish) {
  NEED_SCREEN();
  OnScreen s;
  auto* camera = qobject_cast<QGroupBox*>(s.widget(s.f.frmView, s.f.frmView.Frame2));
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->title().toStdString(), "Камера");
  Shot("start_ru.png");
  s.f.frmMDI.mnuEnglishFull.choose();
  WaitWithEvents(800);
  Shot("start_en.png");
  EXPECT_EQ(camera->title().toStdString(), "Camera");
  EXPECT_EQ(s.d.viewOf(s.f.frmView)->windowTitle().toStdString(), "  Camera ");
  // Every widget's text, every window's title and every menu reads in English.
  for (QWidget* w : QApplication::allWidgets()) {
    if (!w->isVisible()) continue;
    EXPECT_FALSE(HasCyrillic(w->windowTitle().toStdString())) << w->windowTitle().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      EXPECT_FALSE(HasCyrillic(g->title().toStdString())) << g->title().toStdString();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_FALSE(HasCyrillic(l->text().toStdString())) << l->text().toStdString();
    }
    for (QAction* a : w->actions()) EXPECT_FALSE(HasCyrillic(a->text().toStdString())) << a->text().toStdString();
  }
  s.f.frmMDI.mnuRus.choose();
  WaitWithEvents(300);
  EXPECT_EQ(camera->title().toStdString(), "Камера");
}

TEST(OnScreen, ADragInTheViewRaisesTheCameraAndThePanelFollows) {
  NEED_SCREEN();
  OnScreen s;
  QWidget* pic = s.widget(s.f.frmGraph, s.f.frmGraph.pic1);
  ASSERT_NE(pic, nullptr);
  const QPoint c = pic->mapToGlobal(pic->rect().center());
  const int h0 = s.f.frmView.hsbKameraH.Value();
  const auto x = QString::number(c.x());
  Tool("xdotool", {"mousemove", x, QString::number(c.y()), "mousedown", "1"});
  WaitWithEvents(100);
  Tool("xdotool", {"mousemove", x, QString::number(c.y() - 20)});
  WaitWithEvents(100);
  Tool("xdotool", {"mousemove", x, QString::number(c.y() - 40), "mouseup", "1"});
  WaitWithEvents(400);
  EXPECT_EQ(s.f.frmView.hsbKameraH.Value(), h0 + 40 * ViewMouse::kHeightPerPixel);
  EXPECT_EQ(s.f.ms.camera.KameraH, s.f.frmView.hsbKameraH.Value());
  auto* bar = qobject_cast<QScrollBar*>(s.widget(s.f.frmView, s.f.frmView.hsbKameraH));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), s.f.frmView.hsbKameraH.Value());
  Shot("view_dragged.png");
}

TEST(OnScreen, AMovedWindowKeepsItsPlaceWhileTheSwitchIsOn) {
  NEED_SCREEN();
  int movedLeft = 0, movedTop = 0;
  {
    OnScreen s;
    Fountain& f = s.f;
    f.frmMDI.mnuKeepArrangement.choose();
    const QString main = QString::number(s.d.mainView().winId());
    Tool("wmctrl", {"-i", "-r", main, "-b", "remove,maximized_vert,maximized_horz"});
    WaitWithEvents(800);
    Tool("xdotool", {"windowsize", main, "1700", "1000"});
    WaitWithEvents(1200);
    Tool("xdotool", {"windowmove", s.id(s.widget(f.frmFon, f.frmFon.cboFon)), "700", "600"});
    WaitWithEvents(1200);
    movedLeft = f.frmFon.Left();
    movedTop = f.frmFon.Top();
    Tool("xdotool", {"windowsize", main, "1500", "950"});
    WaitWithEvents(1500);
    Shot("kept_after_resize.png");
    EXPECT_NEAR(f.frmFon.Left(), movedLeft, 30);
    EXPECT_NEAR(f.frmFon.Top(), movedTop, 30);
    // The windows the user left alone follow the new width.
    EXPECT_NEAR(f.frmSwitchGroupe.Left() + f.frmSwitchGroupe.Width(), f.frmMDI.Left() + f.frmMDI.Width(), 30);
    // Off: the next resize gives the start layout.
    f.frmMDI.mnuKeepArrangement.choose();
    Tool("xdotool", {"windowsize", main, "1600", "960"});
    WaitWithEvents(1500);
    Shot("layout_after_resize.png");
    EXPECT_NEAR(f.frmFon.Top(), f.frmMDI.Top() + 750 + f.frmView.Height(), 30);
    EXPECT_NEAR(f.frmFon.Left(), f.frmMDI.Left(), 30);
    // On again, the window moved once more, and the program ends.
    f.frmMDI.mnuKeepArrangement.choose();
    Tool("xdotool", {"windowmove", s.id(s.widget(f.frmFon, f.frmFon.cboFon)), "650", "500"});
    WaitWithEvents(1200);
    movedLeft = f.frmFon.Left();
    movedTop = f.frmFon.Top();
    f.end();
  }
  OnScreen again;
  Shot("kept_after_restart.png");
  EXPECT_TRUE(again.f.frmMDI.mnuKeepArrangement.Checked());
  EXPECT_NEAR(again.f.frmFon.Left(), movedLeft, 30);
  EXPECT_NEAR(again.f.frmFon.Top(), movedTop, 30);
  again.f.frmMDI.mnuKeepArrangement.choose();
}

}  // namespace
