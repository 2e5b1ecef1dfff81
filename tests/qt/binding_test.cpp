// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <vector>

#include "binding.h"
#include "services_qt.h"
#include "controls/buttons.h"
#include "controls/form.h"
#include "controls/list_controls.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"

using namespace quillon;

namespace {

// A small window with one control of each kind the binding turns into a widget.
struct Window {
  // Must stay the first member: the controls below are given its address when they are built, and
  // members are built in order of declaration and destroyed in reverse.
  Form form{"frmTest"};
  ScrollBar bar{&form, "hsbBar"};
  ScrollBar vbar{&form, "vsbBar", -1, true};
  ComboBox combo{&form, "cboList"};
  ListBox list{&form, "lstList"};
  CheckBox check{&form, "chkCheck"};
  OptionButton opt{&form, "optA"};
  Label label{&form, "lblLabel"};
  TextBox text{&form, "txtText"};
  CommandButton button{&form, "cmdButton"};
  Window() {
    bar.setRange(0, 100);
    vbar.setRange(100, 0);  // a vertical bar whose top is its Min
    combo.setItems({"a", "b", "c"});
    list.setItems({"x", "y", "z"});
    // At 15 units a pixel this is the rectangle 10, 10, 100, 17 that the caption test expects.
    label.Move(150, 150, 1500, 255);
    label.setCaption("0");
  }
};

}  // namespace

TEST(Binding, ProgramChangesShowWithoutEcho) {
  struct Case {
    const char* what;
    // Hooks the counter to the control's event. Each case names the event that its own control
    // raises.
    std::function<void(Window&, int& events)> arm;  // counts the control's own event
    std::function<void(Window&)> programChange;
    std::function<bool(Window&, FormView&)> widgetShowsIt;
  };
  // The inverted bar runs from 100 down to 0, but a Qt scroll bar needs its minimum below its
  // maximum. The widget therefore holds the negated value: 30 in the control is -30 in the widget.
  const std::vector<Case> cases = {
      {"scroll bar", [](Window& w, int& n) { w.bar.Change = [&n] { ++n; }; }, [](Window& w) { w.bar.setValue(70); },
       [](Window& w, FormView& v) { return qobject_cast<QScrollBar*>(v.widgetOf(&w.bar))->value() == 70; }},
      {"inverted scroll bar", [](Window& w, int& n) { w.vbar.Change = [&n] { ++n; }; },
       [](Window& w) { w.vbar.setValue(30); },
       [](Window& w, FormView& v) { return qobject_cast<QScrollBar*>(v.widgetOf(&w.vbar))->value() == -30; }},
      {"combo box", [](Window& w, int& n) { w.combo.Click = [&n] { ++n; }; },
       [](Window& w) { w.combo.setListIndex(2); },
       [](Window& w, FormView& v) { return qobject_cast<QComboBox*>(v.widgetOf(&w.combo))->currentIndex() == 2; }},
      {"list box", [](Window& w, int& n) { w.list.Click = [&n] { ++n; }; }, [](Window& w) { w.list.setListIndex(1); },
       [](Window& w, FormView& v) { return qobject_cast<QListWidget*>(v.widgetOf(&w.list))->currentRow() == 1; }},
      {"check box", [](Window& w, int& n) { w.check.Click = [&n] { ++n; }; }, [](Window& w) { w.check.setValue(1); },
       [](Window& w, FormView& v) { return qobject_cast<QCheckBox*>(v.widgetOf(&w.check))->isChecked(); }},
      {"option button", [](Window& w, int& n) { w.opt.Click = [&n] { ++n; }; }, [](Window& w) { w.opt.setValue(true); },
       [](Window& w, FormView& v) { return qobject_cast<QRadioButton*>(v.widgetOf(&w.opt))->isChecked(); }},
      {"text box", [](Window& w, int& n) { w.text.Change = [&n] { ++n; }; }, [](Window& w) { w.text.setText("500"); },
       [](Window& w, FormView& v) { return qobject_cast<QLineEdit*>(v.widgetOf(&w.text))->text() == "500"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window and view for each case, so that neither values nor hooked events carry over.
    Window w;
    FormView view(w.form, nullptr);
    int events = 0;
    // Armed after the view is built, so events raised while the widgets are set up are not
    // counted.
    c.arm(w, events);
    c.programChange(w);
    EXPECT_TRUE(c.widgetShowsIt(w, view));
    // One event is the control's own. Two would mean that the updated widget reported the change
    // back as if the user had made it.
    EXPECT_EQ(events, 1) << "the widget's update came back as user input";
  }
}

TEST(Binding, ACaptionChangeTouchesOnlyTheText) {
  Window w;
  FormView view(w.form, nullptr);
  auto* label = qobject_cast<QLabel*>(view.widgetOf(&w.label));
  // The cast gives null if the label was bound to another kind of widget, so the test stops before
  // using it.
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->geometry(), QRect(10, 10, 100, 17));
  // Marks the widget so that a refresh of geometry or font would show.
  label->setGeometry(0, 0, 5, 5);
  QFont marked = label->font();
  marked.setPixelSize(31);
  label->setFont(marked);
  w.label.setCaption("1");
  EXPECT_EQ(label->text(), "1");
  EXPECT_EQ(label->geometry(), QRect(0, 0, 5, 5));
  EXPECT_EQ(label->font().pixelSize(), 31);
  // 300 / 15 = 20. Only the left edge changed, yet the whole rectangle comes back from the control
  // and replaces the marked 0, 0, 5, 5.
  w.label.setLeft(300);  // a geometry change applies geometry, and still not the font
  EXPECT_EQ(label->geometry(), QRect(20, 10, 100, 17));
  EXPECT_EQ(label->font().pixelSize(), 31);
  // A font change does rebuild the font, so the marked size of 31 goes.
  w.label.setFontBold(true);
  EXPECT_NE(label->font().pixelSize(), 31);
  EXPECT_TRUE(label->font().bold());
}

TEST(Binding, UserInputReachesTheControl) {
  Window w;
  FormView view(w.form, nullptr);
  int clicks = 0;
  w.button.Click = [&] { ++clicks; };
  qobject_cast<QPushButton*>(view.widgetOf(&w.button))->click();
  EXPECT_EQ(clicks, 1);
  qobject_cast<QCheckBox*>(view.widgetOf(&w.check))->click();
  EXPECT_EQ(w.check.Value(), 1);
  // Emits the signal a user's choice raises without moving the box's own index; setCurrentIndex
  // would not emit it.
  qobject_cast<QComboBox*>(view.widgetOf(&w.combo))->activated(1);
  EXPECT_EQ(w.combo.ListIndex(), 1);
  // The negation works in this direction too: -20 in the widget is 20 in the control.
  qobject_cast<QScrollBar*>(view.widgetOf(&w.vbar))->setValue(-20);
  EXPECT_EQ(w.vbar.Value(), 20);
  // The control holds index 1 from the choice above, so after the refill the box must show the
  // second item, "q".
  w.combo.setItems({"p", "q"});  // a refill keeps the selection the control holds
  auto* box = qobject_cast<QComboBox*>(view.widgetOf(&w.combo));
  EXPECT_EQ(box->count(), 2);
  EXPECT_EQ(box->currentText(), "q");
}

TEST(ImageLoading, PixelsArePacked24BitColours) {
  const QString path = QDir::temp().filePath("quillon_red_background.bmp");
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  ASSERT_TRUE(red.save(path));
  QtImageIO io;
  Surface s;
  ASSERT_TRUE(io.load(path.toStdString(), s));
  ASSERT_EQ(s.width, 4);
  // Red is in the lowest byte, so pure red packs to 255; Qt's own order would give 0xFFFF0000.
  // Index 11 is the last of the 4 * 3 pixels.
  EXPECT_EQ(s.pixels[0], 255u);
  EXPECT_EQ(s.pixels[11], 255u);
  QFile::remove(path);
}
