// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/form.h"
#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "controls/picture_box.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "controls/timer.h"

using namespace quillon;

namespace {

// One control of every kind, in one window, in a known start state.
struct Panel {
  // A second window, there only to be passed to Show as the owner. It is declared before form, so
  // it is destroyed after it.
  Form owner{"frmOwner"};
  // The controls below are given this window's address, so it has to be declared above them:
  // members are built in declaration order and destroyed in reverse.
  Form form{"frmTest"};
  ScrollBar bar{&form, "hsbBar"};
  ComboBox combo{&form, "cboList"};
  ListBox list{&form, "lstList"};
  CheckBox check{&form, "chkCheck"};
  // Both options sit directly on the form with no container of their own, which makes them one
  // group: selecting optA clears optB.
  OptionButton optA{&form, "optA"};
  OptionButton optB{&form, "optB"};
  Label label{&form, "lblLabel"};
  TextBox text{&form, "txtText"};
  Shape shape{&form, "Shape1"};
  MenuItem menu{&form, "mnuItem", "Пункт"};
  PictureBox picture{&form, "pic1"};
  Timer timer{&form, "Timer1"};

  // Each case relies on this start state, because a setter that finds its value already in place
  // reports nothing. The combo starts with item 0 selected and the list with none, so clearing the
  // first reports Items and Value, clearing the second Items alone. optB starts selected so that
  // choosing optA has something to clear. Changing a value here can turn a case into a non-change.
  Panel() {
    bar.setRange(0, 100);
    combo.setItems({"a", "b", "c"});
    combo.setListIndex(0);
    list.setItems({"x", "y"});
    optB.setValue(true);
  }
};

// One row of the table: a control to watch, a step to take and the report it must cause. The row
// holds functions instead of pointers to controls because each test builds a new Panel for every
// row.
struct Case {
  const char* what;
  // The control being watched, which need not be the one act calls: in the neighbour case optA is
  // set and optB is watched. The lambdas spell out Control& as their return type, since a deduced
  // one would drop the reference.
  std::function<Control&(Panel&)> target;
  std::function<void(Panel&)> act;
  // Kinds combined with | must arrive together in one notification, not one after the other.
  Change expected;
  // Whether doing it a second time leaves everything as it is (adding an item never does).
  bool idempotent = true;
  // Brings the panel into the state the step starts from, before anything is recorded.
  std::function<void(Panel&)> prepare = nullptr;
};

// Every kind of change a control reports, one notification per setter call.
const std::vector<Case>& cases() {
  // Built once, on the first call, and shared by the tests. The lambdas capture nothing and work
  // only on the Panel passed in, so a row can be run any number of times. For a row with two
  // kinds, take the bar's setMin(10): the bar's value lies below 10 and has to move up with the
  // limit, giving Range and Value in one report, while the range -5 to 5 still holds the value and
  // gives Range alone.
  static const std::vector<Case> table = {
      {"scroll bar value", [](Panel& p) -> Control& { return p.bar; }, [](Panel& p) { p.bar.setValue(40); },
       Change::Value},
      {"scroll bar drag", [](Panel& p) -> Control& { return p.bar; }, [](Panel& p) { p.bar.drag(7); }, Change::Value},
      {"scroll bar max", [](Panel& p) -> Control& { return p.bar; }, [](Panel& p) { p.bar.setMax(50); },
       Change::Range},
      {"scroll bar min that clamps the value", [](Panel& p) -> Control& { return p.bar; },
       [](Panel& p) { p.bar.setMin(10); }, Change::Range | Change::Value},
      {"scroll bar range", [](Panel& p) -> Control& { return p.bar; }, [](Panel& p) { p.bar.setRange(-5, 5); },
       Change::Range},
      {"scroll bar small change", [](Panel& p) -> Control& { return p.bar; },
       [](Panel& p) { p.bar.setSmallChange(3); }, Change::Range},
      {"scroll bar large change", [](Panel& p) -> Control& { return p.bar; },
       [](Panel& p) { p.bar.setLargeChange(9); }, Change::Range},
      {"combo selection", [](Panel& p) -> Control& { return p.combo; }, [](Panel& p) { p.combo.setListIndex(2); },
       Change::Value},
      {"combo text outside the list", [](Panel& p) -> Control& { return p.combo; },
       [](Panel& p) { p.combo.setText("zz"); }, Change::Value, true, [](Panel& p) { p.combo.setListIndex(-1); }},
      {"combo items", [](Panel& p) -> Control& { return p.combo; }, [](Panel& p) { p.combo.setItems({"a", "b", "d"}); },
       Change::Items},
      {"combo items that drop the selection", [](Panel& p) -> Control& { return p.combo; },
       [](Panel& p) { p.combo.setItems({"a"}); }, Change::Items | Change::Value, true,
       [](Panel& p) { p.combo.setListIndex(2); }},
      {"combo one item", [](Panel& p) -> Control& { return p.combo; }, [](Panel& p) { p.combo.setList(1, "B"); },
       Change::Items},
      {"combo add item", [](Panel& p) -> Control& { return p.combo; }, [](Panel& p) { p.combo.AddItem("d"); },
       Change::Items, false},
      {"combo remove the selected item", [](Panel& p) -> Control& { return p.combo; },
       [](Panel& p) { p.combo.RemoveItem(0); }, Change::Items | Change::Value, false},
      {"list remove an unselected item", [](Panel& p) -> Control& { return p.list; },
       [](Panel& p) { p.list.RemoveItem(1); }, Change::Items, false},
      {"combo clear with a selection", [](Panel& p) -> Control& { return p.combo; }, [](Panel& p) { p.combo.Clear(); },
       Change::Items | Change::Value},
      {"list clear without a selection", [](Panel& p) -> Control& { return p.list; }, [](Panel& p) { p.list.Clear(); },
       Change::Items},
      {"check box value", [](Panel& p) -> Control& { return p.check; }, [](Panel& p) { p.check.setValue(1); },
       Change::Value},
      {"option selected", [](Panel& p) -> Control& { return p.optA; }, [](Panel& p) { p.optA.setValue(true); },
       Change::Value},
      {"option cleared by its neighbour", [](Panel& p) -> Control& { return p.optB; },
       [](Panel& p) { p.optA.setValue(true); }, Change::Value},
      {"caption", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setCaption("40"); },
       Change::Caption},
      {"back colour", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setBackColor(255); },
       Change::Colour},
      {"fore colour", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setForeColor(255); },
       Change::Colour},
      {"move", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.Move(15, 30, 600, 255); },
       Change::Geometry},
      {"left", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setLeft(90); }, Change::Geometry},
      {"height", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setHeight(90); },
       Change::Geometry},
      {"visible", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setVisible(false); },
       Change::Visibility},
      {"enabled", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setEnabled(false); },
       Change::Enabled},
      {"font size", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setFontSize(12); },
       Change::Font},
      {"font weight", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setFontBold(true); },
       Change::Font},
      {"tool tip", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.setToolTipText("hint"); },
       Change::ToolTip},
      {"text box text", [](Panel& p) -> Control& { return p.text; }, [](Panel& p) { p.text.setText("500"); },
       Change::Value},
      {"shape border", [](Panel& p) -> Control& { return p.shape; }, [](Panel& p) { p.shape.setBorderColor(255); },
       Change::Colour},
      {"shape fill", [](Panel& p) -> Control& { return p.shape; }, [](Panel& p) { p.shape.setFilled(true); },
       Change::Colour},
      {"menu check mark", [](Panel& p) -> Control& { return p.menu; }, [](Panel& p) { p.menu.setChecked(true); },
       Change::Value},
      {"picture size", [](Panel& p) -> Control& { return p.picture; },
       [](Panel& p) { p.picture.resizeSurface(160, 120); }, Change::Picture},
      {"timer interval", [](Panel& p) -> Control& { return p.timer; }, [](Panel& p) { p.timer.setInterval(40); },
       Change::Value},
      {"timer enabled", [](Panel& p) -> Control& { return p.timer; }, [](Panel& p) { p.timer.setEnabled(true); },
       Change::Enabled},
      {"window title", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.setCaption("  Фон"); },
       Change::Caption},
      {"window client size", [](Panel& p) -> Control& { return p.form; },
       [](Panel& p) { p.form.setClientSize(1755, 300); }, Change::Geometry},
      {"window frame", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.setFrame(75, 300); },
       Change::Geometry},
      {"window maximised", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.setMaximized(true); },
       Change::Geometry},
      {"window shown", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.Show(); },
       Change::Visibility},
      {"window hidden", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.Hide(); },
       Change::Visibility, true, [](Panel& p) { p.form.Show(); }},
  };
  return table;
}

// Keeps the reports of one control in the order they came.
struct Recorder {
  std::vector<Change> seen;
  // The control's callback holds this recorder's address, so the recorder must stay alive and in
  // place for as long as the control may report. Assigning the callback replaces one set earlier.
  void attach(Control& c) {
    c.changed = [this](Change what) { seen.push_back(what); };
  }
  // Text for failure messages and for comparing whole sequences. A comma separates notifications,
  // while kinds within one notification are joined by changeNames with a bar: "[Items|Value]" is
  // one report, "[Owner, Visibility]" is two. No reports give "[]".
  std::string describe() const {
    std::string s;
    for (Change c : seen) s += (s.empty() ? "" : ", ") + changeNames(c);
    return "[" + s + "]";
  }
};

}  // namespace

TEST(ChangeEvents, EachSetterReportsWhatItChanged) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // A new panel for each row, so no row sees what an earlier one changed.
    Panel p;
    Control& target = c.target(p);
    // Runs before the recorder is attached, so the reports of the preparation itself are not
    // counted.
    if (c.prepare) c.prepare(p);
    Recorder rec;
    rec.attach(target);
    c.act(p);
    // This has to be an ASSERT because the next line reads seen[0]. It also leaves the test at the
    // first row that fails, so later rows are not run.
    ASSERT_EQ(rec.seen.size(), 1u) << rec.describe();
    // Comparing the names instead of the flags makes a failure print words such as "Range|Value".
    EXPECT_EQ(changeNames(rec.seen[0]), changeNames(c.expected));
  }
}

TEST(ChangeEvents, SettingTheSameValueAgainReportsNothing) {
  for (const Case& c : cases()) {
    // Adding appends another item each time, and removing by index meets a shorter list the second
    // time, so these rows cannot be repeated without effect.
    if (!c.idempotent) continue;
    SCOPED_TRACE(c.what);
    Panel p;
    Control& target = c.target(p);
    if (c.prepare) c.prepare(p);
    // The first run makes the change unobserved. The recorder is attached only afterwards, so
    // whatever it sees comes from the repeat.
    c.act(p);
    Recorder rec;
    rec.attach(target);
    c.act(p);
    EXPECT_TRUE(rec.seen.empty()) << rec.describe();
  }
}

TEST(ChangeEvents, ShowingAShownWindowReportsOnlyANewOwner) {
  Panel p;
  p.form.Show();
  Recorder rec;
  // Attached after the first Show, whose Visibility report would otherwise head the list.
  rec.attach(p.form);
  int raised = 0;
  // A callback separate from changed: bringing the window up is a request to the front end, not a
  // change of state, and is therefore counted apart.
  p.form.raised = [&] { ++raised; };
  p.form.Show(&p.owner);
  // The owner is the same as in the call before, so this adds no report, yet it still raises the
  // window.
  p.form.Show(&p.owner);
  EXPECT_EQ(rec.describe(), "[Owner]");
  EXPECT_EQ(raised, 2);  // showing again still brings the window up
  // The owner stays and only the modal flag differs. That is reported as Visibility, although the
  // window was visible all along.
  p.form.Show(&p.owner, true);
  EXPECT_EQ(rec.describe(), "[Owner, Visibility]");
}

// The kinds are combined as Caption | Value but named "Value|Caption", so the text does not depend
// on the order in which the caller wrote them. The other tests compare these names and rely on
// that.
TEST(ChangeEvents, NamesJoinTheKindsInBitOrder) {
  EXPECT_EQ(changeNames(Change::None), "None");
  EXPECT_EQ(changeNames(Change::Caption | Change::Value), "Value|Caption");
  EXPECT_EQ(changeNames(Change::Owner), "Owner");
  EXPECT_TRUE(touches(Change::All, Change::Owner));
  // touches asks whether the two sets share a kind. Caption is not among the three on the right,
  // so the answer is false, whereas All contains Owner.
  EXPECT_FALSE(touches(Change::Caption, Change::Geometry | Change::Font | Change::Colour));
}
