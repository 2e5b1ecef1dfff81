// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "group_fixture.h"

using namespace quillon;
using quillon::test::GroupWindows;

namespace {

// Records as a project file may hold them: beyond every control's range, or nonsense.
void Hostile(ModelState& m) {
  // Values go straight into the record store, past the controls, so no bar clamps them and no
  // reaction runs until the caller reloads.
  auto set = [&](int g, int j, Long v) { m.stores.GR(g, j) = v; };
  set(0, grp::Nstr, 0);
  set(0, grp::TypeNasadki, 99);
  set(0, grp::TypeGroupeGeom, -3);
  set(0, grp::TypeStream, 99);
  set(0, grp::KorrKv, 77);
  set(0, grp::Rad, 9000);
  set(0, grp::DopPic, 700);
  set(0, grp::TypeZapoln, 9);
  set(0, grp::Into, 5);
  set(0, grp::Height, 525);
  set(0, grp::Angle, 150);
  set(0, grp::Kv1, 300);
  set(0, grp::GroupeView, 3);
  set(1, grp::Nstr, 5000);
  set(1, grp::TypeGroupeGeom, 1);
  set(1, grp::KorrKv, 2);
  set(1, grp::GroupeView, 1);
  set(1, grp::Height, -300);
  set(2, grp::Nstr, -7);
  set(2, grp::TypeGroupeGeom, 4);
  set(2, grp::TypeNasadki, -1);
  set(3, grp::TypeGroupeGeom, 2);
  set(3, grp::Nstr, 1);
  set(3, grp::KorrKv, 3);
  set(3, grp::Dstrui, 0);
  set(4, grp::TypeZapoln, 3);
  set(4, grp::Nstr, 70000);
  set(4, grp::TypeGroupeGeom, 3);
  // These index the groups themselves: 99 lies past the last group, 15, and -4 before the first. A
  // loader has to bring them into range before using them as a row.
  m.stores.ProjectRecord[prj::NgrMax] = 99;
  m.stores.ProjectRecord[prj::Ngr] = 99;
  m.stores.ProjectRecord[prj::NgrShow] = -4;
}

TEST(HostileRecords, LoadedWithoutHarmAndKeptAsTheyAre) {
  GroupWindows s;
  Hostile(s.m);
  // Ngr goes back to 0 so that the reload shows group 0, which holds most of the odd values. The
  // next test leaves it at 99.
  s.m.stores.ProjectRecord[prj::Ngr] = 0;
  s.reload();
  auto kept = s.m.stores.Groupes;
  // The store is flat with 30 slots a group, so this is slot 90 + Nstr.
  kept[static_cast<size_t>(3 * 30 + grp::Nstr)] = 2;  // a half ring of one becomes two, as any would
  EXPECT_EQ(s.m.stores.Groupes, kept);
  EXPECT_EQ(s.m.group.Ngr, 0);
  // The controls sit at the ends of their ranges; the labels say what the record holds.
  EXPECT_EQ(s.w.hsbRad.Value(), 5000);
  // The label is the record's 9000 / 50 = 180. Taken from the clamped bar it would read 100.
  EXPECT_EQ(s.w.lblRadNum.Caption(), "180");
  EXPECT_EQ(s.w.hsbNstr.Value(), 1);
  EXPECT_EQ(s.w.lblNstrNum.Caption(), "0");
  EXPECT_EQ(s.w.lblHeightNum.Caption(), "5.25");
  // A list with no entry for the record's value shows no choice, -1, instead of falling back to
  // entry 0.
  EXPECT_EQ(s.w.cboTypeStream.ListIndex(), -1);
  EXPECT_EQ(s.w.cboTypeGroupeGeom.ListIndex(), -1);
  EXPECT_EQ(s.w.cboKorrKv.ListIndex(), -1);
  EXPECT_EQ(s.bank.cboTypeNasadki.ListIndex(), -1);
  EXPECT_FALSE(s.w.vsbAngle.Enabled()) << "no single-jet type to take the group's angles";
  // Two bars share the DopPic slot with different ranges: 700 stops at 500 here but fits the group
  // window's 1 to 1000.
  EXPECT_EQ(s.jets.hsbDopPic.Value(), 500);
  EXPECT_EQ(s.jets.Label45.Caption(), "700");
  EXPECT_EQ(s.w.hsbDopPic.Value(), 700);
  EXPECT_EQ(s.jets.Label55.Caption(), "300");
  // Fill type 9 matches no button, so none is pressed in either window.
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(s.w.optTypeZapoln(k).Value());
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(s.jets.optTypeZapoln(k).Value());
  EXPECT_EQ(s.w.chkInto.Value(), 1);
  EXPECT_EQ(s.sw.chkGroupeView.Value(), 1);
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =0") << "a view flag of 3 is not 1";
  // Tables: bounded rows, finite values, blocks kept for unknown types.
  for (int g = 0; g < kGroups; ++g)
    for (int n = 0; n < kMaxNozzles; ++n)
      for (int k = 0; k < kSlots; ++k) {
        // ASSERT ends the test at the first bad cell, so one broken table does not print thousands
        // of failures.
        ASSERT_TRUE(std::isfinite(s.m.stores.Nas(g, n, k)));
        ASSERT_TRUE(std::isfinite(s.m.stores.Strui(g, n, k)));
      }
  EXPECT_NEAR(s.m.stores.Nas(1, 127, 0), 50, 1e-3) << "a line of 5000 is laid out over the 128 rows there are";
  EXPECT_EQ(s.m.stores.Nas(0, 0, 3), 0) << "no layout for geometry -3";
  EXPECT_EQ(s.m.stores.Strui(2, 0, 6), 1) << "type -1 leaves the start-up single jet";
}

TEST(HostileRecords, TheUserCanWorkOnAndAwayFromThem) {
  GroupWindows s;
  Hostile(s.m);
  s.reload();
  EXPECT_EQ(s.m.group.Ngr, 15) << "group 99 is shown as the last group there is";
  EXPECT_TRUE(s.sw.optGroupeNum(15).Value());
  EXPECT_EQ(s.m.group.NgrBeg, 0);
  EXPECT_EQ(s.m.group.NgrEnd, 0) << "NgrShow -4 draws from group 0 to group 0";
  s.sw.chkSolo.setValue(1);
  EXPECT_EQ(s.m.group.NgrBeg, 15);
  // Under solo the drawn range shrinks to the chosen group. The list ends on 0 because the edits
  // below expect group 0 to be shown.
  for (int g : {0, 1, 2, 3, 4, 0}) {
    s.select(g);
    EXPECT_EQ(s.m.group.Ngr, g);
    EXPECT_EQ(s.m.group.NgrEnd, g);
  }
  // Touching a control writes its own value only.
  s.w.hsbRad.setValue(4000);
  EXPECT_EQ(s.m.stores.GR(0, grp::Rad), 4000);
  EXPECT_EQ(s.m.stores.GR(0, grp::DopPic), 700);
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeNasadki), 99);
  // The bar stood clamped at 500, so 400 is a real change and its reaction replaces the record's
  // 700.
  s.jets.hsbDopPic.setValue(400);
  EXPECT_EQ(s.m.stores.GR(0, grp::DopPic), 400);
  s.bank.cboTypeNasadki.setListIndex(3);
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeNasadki), 3);
  s.select(1);
  s.w.cboKorrKv.setListIndex(4);
  EXPECT_EQ(s.m.stores.GR(1, grp::Nstr), 5000) << "a count is raised from 1 only";
  // Row 127 is the last one the table has, so the correction too must stop there and not follow
  // the count of 5000.
  EXPECT_NEAR(s.m.stores.Nas(1, 127, 4), 1, 1e-6);
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =0") << "negative head: no flow";
}

}  // namespace
