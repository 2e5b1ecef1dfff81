// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop under a real X server and window manager, driven by real input (xdotool): the start
// layout in Russian and in English (full), the mouse in the 3D view, the editors' mark and question
// about values not written, and the user's arrangement across a resize and a restart. tests/desktop/on_screen_test.sh starts the server and runs these
// with QUILLON_ON_SCREEN naming the folder for the screenshots; the headless run leaves them out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>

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
  // The desktop's own message boxes, with what they were asked and answered kept.
  struct Boxes : QtMessageBox {
    std::vector<std::string> asked, answers;
    std::string ask(const std::string& text, const std::vector<Button>& buttons, const std::string& safe,
                    const std::string& quiet) override {
      asked.push_back(text);
      answers.push_back(QtMessageBox::ask(text, buttons, safe, quiet));
      return answers.back();
    }
  } messages;
  Services sv;
  Fountain f;
  Desktop d{f};
  // With questions: the program's questions come up as the desktop's own message boxes.
  explicit OnScreen(bool questions = false) : sv(services(questions)), f(sv) {
    d.start();
    WaitWithEvents(2500);
  }
  QString id(QWidget* w) { return QString::number(w->window()->winId()); }
  QWidget* widget(Form& form, Control& c) { return d.viewOf(form)->widgetOf(&c); }

 private:
  Services services(bool questions) {
    Services s = hs.services();
    s.clock = &clock;
    s.text = &text;
    s.images = &images;
    s.languages = &languages;
    s.settings = &settings;
    if (questions) s.messages = &messages;
    return s;
  }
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

// A click at point p of widget w, placed in its window as the X server has the window (the
// window manager may have moved it since Qt last heard).
void ClickIn(OnScreen& s, QWidget* w, QPoint p) {
  p = w->mapTo(w->window(), p);
  Tool("xdotool", {"mousemove", "--window", s.id(w), QString::number(p.x()), QString::number(p.y()), "click", "1"});
  WaitWithEvents(500);
}

// A click on the right arrow of a scroll bar.
void ClickRightArrow(OnScreen& s, Form& form, Control& c) {
  QWidget* w = s.widget(form, c);
  ASSERT_NE(w, nullptr);
  ClickIn(s, w, QPoint(w->width() - 4, w->height() / 2));
}

// Before any test that ends a program: once the application has been told to quit, a modal box
// returns at once in this process, which never runs the application's own loop.
TEST(OnScreen, TheEditorsMarkValuesNotWrittenAndAskBeforeTheyAreLeft) {
  NEED_SCREEN();
  OnScreen s(true);
  Fountain& f = s.f;
  f.frmMDI.mnuProgaEdit.choose();
  f.frmMDI.mnuProgrKam.choose();
  WaitWithEvents(800);
  // The camera editor beside the program editor, so that one picture shows both and a click
  // reaches either.
  Tool("xdotool", {"windowmove", s.id(s.widget(f.frmProgrKam, f.frmProgrKam.Command1)), "150", "720"});
  WaitWithEvents(800);
  QWidget* paramMark = s.widget(f.frmParam, f.frmParam.lblNotWritten);
  QWidget* cameraMark = s.widget(f.frmProgrKam, f.frmProgrKam.lblNotWritten);
  ASSERT_NE(paramMark, nullptr);
  ASSERT_NE(cameraMark, nullptr);
  EXPECT_FALSE(paramMark->isVisible());
  EXPECT_FALSE(cameraMark->isVisible());
  Shot("editors_written.png");

  const int distance = f.frmProgrKam.hsbSmYKam.Value();
  ClickRightArrow(s, f.frmProgrKam, f.frmProgrKam.hsbSmYKam);
  ClickRightArrow(s, f.frmParam, f.frmParam.hsbASm);
  EXPECT_EQ(f.frmProgrKam.hsbSmYKam.Value(), distance + 1);
  EXPECT_TRUE(paramMark->isVisible());
  EXPECT_TRUE(cameraMark->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(cameraMark)->text().toStdString(), "не записано");
  Shot("editors_unwritten.png");

  // Leaving the camera scene by hand asks; its Cancel puts the selector back. The box is modal:
  // the watch runs inside it, pictures the box once it is up and clicks "Отмена" (and closes the
  // box itself should the click go astray). The box opens inside the arrow's press: without the
  // press let go, the arrow would go on stepping once the box is gone, and ask again.
  QTimer watch;
  int seen = 0;
  std::string asked, safe;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (++seen == 3) {
      asked = box->text().toStdString();
      if (box->defaultButton()) safe = box->defaultButton()->text().toStdString();
      Shot("camera_question.png");
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() != QStringLiteral("Отмена")) continue;
        const QPoint c = b->mapToGlobal(b->rect().center());
        Tool("xdotool", {"mousemove", QString::number(c.x()), QString::number(c.y()), "click", "1"});
      }
    } else if (seen > 15) {
      box->close();  // whatever asks, the test goes on
    }
  });
  watch.start(200);
  ClickRightArrow(s, f.frmProgrKam, f.frmProgrKam.hsbCtScenKam);
  WaitWithEvents(500);
  EXPECT_EQ(asked, "Значения программы камеры не записаны. Записать их перед сменой сцены?");
  EXPECT_EQ(s.messages.answers, std::vector<std::string>{"cancel"});
  EXPECT_EQ(safe, "Запись");
  EXPECT_LT(seen, 15) << "the click did not close the question";
  EXPECT_EQ(f.ms.playback.CtScenKam, 0);
  auto* selector = qobject_cast<QScrollBar*>(s.widget(f.frmProgrKam, f.frmProgrKam.hsbCtScenKam));
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->value(), 0);
  EXPECT_EQ(f.frmProgrKam.hsbSmYKam.Value(), distance + 1);
  EXPECT_TRUE(cameraMark->isVisible());

  // "Запись" writes them and the mark goes.
  QWidget* write = s.widget(f.frmProgrKam, f.frmProgrKam.Command1);
  ASSERT_NE(write, nullptr);
  ClickIn(s, write, write->rect().center());
  EXPECT_FALSE(cameraMark->isVisible());
  EXPECT_EQ(f.ms.stores.ScenKam(0, kam::SmYKam), (distance + 1) * 100);
  Shot("camera_written.png");
  // Nothing left unsaved, so that the end of the program asks nothing.
  f.journal.undo();
  EXPECT_FALSE(f.journal.modified());
  watch.stop();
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

// With the switch on, a tool window the user widens through the window manager keeps its width
// across a resize of the main window and a restart; with it off, its own size comes back.
TEST(OnScreen, AWidenedToolWindowKeepsItsWidthWhileTheSwitchIsOn) {
  NEED_SCREEN();
  int partWidth = 0, wideWidth = 0;
  {
    OnScreen s;
    Fountain& f = s.f;
    partWidth = f.frmPosition.Width();
    f.frmMDI.mnuKeepArrangement.choose();
    WaitWithEvents(500);
    QWidget* pool = s.widget(f.frmPosition, f.frmPosition.cboTypeBassein)->window();
    const QString main = QString::number(s.d.mainView().winId());
    Tool("wmctrl", {"-i", "-r", main, "-b", "remove,maximized_vert,maximized_horz"});
    WaitWithEvents(800);
    Tool("xdotool", {"windowsize", s.id(pool), QString::number(pool->width() + 160), QString::number(pool->height())});
    WaitWithEvents(1200);
    wideWidth = f.frmPosition.Width();
    EXPECT_NEAR(wideWidth, partWidth + 160 * 15, 30);
    Tool("xdotool", {"windowsize", main, "1500", "950"});
    WaitWithEvents(1500);
    // Above the view window, which would hide what was added to it.
    Tool("xdotool", {"windowraise", s.id(pool)});
    WaitWithEvents(500);
    Shot("widened_after_resize.png");
    EXPECT_EQ(f.frmPosition.Width(), wideWidth);
    EXPECT_EQ(pool->width() * 15, f.frmPosition.ScaleWidth());
    f.end();
  }
  OnScreen again;
  Fountain& f = again.f;
  QWidget* pool = again.widget(f.frmPosition, f.frmPosition.cboTypeBassein)->window();
  Tool("xdotool", {"windowraise", again.id(pool)});
  WaitWithEvents(500);
  Shot("widened_after_restart.png");
  EXPECT_EQ(f.frmPosition.Width(), wideWidth);
  EXPECT_EQ(pool->width() * 15, f.frmPosition.ScaleWidth());
  // Off: the window's own size, which the user cannot change.
  f.frmMDI.mnuKeepArrangement.choose();
  WaitWithEvents(800);
  EXPECT_EQ(f.frmPosition.Width(), partWidth);
  EXPECT_EQ(pool->width() * 15, f.frmPosition.ScaleWidth());
  EXPECT_EQ(pool->minimumWidth(), pool->maximumWidth());
}

}  // namespace
