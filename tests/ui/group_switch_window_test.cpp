// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "group_fixture.h"

using namespace quillon;
using quillon::test::GroupWindows;
using quillon::test::kWhite;

namespace {

// Drives the controls of the group windows and checks that the current group, the group store and
// the mirrored controls all agree afterwards. Groups count from 0 in code, so option 15 is the
// group the messages call 16. Selecting a group loads its stored values into the windows, and
// later edits go to that group's row alone, which is why several tests also look at a second
// group. Each test builds its own fixture, so no state carries over.
TEST(GroupSwitch, StartState) {
  GroupWindows s;
  for (int k = 0; k < kGroups; ++k) EXPECT_EQ(s.sw.optGroupeNum(k).Value(), k == 0) << k;
  EXPECT_EQ(s.sw.chkGroupeView.Value(), 1);
  EXPECT_EQ(s.sw.chkSolo.Value(), 0);
  EXPECT_EQ(s.sw.hsbPeriodKadra.Value(), 40);
  EXPECT_EQ(s.sw.Label42.Caption(), "40 ");
  EXPECT_EQ(s.m.group.NgrBeg, 0);
  EXPECT_EQ(s.m.group.NgrEnd, 15);
}

TEST(GroupSwitch, Button16MakesGroup15CurrentEverywhere) {
  GroupWindows s;
  s.m.stores.GR(15, grp::Rad) = 321;
  s.m.stores.GR(15, grp::Kv1) = 9;
  s.m.stores.GR(15, grp::TypeNasadki) = 12;
  s.m.stores.GR(15, grp::TypeStream) = 16;
  // The values above went straight into the store, past the controls, so this selection is what
  // has to bring them into the windows.
  s.sw.optGroupeNum(15).setValue(true);
  EXPECT_EQ(s.m.group.Ngr, 15);
  EXPECT_EQ(s.m.stores.ProjectRecord[prj::Ngr], 15);
  EXPECT_FALSE(s.sw.optGroupeNum(0).Value());
  EXPECT_EQ(s.w.hsbRad.Value(), 321);
  // The label shows the scaled value: 321 / 50 = 6.42.
  EXPECT_EQ(s.w.lblRadNum.Caption(), "6.42");
  EXPECT_EQ(s.w.hsbNstr.Value(), 2);
  EXPECT_EQ(s.w.cboTypeStream.ListIndex(), 16);
  EXPECT_EQ(s.jets.hsbKv1.Value(), 9);
  EXPECT_EQ(s.bank.cboTypeNasadki.ListIndex(), 12);
  EXPECT_EQ(s.m.stores.Strui(15, 0, 6), 23);
  EXPECT_EQ(s.sw.chkGroupeView.Value(), 0) << "group 16 is not part of the fountain yet";
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =0");
  // Editing now changes group 15 only.
  s.w.hsbColorG.setValue(7);
  EXPECT_EQ(s.m.stores.GR(15, grp::ColorG), 7);
  EXPECT_EQ(s.m.stores.GR(0, grp::ColorG), 255);
}

TEST(GroupSwitch, GroupViewSwitchTakesTheGroupOutAndBack) {
  GroupWindows s;
  // Leaving the fountain clears the flag and the flow totals but not the group's settings, so
  // switching it back gives the same 18.
  s.sw.chkGroupeView.setValue(0);
  EXPECT_EQ(s.m.stores.GR(0, grp::GroupeView), 0);
  EXPECT_EQ(s.m.group.GroupeView, 0);
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =0");
  EXPECT_EQ(s.bank.Label17.Caption(), " Qsum=0");
  EXPECT_EQ(s.w.lblHeightNum.BackColor(), kWhite);
  s.sw.chkGroupeView.setValue(1);
  EXPECT_EQ(s.m.stores.GR(0, grp::GroupeView), 1);
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =18");
  EXPECT_EQ(s.m.stores.GR(0, grp::Height), 500) << "its values are all still there";
  // Adding a second group adds to the total only.
  s.select(4);
  s.sw.chkGroupeView.setValue(1);
  s.w.vsbHeight.setValue(2);
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =14");  // 2 x ln 2 x 10
  // Group 0 still contributes its 18, and group 4 adds 14 (13.86 rounded).
  EXPECT_EQ(s.bank.Label17.Caption(), " Qsum=32");
}

TEST(GroupSwitch, SoloFollowsTheCurrentGroup) {
  GroupWindows s;
  // Solo narrows the range to the current group, so both ends must move with every selection.
  s.sw.chkSolo.setValue(1);
  EXPECT_EQ(s.m.group.NgrBeg, 0);
  EXPECT_EQ(s.m.group.NgrEnd, 0);
  s.select(6);
  EXPECT_EQ(s.m.group.NgrBeg, 6);
  EXPECT_EQ(s.m.group.NgrEnd, 6);
  s.w.hsbXbeg.setValue(10);
  EXPECT_EQ(s.m.group.NgrBeg, 6) << "any group change keeps the solo view";
  s.sw.chkSolo.setValue(0);
  EXPECT_EQ(s.m.group.NgrBeg, 0);
  EXPECT_EQ(s.m.group.NgrEnd, 15);
  // Leaving solo widens the range again without changing the selection.
  EXPECT_EQ(s.m.group.Ngr, 6);
}

TEST(GroupSwitch, FramePeriod) {
  GroupWindows s;
  struct Case {
    int set, value;
    float A;
  };
  // A is the period in seconds, 60 giving 0.06. The last two cases lie outside the bar's range and
  // end at its limits, 20 and 2000.
  for (Case c : {Case{20, 20, 0.02f}, Case{2000, 2000, 2.0f}, Case{60, 60, 0.06f}, Case{10, 20, 0.02f},
                 Case{5000, 2000, 2.0f}}) {
    s.sw.hsbPeriodKadra.setValue(c.set);
    EXPECT_EQ(s.sw.hsbPeriodKadra.Value(), c.value);
    // After a change the caption is the bare number, without the trailing space of the start
    // state.
    EXPECT_EQ(s.sw.Label42.Caption(), std::to_string(c.value));
    EXPECT_EQ(s.m.playback.A, c.A);
    EXPECT_EQ(s.f.period(), c.value);
  }
}

TEST(JetsWindow, SlidersWriteTheCurrentGroupAfterOneExchange) {
  GroupWindows s;
  int groupSide = 0, jetsSide = 0;
  // The original handlers are kept and called from the counting wrappers, so the exchange between
  // the windows still takes place.
  auto g = s.w.hsbKv1.Change, j = s.jets.hsbKv1.Change;
  s.w.hsbKv1.Change = [&] {
    ++groupSide;
    g();
  };
  s.jets.hsbKv1.Change = [&] {
    ++jetsSide;
    j();
  };
  s.jets.hsbKv1.setValue(40);
  // Each bar sets the other, so a count above 1 would mean the two handlers keep answering each
  // other.
  EXPECT_EQ(groupSide, 1);
  EXPECT_EQ(jetsSide, 1);
  EXPECT_EQ(s.m.stores.GR(0, grp::Kv1), 40);
  EXPECT_EQ(s.m.group.Kv1, 40);
  EXPECT_EQ(s.jets.Label55.Caption(), "40");
  struct Case {
    ScrollBar& bar;
    int j;
    Label& label;
  };
  s.select(5);
  for (Case c : {Case{s.jets.hsbKa1, grp::Ka1, s.jets.Label52}, Case{s.jets.hsbKv2, grp::Kv2, s.jets.Label56},
                 Case{s.jets.hsbKa2, grp::Ka2, s.jets.Label59}, Case{s.jets.hsbDopPic, grp::DopPic, s.jets.Label45}}) {
    c.bar.setValue(33);
    EXPECT_EQ(s.m.stores.GR(5, c.j), 33) << c.bar.name();
    EXPECT_EQ(c.label.Caption(), "33");
  }
  EXPECT_EQ(s.m.stores.GR(0, grp::Ka1), 1) << "group 1 is no longer current";
  EXPECT_EQ(s.w.hsbDopPic.Value(), 33);
}

TEST(JetsWindow, FillingOptionsMirrorEachOther) {
  GroupWindows s;
  s.jets.optTypeZapoln(2).setValue(true);
  EXPECT_TRUE(s.w.optTypeZapoln(2).Value());
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeZapoln), 2);
  s.w.optTypeZapoln(0).setValue(true);
  EXPECT_TRUE(s.jets.optTypeZapoln(0).Value());
  EXPECT_FALSE(s.jets.optTypeZapoln(2).Value());
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeZapoln), 0);
  // Option 0 was chosen in both windows before this, so the jets window must clear it or it would
  // show a stale choice.
  s.w.optTypeZapoln(4).setValue(true);
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeZapoln), 4);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(s.jets.optTypeZapoln(k).Value()) << "the jets window offers no 4";
}

}  // namespace
