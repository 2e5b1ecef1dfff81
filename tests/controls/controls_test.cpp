// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/numbers.h"
#include "controls/buttons.h"
#include "controls/form.h"
#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"

using namespace quillon;

namespace {
// Counts the events a handler sees.
struct Counter {
  int n = 0;
  // The handler keeps a pointer to this counter, so the counter must outlive every control it is
  // given to.
  Handler h() {
    return [this] { ++n; };
  }
};
}  // namespace

// Two changes in all: the first 10, then 500, which is stored as 100. The repeated 10 and the
// explicit 100 equal the stored value and raise nothing. Setting the value from the program does
// not raise Scroll; that belongs to dragging.
TEST(ScrollBar, ChangeOnlyWhenTheValueChanges) {
  ScrollBar b(nullptr, "hsb");
  b.setRange(0, 100);
  Counter change, scroll;
  b.Change = change.h();
  b.Scroll = scroll.h();
  b.setValue(10);
  b.setValue(10);
  EXPECT_EQ(change.n, 1);
  b.setValue(500);  // clamped to Max
  EXPECT_EQ(b.Value(), 100);
  b.setValue(100);
  EXPECT_EQ(change.n, 2);
  EXPECT_EQ(scroll.n, 0);
}

// While the thumb moves, each new position raises Scroll: 5 and 6 count, the second 6 does not.
// Change waits for endDrag, which compares with the value the drag began from, so a drag from 6 to
// 6 raises none.
TEST(ScrollBar, DragRaisesScrollAndReleaseRaisesOneChange) {
  ScrollBar b(nullptr, "hsb");
  b.setRange(0, 100);
  Counter change, scroll;
  b.Change = change.h();
  b.Scroll = scroll.h();
  b.drag(5);
  b.drag(6);
  b.drag(6);
  EXPECT_EQ(scroll.n, 2);
  EXPECT_EQ(change.n, 0);
  b.endDrag();
  EXPECT_EQ(change.n, 1);
  b.drag(6);
  b.endDrag();  // let go where it started: nothing changed
  EXPECT_EQ(change.n, 1);
}

TEST(ScrollBar, MinAboveMaxAndRangeChanges) {
  ScrollBar v(nullptr, "vsbHeight", -1, true);
  // Min may be larger than Max. The value is then held between the two whichever is larger, so 50
  // becomes 40 and -3 becomes 0.
  v.setRange(40, 0);
  v.setValue(50);
  EXPECT_EQ(v.Value(), 40);
  v.setValue(-3);
  EXPECT_EQ(v.Value(), 0);
  Counter change;
  v.Change = change.h();
  v.setValue(30);
  // Second Change after the one for 30: the value drops from 30 to 20.
  v.setRange(20, 0);  // the value no longer fits: it moves and says so
  EXPECT_EQ(v.Value(), 20);
  EXPECT_EQ(change.n, 2);
}

TEST(ScrollBar, MirroredBarsExchangeOnce) {
  // Two bars that copy each other stop after one exchange because an equal value raises nothing.
  ScrollBar a(nullptr, "a"), b(nullptr, "b");
  // Equal ranges, so neither bar clamps the value the other hands it.
  a.setRange(0, 99);
  b.setRange(0, 99);
  int exchanges = 0;
  a.Change = [&] {
    ++exchanges;
    b.setValue(a.Value());
  };
  b.Change = [&] {
    ++exchanges;
    a.setValue(b.Value());
  };
  // a raises Change and sets b to 42, b raises Change and sets a to 42, which a already holds, so
  // the chain ends at two. This needs a bar to store its value before it raises Change.
  a.setValue(42);
  EXPECT_EQ(b.Value(), 42);
  EXPECT_EQ(exchanges, 2);
}

TEST(ListControl, ClickOnIndexChangeOnly) {
  ComboBox c(nullptr, "cbo");
  c.setItems({"0-a", "1-b", "2-c"});
  Counter click;
  c.Click = click.h();
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_TRUE(c.setListIndex(2));
  // Choosing the current item again succeeds but raises no Click: the result says whether the
  // index is valid, not whether it changed.
  EXPECT_TRUE(c.setListIndex(2));
  EXPECT_EQ(click.n, 1);
  EXPECT_EQ(c.Text(), "2-c");
  // An index outside the list is refused and the selection stays at 2.
  EXPECT_FALSE(c.setListIndex(3));
  EXPECT_FALSE(c.setListIndex(-2));
  EXPECT_EQ(c.ListIndex(), 2);
  c.setText("1-b");  // choosing by text selects the item
  EXPECT_EQ(c.ListIndex(), 1);
  EXPECT_EQ(click.n, 2);
  // Removing an item above the selected one moves the index from 1 to 0, so the same item "1-b"
  // stays selected.
  c.RemoveItem(0);
  EXPECT_EQ(c.ListIndex(), 0);
  EXPECT_EQ(c.List(0), "1-b");
}

// Click follows a change of value, whether it comes from toggle or setValue. Setting 0 on an
// unchecked box or 1 on a checked one is silent.
TEST(CheckBox, ClickOnChange) {
  CheckBox c(nullptr, "chk");
  Counter click;
  c.Click = click.h();
  c.setValue(0);
  EXPECT_EQ(click.n, 0);
  c.toggle();
  c.setValue(1);
  EXPECT_EQ(c.Value(), 1);
  EXPECT_EQ(click.n, 1);
}

TEST(OptionButton, ExclusiveWithinItsContainerOnly) {
  Form form("frm");
  Frame left(&form, "Frame1"), right(&form, "Frame2");
  ControlArray<OptionButton> opt;
  // Every option has the form as parent; it is the container set here that decides the group.
  for (int k = 0; k < 3; ++k) opt.add(&form, "opt", k).setContainer(&left);
  OptionButton other(&form, "optOther");
  other.setContainer(&right);
  std::vector<int> clicks(3, 0);
  // k is captured by value because each handler outlives its turn of the loop.
  for (int k = 0; k < 3; ++k) opt(k).Click = [&clicks, k] { ++clicks[static_cast<size_t>(k)]; };
  other.setValue(true);
  opt(0).setValue(true);
  opt(2).setValue(true);
  opt(2).setValue(true);
  EXPECT_FALSE(opt(0).Value());
  EXPECT_FALSE(opt(1).Value());
  EXPECT_TRUE(opt(2).Value());
  EXPECT_TRUE(other.Value());  // another container is another group
  // Selecting option 2 clears option 0 without a Click on it, so option 0 keeps its single count,
  // and the repeated selection of option 2 adds none.
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(form.find("opt", 2), &opt(2));
  // A member of a control array is found only together with its index; the bare name gives null.
  EXPECT_EQ(form.find("opt"), nullptr);
}

TEST(Form, ShowHideResizeAndKeys) {
  Form form("frm");
  form.setClientSize(3480, 1650);
  EXPECT_EQ(form.ScaleWidth(), 3480);
  EXPECT_EQ(form.ScaleHeight(), 1650);
  Counter resized;
  form.Resize = resized.h();
  // Moving with the size unchanged does not raise Resize; 15 twips more width below does.
  form.Move(100, 200, form.Width(), form.Height());
  EXPECT_EQ(resized.n, 0);
  form.Move(100, 200, form.Width() + 15, form.Height());
  EXPECT_EQ(resized.n, 1);
  int lastKey = 0;
  form.KeyPress = [&](int& k) { lastKey = k; };
  form.keyPress(27);
  EXPECT_EQ(lastKey, 27);
  Form owner("frmMDI");
  form.Show(&owner, true);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.modal());
  EXPECT_EQ(form.ownerForm(), &owner);
  // Hiding also ends the modal state, so a later Show has to ask for it again.
  form.Hide();
  EXPECT_FALSE(form.modal());
}

TEST(Form, AMeasuredFrameKeepsTheClientAreaWhateverItsLowerEdge) {
  struct Case {
    const char* what;
    // The outer width is the client's plus frameX on both sides: 3000 + 2 * 15 = 3030. The height
    // adds frameX above the title, titleY and the lower edge: 1500 + 15 + 285 + 75 = 1875. A
    // bottom of -1 means the same as the sides.
    int frameX, titleY, bottom;
    int outerW, outerH;  // client 3000 x 1500 twips
  };
  const Case cases[] = {
      {"the same border on every side", 15, 285, -1, 3030, 1815},
      {"a resize handle below", 15, 285, 75, 3030, 1875},
      {"a bottom equal to the sides", 15, 285, 15, 3030, 1815},
      {"no border, a title bar only", 0, 300, 0, 3000, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form form("frm");
    form.setClientSize(3000, 1500);
    // Gives the window a place before the frame is measured, passing its own size back so that
    // only the position changes.
    form.Move(600, 900, form.Width(), form.Height());
    form.setFrame(c.frameX, c.titleY, c.bottom);
    EXPECT_EQ(form.ScaleWidth(), 3000);
    EXPECT_EQ(form.ScaleHeight(), 1500);
    EXPECT_EQ(form.Width(), c.outerW);
    EXPECT_EQ(form.Height(), c.outerH);
    EXPECT_EQ(form.frameBottom(), c.bottom < 0 ? c.frameX : c.bottom);
    // The place of the window is its outer corner and stays.
    EXPECT_EQ(form.Left(), 600);
    EXPECT_EQ(form.Top(), 900);
  }
}

TEST(Controls, ProgramChangesReachTheFrontEndOnce) {
  // The front end refreshes its widget on every change the program makes, never on a non-change.
  Label l(nullptr, "lbl");
  // Two setters, each called twice with one value: only the first call of each pair counts.
  int refreshes = 0;
  l.changed = [&](Change) { ++refreshes; };
  l.setCaption("40");
  l.setCaption("40");
  l.setBackColor(RGB(155, 197, 227));
  l.setBackColor(RGB(155, 197, 227));
  EXPECT_EQ(refreshes, 2);
  MenuItem root(nullptr, "mnu", "Файл");
  // Passing the parent to the constructor is enough to enter the item in root's children. The list
  // holds the item's address, not a copy.
  MenuItem item(nullptr, "mnuItem", "Закрыть", &root);
  ASSERT_EQ(root.children().size(), 1u);
  EXPECT_EQ(root.children()[0], &item);
}
