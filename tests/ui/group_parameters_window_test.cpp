// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "group_fixture.h"

using namespace quillon;
using quillon::test::GroupWindows;
using quillon::test::kRed;
using quillon::test::kWhite;

namespace {

// Works the group windows' controls on a freshly started program and checks what each reaction
// leaves behind. An edit runs from the control into the group record and m.group, then into the
// nozzle table Nas or the jet table Strui, and out to the labels and the other windows. Loading a
// group runs the other way, from record to controls, and must not write back. Each test builds its
// own GroupWindows, so nothing carries over between tests, but within one the steps build on each
// other.
TEST(GroupWindow, StartUpShowsTheSampleGroup) {
  GroupWindows s;
  EXPECT_EQ(s.w.Caption(), "  Параметры группы");
  // The flag has to be back at 0 once the controls are filled; later tests check the same after a
  // group is loaded.
  EXPECT_EQ(s.m.group.flagInterfaceGroupe, 0);
  EXPECT_EQ(s.w.cboTypeGroupeGeom.ListIndex(), 0);
  EXPECT_EQ(s.w.hsbRad.Value(), 0);
  EXPECT_EQ(s.w.lblRadNum.Caption(), "0");
  EXPECT_EQ(s.w.hsbNstr.Value(), 1);
  EXPECT_EQ(s.w.lblNstrNum.Caption(), "1");
  EXPECT_EQ(s.w.cboTypeStream.Text(), "10-Comet 3-5");
  // The slider counts half metres: 10 * 50 = 500 cm in the record, shown as 5 m.
  EXPECT_EQ(s.w.vsbHeight.Value(), 10);
  EXPECT_EQ(s.w.lblHeightNum.Caption(), "5");
  EXPECT_EQ(s.w.lblHeightNum.BackColor(), kRed) << "500 cm overdrives a Comet 3-5";
  EXPECT_FALSE(s.w.hsbDstrui.Visible()) << "a catalogue type sets the jet diameter";
  EXPECT_FALSE(s.w.Label49.Visible());
  EXPECT_FALSE(s.w.Label48.Visible());
  EXPECT_EQ(s.w.cboKorrKv.ListIndex(), 0);
  EXPECT_EQ(s.w.hsbDopPic.Value(), 15);
  EXPECT_TRUE(s.w.optTypeZapoln(1).Value());
  EXPECT_EQ(s.bank.cboTypeNasadki.ListIndex(), 5);
  EXPECT_FALSE(s.w.vsbAngle.Enabled()) << "FDeLis sets its jets' angles";
  EXPECT_FALSE(s.w.vsbAngleBeta.Enabled());
  EXPECT_FALSE(s.w.chkInto.Enabled());
  // With the angle controls greyed the labels show a fixed 90 and 0, whatever angles the group's
  // record holds.
  EXPECT_EQ(s.w.lblAngleGrad.Caption(), "90");
  EXPECT_EQ(s.w.lblBetaGrad.Caption(), "0");
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =18");
  EXPECT_EQ(s.bank.Label17.Caption(), " Qsum=18");
  EXPECT_TRUE(s.bank.Label16.Visible());
  EXPECT_FALSE(s.bank.Label17.Visible());
  EXPECT_FALSE(s.bank.Label2.Visible());
  EXPECT_EQ(s.jets.hsbKv1.Value(), 2);
  EXPECT_EQ(s.jets.Label55.Caption(), "2");
  EXPECT_EQ(s.jets.hsbKa1.Value(), 1);
  EXPECT_EQ(s.jets.Label45.Caption(), "15");
  EXPECT_TRUE(s.jets.optTypeZapoln(1).Value());
  // Slot 6 of the first jet row follows the nozzle type: 19 for type 5 here, 1 for type 0 and 12
  // for type 7 below.
  EXPECT_EQ(s.m.stores.Strui(0, 0, 6), 19);
}

TEST(GroupWindow, ControlRanges) {
  GroupWindows s;
  struct Case {
    ScrollBar& bar;
    int min, max, large;
  };
  // Four bars run backwards, with Min above Max: vsbHeight, vsbAngle, vsbAngleBeta and vsb3D. Code
  // that clamps or steps a bar cannot assume that Min is the smaller end.
  const Case cases[] = {
      {s.w.hsbRad, 0, 5000, 50},       {s.w.hsbNstr, 1, 128, 10},
      {s.w.hsbDstrui, 2, 6, 1},        {s.w.vsbHeight, 40, 0, 10},
      {s.w.vsbAngle, 99, 1, 10},       {s.w.vsbAngleBeta, 98, -98, 10},
      {s.w.hsbRot, 0, 100, 5},         {s.w.hsbXbeg, -5000, 5000, 100},
      {s.w.vsbYbeg, -5000, 5000, 100}, {s.w.vsbZbeg, 0, 1000, 100},
      {s.w.hsbColorR, 0, 255, 1},      {s.w.hsbColorB, 0, 255, 1},
      {s.w.vsbSpeed, 0, 99, 1},        {s.w.hsbKv1, 0, 100, 1},
      {s.w.hsbKa2, 0, 100, 1},         {s.w.hsbDopPic, 1, 1000, 1},
      {s.w.vsb3D, 90, 0, 1},           {s.jets.hsbKv1, 0, 100, 1},
      {s.jets.hsbDopPic, 1, 500, 1},   {s.sw.hsbPeriodKadra, 20, 2000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar.name());
    EXPECT_EQ(c.bar.Min(), c.min);
    EXPECT_EQ(c.bar.Max(), c.max);
    EXPECT_EQ(c.bar.LargeChange(), c.large);
  }
  // SmallChange is checked apart because the table has no column for it.
  EXPECT_EQ(s.sw.hsbPeriodKadra.SmallChange(), 20);
  EXPECT_EQ(s.w.cboTypeGroupeGeom.ListCount(), 8);
  EXPECT_EQ(s.w.cboTypeStream.ListCount(), 19);
  EXPECT_EQ(s.w.cboKorrKv.List(4), "4-Тип4");
  EXPECT_EQ(s.bank.cboTypeNasadki.ListCount(), 15);
  EXPECT_EQ(s.w.optTypeZapoln.size(), 5);
  EXPECT_EQ(s.jets.optTypeZapoln.size(), 3);
}

// The size changes first and the count second, and each change lays the ring out. Four nozzles
// stand a quarter turn apart, so row 1 lands at (0, 100) and row 2 at (-100, 0).
TEST(GroupWindow, SizeAndCountLayTheRingOut) {
  GroupWindows s;
  s.w.hsbRad.setValue(100);
  s.w.hsbNstr.setValue(4);
  EXPECT_EQ(s.m.stores.GR(0, grp::Rad), 100);
  EXPECT_EQ(s.m.stores.GR(0, grp::Nstr), 4);
  EXPECT_EQ(s.w.lblRadNum.Caption(), "2");
  EXPECT_EQ(s.w.lblNstrNum.Caption(), "4");
  EXPECT_NEAR(s.m.stores.Nas(0, 1, 1), 100, 1e-3);
  // Slot 3 is the nozzle's direction. The ring works with 3.14, so a quarter turn is 1.57 and not
  // 1.5708; a finer pi would fail this comparison.
  EXPECT_FLOAT_EQ(s.m.stores.Nas(0, 1, 3), 1.57f);
  EXPECT_NEAR(s.m.stores.Nas(0, 2, 0), -100, 1e-3);
  // Slot 4 is the head factor, 1 while no correction type is chosen.
  EXPECT_EQ(s.m.stores.Nas(0, 3, 4), 1);
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =72") << "four nozzles";
}

TEST(GroupWindow, OnlyAChangedValueLaysTheLineOutAgain) {
  GroupWindows s;
  // Geometry 1 is the line, which needs two nozzles, so the start-up count of 1 goes up to 2 here.
  s.w.cboTypeGroupeGeom.setListIndex(1);
  s.w.cboKorrKv.setListIndex(1);
  s.w.hsbRad.setValue(200);
  ASSERT_EQ(s.m.group.Nstr, 2);
  // Marks no layout would produce: if they survive, the table was not rewritten.
  s.m.stores.Nas(0, 0, 0) = 1234;
  s.m.stores.Nas(0, 0, 4) = 0.5f;
  s.w.hsbRad.setValue(200);
  EXPECT_EQ(s.m.stores.Nas(0, 0, 0), 1234) << "setting the value it has raises nothing";
  // 201 differs from 200, so Change is raised. The layout puts row 0 back at minus the size, and
  // the correction then replaces the planted 0.5 with type 1's 0.05.
  s.w.hsbRad.setValue(201);
  EXPECT_NEAR(s.m.stores.Nas(0, 0, 0), -201, 1e-3);
  EXPECT_NEAR(s.m.stores.Nas(0, 0, 4), 0.05, 1e-6) << "the factors follow the layout";
}

TEST(GroupWindow, ALineOfOneIsRaisedToTwoThroughTheCountControl) {
  GroupWindows s;
  s.w.hsbRad.setValue(150);
  int changes = 0;
  // The window's own reaction is kept and called from the counting one, so the control behaves as
  // before while its changes are counted.
  auto reaction = s.w.hsbNstr.Change;
  s.w.hsbNstr.Change = [&] {
    ++changes;
    reaction();
  };
  s.w.cboTypeGroupeGeom.setListIndex(1);
  // Exactly one change: the count is raised by setting the bar, and the reaction to that must not
  // set off another.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(s.w.hsbNstr.Value(), 2);
  EXPECT_EQ(s.w.lblNstrNum.Caption(), "2");
  EXPECT_EQ(s.m.group.Nstr, 2);
  EXPECT_EQ(s.m.stores.GR(0, grp::Nstr), 2);
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeGroupeGeom), 1);
  // A line runs from minus to plus its size, so two nozzles of size 150 stand at its ends.
  EXPECT_NEAR(s.m.stores.Nas(0, 0, 0), -150, 1e-3);
  EXPECT_NEAR(s.m.stores.Nas(0, 1, 0), 150, 1e-3);
  // The line's direction is half of 3.14159, while the ring uses 3.14. The two layouts round pi
  // differently, and the expected values depend on it.
  EXPECT_FLOAT_EQ(s.m.stores.Nas(0, 1, 3), 1.570795f);
  EXPECT_EQ(s.m.stores.Nas(0, 1, 4), 1);
  // The user cannot take the line back to one nozzle: the count bounces to 2.
  s.w.hsbNstr.setValue(1);
  EXPECT_EQ(s.w.hsbNstr.Value(), 2);
  EXPECT_EQ(s.m.stores.GR(0, grp::Nstr), 2);
  EXPECT_EQ(s.w.lblNstrNum.Caption(), "2");
}

TEST(GroupWindow, DraggingWritesAtOnceAndLaysOutOnRelease) {
  GroupWindows s;
  s.w.hsbRad.setValue(100);
  s.w.hsbNstr.setValue(4);
  // Row 0's direction before any turn, for comparison while the thumb is held.
  const Single before = s.m.stores.Nas(0, 0, 3);
  s.w.hsbRot.drag(30);
  s.w.hsbRot.drag(50);
  EXPECT_EQ(s.m.stores.GR(0, grp::Rot), 50);
  EXPECT_EQ(s.w.lblRotNum.Caption(), "50");
  EXPECT_EQ(s.m.stores.Nas(0, 0, 3), before) << "the nozzles move only on release";
  s.w.hsbRot.endDrag();
  // Rot is a percentage of the step between nozzles: 50 % of 1.57 is 0.785.
  EXPECT_FLOAT_EQ(s.m.stores.Nas(0, 0, 3), 0.785f);
  s.w.hsbRad.drag(300);
  EXPECT_EQ(s.m.group.Rad, 300);
  EXPECT_EQ(s.w.lblRadNum.Caption(), "6");
  // Still 100 * cos(0.785), the place for the old size. Laid out for 300 it would be about 212, so
  // the drag has changed the record and label but not the table.
  EXPECT_NEAR(s.m.stores.Nas(0, 0, 0), 70.739, 0.01);
  s.w.vsbAngleBeta.drag(20);
  EXPECT_EQ(s.m.stores.GR(0, grp::AngleBeta), 0) << "angle B reacts only on Change";
  // Releasing the thumb raises Change, the one event on which this bar writes.
  s.w.vsbAngleBeta.endDrag();
  EXPECT_EQ(s.m.stores.GR(0, grp::AngleBeta), 20);
}

TEST(GroupWindow, HeadCorrectionRaisesOneNozzle) {
  {
    // Type 1 through the count control, whose reaction lays the ring out for two.
    GroupWindows s;
    s.w.hsbRad.setValue(100);
    s.w.cboKorrKv.setListIndex(1);
    EXPECT_EQ(s.w.hsbNstr.Value(), 2);
    EXPECT_EQ(s.m.stores.GR(0, grp::Nstr), 2);
    EXPECT_NEAR(s.m.stores.Nas(0, 1, 0), -100, 1e-3);
    // Type 1 gives both nozzles the same factor, 0.05, whereas type 3 below splits them into 1 and
    // 0.
    EXPECT_NEAR(s.m.stores.Nas(0, 0, 4), 0.05, 1e-6);
    EXPECT_NEAR(s.m.stores.Nas(0, 1, 4), 0.05, 1e-5);
  }
  {
    // Types 2..4 reload the group into the window, which lays nothing out.
    GroupWindows s;
    s.w.hsbRad.setValue(100);
    // Row 1 is not in use while the group has one nozzle, so the mark stays unless a layout for
    // two overwrites it.
    s.m.stores.Nas(0, 1, 0) = 555;
    s.w.cboKorrKv.setListIndex(3);
    EXPECT_EQ(s.w.hsbNstr.Value(), 2);
    EXPECT_EQ(s.w.lblNstrNum.Caption(), "2");
    EXPECT_EQ(s.m.stores.GR(0, grp::Nstr), 2);
    EXPECT_EQ(s.m.stores.Nas(0, 1, 0), 555) << "row 1 keeps its place until the next layout";
    // The factors are worked out at once, though the positions wait for the next layout.
    EXPECT_NEAR(s.m.stores.Nas(0, 0, 4), 1, 1e-6);
    EXPECT_NEAR(s.m.stores.Nas(0, 1, 4), 0, 1e-6);
    EXPECT_EQ(s.m.group.flagInterfaceGroupe, 0);
    // Any change that lays out will do. One percent of the half-turn step is 0.0314, so row 1
    // moves from -100 to -100 * cos(0.0314) = -99.951.
    s.w.hsbRot.setValue(1);
    EXPECT_NEAR(s.m.stores.Nas(0, 1, 0), -99.951, 0.01);
  }
}

TEST(GroupWindow, StreamTypeByHandAppliesItsPresetEverywhere) {
  GroupWindows s;
  s.w.cboTypeStream.setListIndex(4);
  // Pairs of record slot and the value that type 4's preset puts there.
  const Long expected[][2] = {{grp::TypeStream, 4}, {grp::Kv1, 7}, {grp::Ka1, 2},        {grp::DopPic, 50},
                              {grp::Kv2, 7},        {grp::Ka2, 7}, {grp::TypeZapoln, 2}, {grp::Dstrui, 2}};
  for (auto& e : expected) EXPECT_EQ(s.m.stores.GR(0, static_cast<int>(e[0])), e[1]) << e[0];
  // The jets window shows the same record slots, so the preset has to reach its bars, labels and
  // buttons too.
  EXPECT_EQ(s.jets.hsbKv1.Value(), 7);
  EXPECT_EQ(s.jets.Label55.Caption(), "7");
  EXPECT_EQ(s.jets.hsbKa2.Value(), 7);
  EXPECT_EQ(s.jets.hsbDopPic.Value(), 50);
  EXPECT_EQ(s.jets.Label45.Caption(), "50");
  EXPECT_TRUE(s.jets.optTypeZapoln(2).Value());
  EXPECT_TRUE(s.w.optTypeZapoln(2).Value());
  EXPECT_TRUE(s.w.hsbDstrui.Visible()) << "types 0..9 let the user set the jet diameter";
  EXPECT_TRUE(s.w.Label49.Visible());
  // Type 4 yields no flow figure, and the height of 500 that was red under the start-up type no
  // longer warns.
  EXPECT_EQ(s.bank.Label16.Caption(), " Qgr =0");
  EXPECT_EQ(s.w.lblHeightNum.BackColor(), kWhite);
  // 5 differs from the preset's 2, so the next steps can tell a kept diameter from one set again.
  // The label goes up by ten a step: 5 gives 40, 6 gives 50.
  s.w.hsbDstrui.setValue(5);
  EXPECT_EQ(s.m.stores.GR(0, grp::Dstrui), 5);
  EXPECT_EQ(s.w.Label48.Caption(), "40");
  s.w.cboTypeStream.setListIndex(2);
  EXPECT_EQ(s.m.stores.GR(0, grp::Dstrui), 5) << "2-Comet keeps the user's diameter";
  s.w.cboTypeStream.setListIndex(10);
  // Type 10 is a catalogue type: it puts its own 2 over the user's 5 and hides the bar.
  EXPECT_EQ(s.m.stores.GR(0, grp::Dstrui), 2);
  EXPECT_FALSE(s.w.hsbDstrui.Visible());
}

TEST(GroupWindow, LoadingAGroupKeepsItsOwnDrawingValues) {
  GroupWindows s;
  // Group 0 is on show, so writing to group 3's record touches no control. Each drawing value
  // differs from type 4's preset (33 against 7, 77 against 50), so a preset applied by mistake
  // would show.
  s.m.stores.GR(3, grp::TypeStream) = 4;
  s.m.stores.GR(3, grp::Kv1) = 33;
  s.m.stores.GR(3, grp::Ka2) = 44;
  s.m.stores.GR(3, grp::DopPic) = 77;
  s.m.stores.GR(3, grp::TypeZapoln) = 0;
  s.m.stores.GR(3, grp::Dstrui) = 6;
  const auto before = s.m.stores.Groupes;
  // Loading sets the stream list to 4, the same step that applies the preset when done by hand;
  // during a load that reaction must write nothing.
  s.select(3);
  EXPECT_EQ(s.m.stores.Groupes, before) << "no preset of type 4 is applied by the load";
  EXPECT_EQ(s.w.cboTypeStream.ListIndex(), 4);
  EXPECT_EQ(s.jets.hsbKv1.Value(), 33);
  EXPECT_EQ(s.jets.Label55.Caption(), "33");
  EXPECT_EQ(s.jets.hsbKa2.Value(), 44);
  EXPECT_EQ(s.jets.hsbDopPic.Value(), 77);
  EXPECT_TRUE(s.jets.optTypeZapoln(0).Value());
  EXPECT_EQ(s.w.hsbDstrui.Value(), 6);
  EXPECT_EQ(s.w.Label48.Caption(), "50");
  // m.group is the working copy of the shown group and has to follow the record.
  EXPECT_EQ(s.m.group.Kv1, 33);
  EXPECT_EQ(s.m.group.flagInterfaceGroupe, 0);
}

TEST(GroupWindow, HeightSliderAndItsWarning) {
  GroupWindows s;
  struct Case {
    int value;
    Long height;
    const char* label;
    std::int32_t colour;
  };
  // Each value differs from the one before, starting from 10, so every step raises Change. Heights
  // are value * 50; 4 and 5 straddle the warning limit, with 200 cm still white and 250 cm red.
  for (Case c :
       {Case{40, 2000, "20", kRed}, Case{0, 0, "0", kWhite}, Case{4, 200, "2", kWhite}, Case{5, 250, "2.5", kRed}}) {
    s.w.vsbHeight.setValue(c.value);
    EXPECT_EQ(s.m.stores.GR(0, grp::Height), c.height);
    EXPECT_EQ(s.m.group.Height, c.height);
    EXPECT_EQ(s.w.lblHeightNum.Caption(), c.label);
    EXPECT_EQ(s.w.lblHeightNum.BackColor(), c.colour) << c.value;
  }
  s.w.vsbHeight.drag(20);
  EXPECT_EQ(s.m.stores.GR(0, grp::Height), 1000) << "the head follows the thumb";
  s.f.frmSwitchGroupe.chkGroupeView.setValue(0);
  EXPECT_EQ(s.w.lblHeightNum.BackColor(), kWhite) << "a hidden group warns of nothing";
}

TEST(GroupWindow, AnglesAndInversion) {
  GroupWindows s;
  // A single-jet type comes first, since the start-up type greys the angle controls.
  s.bank.cboTypeNasadki.setListIndex(0);
  s.w.vsbAngle.setValue(50);
  EXPECT_EQ(s.m.stores.GR(0, grp::Angle), 50);
  // 99 steps make 90 degrees, so 50 * 90 / 99 = 45.45, while -11 gives exactly -10 and 1 gives
  // 0.91. The record keeps the steps, not the degrees.
  EXPECT_EQ(s.w.lblAngleGrad.Caption(), "45.45");
  s.w.vsbAngleBeta.setValue(-11);
  EXPECT_EQ(s.m.stores.GR(0, grp::AngleBeta), -11);
  EXPECT_EQ(s.w.lblBetaGrad.Caption(), "-10");
  s.w.vsbAngleBeta.setValue(1);
  EXPECT_EQ(s.w.lblBetaGrad.Caption(), "0.91");
  s.w.chkInto.setValue(1);
  // The box writes a sign: ticked is -1, clear is 1, never 0.
  EXPECT_EQ(s.m.stores.GR(0, grp::Into), -1);
  s.w.chkInto.setValue(0);
  EXPECT_EQ(s.m.stores.GR(0, grp::Into), 1);
  s.m.stores.GR(2, grp::Into) = 7;
  s.select(2);
  EXPECT_EQ(s.w.chkInto.Value(), 1) << "anything but 1 shows as inverted";
  EXPECT_EQ(s.m.stores.GR(2, grp::Into), 7) << "and stays what the record held";
}

TEST(GroupWindow, MultiJetNozzleTypesGreyTheAngleControls) {
  GroupWindows s;
  s.bank.cboTypeNasadki.setListIndex(0);
  EXPECT_TRUE(s.w.vsbAngle.Enabled());
  EXPECT_TRUE(s.w.vsbAngleBeta.Enabled());
  EXPECT_TRUE(s.w.chkInto.Enabled());
  EXPECT_EQ(s.w.lblAngleGrad.Caption(), "90");
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeNasadki), 0);
  EXPECT_EQ(s.m.stores.Strui(0, 0, 6), 1);
  // 77 steps are 70 degrees. The number is chosen to be told apart from the fixed 90 shown while
  // greyed.
  s.w.vsbAngle.setValue(77);
  s.bank.cboTypeNasadki.setListIndex(7);
  EXPECT_FALSE(s.w.vsbAngle.Enabled());
  EXPECT_FALSE(s.w.vsbAngleBeta.Enabled());
  EXPECT_FALSE(s.w.chkInto.Enabled());
  EXPECT_EQ(s.w.lblAngleGrad.Caption(), "90");
  EXPECT_EQ(s.w.lblBetaGrad.Caption(), "0");
  EXPECT_EQ(s.m.stores.GR(0, grp::TypeNasadki), 7);
  EXPECT_EQ(s.m.stores.Strui(0, 0, 6), 12);
  EXPECT_EQ(s.m.stores.GR(0, grp::Angle), 77) << "the group keeps its own angle";
  s.bank.cboTypeNasadki.setListIndex(0);
  // Back on a single-jet type the label is worked out again from the record, which proves that 77
  // came through the multi-jet type.
  EXPECT_EQ(s.w.lblAngleGrad.Caption(), "70");
}

TEST(GroupWindow, PositionSpeedAndLight) {
  GroupWindows s;
  struct Case {
    ScrollBar& bar;
    int value, j;
    Label* label;
    const char* text;
  };
  // Positions are held in centimetres and shown in metres, colours are shown as they are. The
  // speed bar has no label, hence the null pointer.
  const Case cases[] = {
      {s.w.hsbXbeg, -250, grp::Xbeg, &s.w.lblXbegNum, "-2.5"},
      {s.w.vsbYbeg, 1, grp::Ybeg, &s.w.lblYbegNum, "0.01"},
      {s.w.vsbZbeg, 1000, grp::Zbeg, &s.w.lblZbegNum, "10"},
      {s.w.hsbColorR, 12, grp::ColorR, &s.w.lblRNum, "12"},
      {s.w.hsbColorG, 0, grp::ColorG, &s.w.lblGNum, "0"},
      {s.w.hsbColorB, 99, grp::ColorB, &s.w.lblBNum, "99"},
      {s.w.vsbSpeed, 40, grp::Speed, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar.name());
    c.bar.setValue(c.value);
    EXPECT_EQ(s.m.stores.GR(0, c.j), c.value);
    if (c.label) {
      EXPECT_EQ(c.label->Caption(), c.text);
    }
    // Drags to the neighbour below, or above when the value sits at the lower end: 1000 goes to
    // 999, and 0 goes to 1. The thumb stays in range and the value does change. No endDrag
    // follows, so the write must come from the drag itself.
    c.bar.drag(c.value - 1 > c.bar.lower() ? c.value - 1 : c.value + 1);
    EXPECT_NE(s.m.stores.GR(0, c.j), c.value) << "written while dragged";
  }
}

TEST(GroupWindow, EscDoubleClickAndTheJetsButton) {
  GroupWindows s;
  // Hidden first, so that the double click has something to bring back.
  s.sw.Hide();
  s.w.DblClick();
  EXPECT_TRUE(s.sw.Visible());
  EXPECT_EQ(s.sw.ownerForm(), &s.f.frmMDI);
  // The group window 3600 x 6510 at (1000, 2000), the jets window 1980 x 4395: centred at
  // (1620 / 2 + 1000, 2115 / 2 + 2000), the half twip going to the even neighbour.
  s.w.Move(1000, 2000, 3600, 6510);
  // The expected position rests on these sizes, so a mismatch stops the test here. They are the
  // client area of 1860 x 4005 plus 120 and 390 for the frame.
  ASSERT_EQ(s.jets.Width(), 1980);
  ASSERT_EQ(s.jets.Height(), 4395);
  s.w.Command1.press();
  EXPECT_TRUE(s.jets.Visible());
  EXPECT_EQ(s.jets.ownerForm(), &s.w);
  EXPECT_EQ(s.jets.Left(), 1810);
  EXPECT_EQ(s.jets.Top(), 3058);
  // Another key first, to show that the window closes on 27 and not on just any key.
  s.w.keyPress(65);
  EXPECT_TRUE(s.w.Visible());
  s.w.keyPress(27);
  EXPECT_FALSE(s.w.Visible());
  s.jets.keyPress(27);
  EXPECT_FALSE(s.jets.Visible());
  s.sw.keyPress(27);
  EXPECT_FALSE(s.sw.Visible());
  s.bank.keyPress(27);
  EXPECT_TRUE(s.bank.Visible()) << "the nozzle bank does not close with Esc";
}

TEST(GroupWindow, WindowsAndTheirControls) {
  GroupWindows s;
  struct Case {
    Form& form;
    const char* caption;
    int w, h;
    std::int32_t colour;
  };
  const Case cases[] = {
      {s.w, "  Параметры группы", 3480, 6120, RGB(192, 192, 255)},
      {s.sw, "  Управление группами", 3480, 1650, RGB(192, 192, 255)},
      {s.jets, "  Струи", 1860, 4005, RGB(255, 192, 255)},
      {s.bank, "  Тип насадок в группе (банк насадок)", 3480, 2040, RGB(192, 192, 255)},
  };
  // Controls of the group window that are placed past its right edge and still work; the tests
  // above read and set some of them.
  const std::vector<const Control*> beyond = {&s.w.vsbSpeed, &s.w.hsbKv1,    &s.w.hsbKa1, &s.w.hsbKv2,
                                              &s.w.hsbKa2,   &s.w.hsbDopPic, &s.w.vsb3D};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.form.Caption(), c.caption);
    EXPECT_EQ(c.form.ScaleWidth(), c.w);
    EXPECT_EQ(c.form.ScaleHeight(), c.h);
    EXPECT_EQ(c.form.BackColor(), c.colour);
    EXPECT_TRUE(c.form.toolWindow());
    EXPECT_TRUE(c.form.fixedSize());
    for (const Control* k : c.form.controls()) {
      SCOPED_TRACE(k->fullName());
      // The five fill buttons share one name, so they are matched by name and not by address. The
      // form is compared too, because the jets window has buttons of the same name that must be
      // visible.
      const bool hidden = std::find(beyond.begin(), beyond.end(), k) != beyond.end() ||
                          (&c.form == &s.w && k->name() == "optTypeZapoln");
      if (hidden) {
        EXPECT_GE(k->Left(), c.w) << "kept beyond the visible area";
        continue;
      }
      EXPECT_GE(k->Left(), 0);
      EXPECT_GE(k->Top(), 0);
      EXPECT_LE(k->Left() + k->Width(), c.w);
      EXPECT_LE(k->Top() + k->Height(), c.h);
      EXPECT_GE(k->Height(), 200) << "tall enough for a line of text";
    }
  }
  EXPECT_EQ(s.w.find("lblAngle", 0)->Caption(), "Угол A:");
  EXPECT_EQ(s.w.Frame13.Caption(), "Геометрия");
  // Captions are compared in full, including leading and trailing spaces.
  EXPECT_EQ(s.w.Frame11.Caption(), "Координаты ");
  EXPECT_EQ(s.w.lblRad.Caption(), "Размер,м: ");
  EXPECT_EQ(s.w.Command1.Caption(), "КоррСтр");
  EXPECT_EQ(s.w.hsbRad.container(), &s.w.Frame13);
  EXPECT_EQ(s.sw.Label3.Caption(), "<<<Добавить группу");
  // Buttons are numbered from 0 but labelled from 1.
  EXPECT_EQ(s.sw.optGroupeNum(15).Caption(), "16");
  EXPECT_TRUE(s.sw.optGroupeNum(15).graphical());
  EXPECT_EQ(s.bank.cboTypeNasadki.List(14), "14-3 струи влево");
  EXPECT_TRUE(s.bank.Label18.FontBold());
}

TEST(GroupWindow, EnglishCaptionFollowsEveryGroupChange) {
  GroupWindows s;
  s.f.frmMDI.mnuEnglish.setChecked(true);
  // The caption is checked after a group change, not straight after the menu switch. The second
  // colour, 4, has to differ from 3 or no Change would be raised.
  s.w.hsbColorR.setValue(3);
  EXPECT_EQ(s.w.Caption(), "  Parameters of the group");
  s.f.frmMDI.mnuEnglish.setChecked(false);
  s.w.hsbColorR.setValue(4);
  EXPECT_EQ(s.w.Caption(), "  Параметры группы");
}

}  // namespace
