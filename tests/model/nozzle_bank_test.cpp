// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nozzle_bank.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_fixture.h"

using namespace quillon;
using quillon::test::StartedModel;

namespace {

// Checks the jets that StruiGroupe writes for each nozzle type: exit offset in slots 0 to 2,
// azimuth in 3, the two angles in 4 and 5, velocity share in 7. Slot 6 of row 0 holds the number
// of jets. StruiGroupe takes the group number and type from the working copy, so these tests set
// both there and call it directly. StruiAllGroupes goes through the records instead and ends with
// group 0 current.
struct Exit {
  int x, y;
};

// The exits may be just a stretch of the jets, starting at first, while count is always the full
// number. For type 5, first is 12: the six inner jets and the centre are compared, but 19 jets are
// expected.
struct BankCase {
  Integer type;
  int count;
  int first;                // first jet the exits below belong to
  std::vector<Exit> exits;  // of jets first, first + 1, ...
};

// The exit offsets given for checking the bank.
const BankCase kExits[] = {
    {0, 1, 0, {{0, 0}}},
    {1, 3, 0, {{15, 0}, {-7, 13}, {-8, -13}}},
    {4,
     13,
     0,
     {{5, 1},
      {4, 3},
      {2, 5},
      {-1, 5},
      {-3, 4},
      {-5, 2},
      {-5, -1},
      {-4, -3},
      {-2, -5},
      {1, -5},
      {3, -4},
      {5, -2},
      {0, 0}}},
    {5, 19, 12, {{5, 2}, {1, 5}, {-4, 3}, {-5, -2}, {-1, -5}, {4, -3}, {0, 0}}},
    {7,
     12,
     0,
     {{25, 3},
      {20, 15},
      {10, 23},
      {-3, 25},
      {-15, 20},
      {-23, 10},
      {-25, -3},
      {-20, -15},
      {-10, -23},
      {3, -25},
      {15, -20},
      {23, -10}}},
    {8,
     12,
     0,
     {{25, 3},
      {20, 15},
      {10, 23},
      {-3, 25},
      {-15, 20},
      {-23, 10},
      {-25, -3},
      {-20, -15},
      {-10, -23},
      {3, -25},
      {15, -20},
      {23, -10}}},
    {9, 7, 0, {{-50, 0}, {-33, 0}, {-17, 0}, {0, 0}, {17, 0}, {33, 0}, {50, 0}}},
    {10,
     13,
     0,
     {{-8, 0}, {-6, 0}, {-5, 0}, {-4, 0}, {-3, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}}},
    {11,
     13,
     0,
     {{-10, 0}, {-8, 0}, {-7, 0}, {-5, 0}, {-3, 0}, {-2, 0}, {0, 0}, {2, 0}, {3, 0}, {5, 0}, {7, 0}, {8, 0}, {10, 0}}},
    {12, 23, 0, {{-50, 0}, {-45, 0}, {-41, 0}}},
    {13, 3, 0, {{-8, 0}, {0, 0}, {8, 0}}},
    {14, 3, 0, {{-8, 0}, {0, 0}, {8, 0}}},
};

TEST(StruiGroupe, ExitOffsetsAndCounts) {
  for (const BankCase& c : kExits) {
    SCOPED_TRACE(c.type);
    StartedModel s;
    s.m.group.Ngr = 6;
    s.m.group.TypeNasadki = c.type;
    StruiGroupe(s.m);
    EXPECT_EQ(s.m.stores.Strui(6, 0, 6), c.count);
    for (size_t k = 0; k < c.exits.size(); ++k) {
      const int j = c.first + static_cast<int>(k);
      SCOPED_TRACE(j);
      // Offsets are whole centimetres, and the angle step uses 6.28 rather than the exact full
      // turn. It shows in type 1: jets 1 and 2 lie at about -7.49 and -7.53, so they round to -7
      // and -8, while an exact turn would put both at -7.5.
      EXPECT_EQ(s.m.stores.Strui(6, j, 0), c.exits[k].x);
      EXPECT_EQ(s.m.stores.Strui(6, j, 1), c.exits[k].y);
      EXPECT_EQ(s.m.stores.Strui(6, j, 2), 0);
    }
  }
}

struct JetCase {
  Integer type;
  int jet;
  float azimuth, a, b, velocity;
};

// Azimuth, angles and velocity share of single jets.
const JetCase kJets[] = {
    {1, 0, 0, 99, -10, 1},
    {1, 1, 2.0933333f, 99, -10, 1},
    {1, 2, 4.1866665f, 99, -10, 1},
    {2, 1, CSng(6.28 / 5), 99, -10, 1},
    {3, 6, CSng(6.28 / 7 * 6), 99, -10, 1},
    {4, 0, CSng(0.25 * 6.28 / 12), 90, 0, 0.75f},
    {4, 12, 0, 99, 0, 1},
    {5, 0, CSng(0.25 * 6.28 / 12), 85, 0, 0.65f},
    {5, 12, CSng(0.375 * 6.28 / 6), 95, 0, 0.8f},
    {5, 18, 0, 99, 0, 1},
    {6, 11, CSng(11.25 * 6.28 / 12), 90, 0, 1},
    {7, 3, CSng(3.25 * 6.28 / 12), 105, 5, 1},
    {8, 3, CSng(3.25 * 6.28 / 12), 99, 0, 1},
    {9, 0, 0, 99, 0, 0.5f},
    {9, 1, 0, 99, 0, CSng(1.0 / 6 + 0.5)},
    {9, 3, 0, 99, 0, 1},
    {9, 4, 0, 99, 0, CSng(1.5 - 4.0 / 6)},
    {9, 6, 0, 99, 0, 0.5f},
    {10, 0, 1.570795f, 99, 25, 0.5f},
    {10, 1, 1.570795f, 99, CSng(-(1.0 / 12 - 0.5) * 50), CSng(1.0 / 12 + 0.5)},
    {10, 6, 1.570795f, 99, 0, 1},
    {10, 12, 1.570795f, 99, -25, 0.5f},
    {11, 0, 1.570795f, 99, 25, 1},
    {12, 0, 1.570795f, 99, 75, 1},
    {12, 22, 1.570795f, 99, -75, 1},
    {13, 0, 1.570795f, 99, -10, 1},
    {13, 1, 1.570795f, 99, -12.5f, 0.875f},
    {13, 2, 1.570795f, 99, -15, 0.75f},
    {14, 0, 1.570795f, 99, 15, 0.75f},
    {14, 1, 1.570795f, 99, 12.5f, 0.875f},
    {14, 2, 1.570795f, 99, 10, 1},
};

// Type 5 numbers its rings one after the other: jets 0 to 11 outside, 12 to 17 inside, 18 in the
// centre, and the azimuth count starts anew at jet 12. Type 9 rises from half velocity at jet 0 to
// full at jet 3 and falls again, so jet 4 has 1.5 - 4/6 = 0.833.
TEST(StruiGroupe, AzimuthsAnglesAndVelocityShares) {
  for (const JetCase& c : kJets) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " jet " << c.jet);
    StartedModel s;
    s.m.group.Ngr = 2;
    s.m.group.TypeNasadki = c.type;
    StruiGroupe(s.m);
    EXPECT_FLOAT_EQ(s.m.stores.Strui(2, c.jet, 3), c.azimuth);
    EXPECT_FLOAT_EQ(s.m.stores.Strui(2, c.jet, 4), c.a);
    EXPECT_FLOAT_EQ(s.m.stores.Strui(2, c.jet, 5), c.b);
    EXPECT_FLOAT_EQ(s.m.stores.Strui(2, c.jet, 7), c.velocity);
  }
}

TEST(StruiGroupe, TypeTenFansOutInEvenSteps) {
  StartedModel s;
  s.m.group.Ngr = 0;
  s.m.group.TypeNasadki = 10;
  StruiGroupe(s.m);
  // Thirteen jets leave twelve gaps between 25 and -25 degrees, about 4.17 each. The tolerance
  // covers single-precision rounding of the two angles.
  for (int j = 0; j < 12; ++j) EXPECT_NEAR(s.m.stores.Strui(0, j, 5) - s.m.stores.Strui(0, j + 1, 5), 50.0 / 12, 1e-5);
}

TEST(StruiGroupe, ATypeWritesOnlyItsOwnRows) {
  StartedModel s;
  s.m.group.Ngr = 9;
  s.m.group.TypeNasadki = 12;
  StruiGroupe(s.m);
  // Type 12 fills rows 0 to 22, and type 1 afterwards only 0 to 2. Whoever reads the table must
  // therefore stop at the count in slot 6 of row 0, as the rows behind it may belong to an earlier
  // type.
  const Single row20 = s.m.stores.Strui(9, 20, 0), b0 = s.m.stores.Strui(9, 0, 5);
  s.m.group.TypeNasadki = 1;
  StruiGroupe(s.m);
  EXPECT_EQ(s.m.stores.Strui(9, 0, 6), 3);
  EXPECT_EQ(s.m.stores.Strui(9, 20, 0), row20) << "rows 3..22 keep the earlier type's jets";
  EXPECT_NE(s.m.stores.Strui(9, 0, 5), b0);
  s.m.group.TypeNasadki = 0;
  StruiGroupe(s.m);
  EXPECT_EQ(s.m.stores.Strui(9, 0, 6), 1);
  // The -10 comes from the type 1 pass just before, so angle B of a type 0 nozzle depends on what
  // the group held earlier.
  EXPECT_EQ(s.m.stores.Strui(9, 0, 5), -10) << "type 0 leaves angle B alone";
  EXPECT_EQ(s.m.stores.Strui(9, 0, 0), 0);
  EXPECT_EQ(s.m.stores.Strui(9, 0, 3), 0);
}

TEST(StruiGroupe, UnknownTypesAndGroupsWriteNothing) {
  StartedModel s;
  // A copy of the whole table catches a stray write in any group, not just in the current one.
  const auto before = s.m.stores.TabStrui;
  for (Integer t : {15, 99, -1, 32767}) {
    s.m.group.Ngr = 4;
    s.m.group.TypeNasadki = t;
    StruiGroupe(s.m);
  }
  // Here the type is valid and only the group number is wrong, one past the last group and then
  // one below the first.
  s.m.group.Ngr = 16;
  s.m.group.TypeNasadki = 12;
  StruiGroupe(s.m);
  s.m.group.Ngr = -1;
  StruiGroupe(s.m);
  EXPECT_EQ(s.m.stores.TabStrui, before);
}

TEST(StruiAllGroupes, EveryGroupInUseFromItsRecord) {
  StartedModel s;
  // The fixture has already filled the bank; clearing it means that a count other than 0 can only
  // come from the pass under test.
  s.m.stores.TabStrui.fill(0);
  s.m.stores.GR(3, grp::TypeNasadki) = 12;
  // An unknown type in a record is skipped without stopping the pass, and the group's count stays
  // at the cleared 0.
  s.m.stores.GR(14, grp::TypeNasadki) = 99;
  s.m.group.NgrMax = 14;
  StruiAllGroupes(s.m);
  EXPECT_EQ(s.m.group.Ngr, 0);
  EXPECT_EQ(s.m.stores.Strui(0, 0, 6), 19) << "the sample group's FDeLis";
  EXPECT_EQ(s.m.stores.Strui(3, 0, 6), 23);
  EXPECT_EQ(s.m.stores.Strui(1, 0, 6), 1);
  EXPECT_EQ(s.m.stores.Strui(14, 0, 6), 0);
  EXPECT_EQ(s.m.stores.Strui(15, 0, 6), 0) << "beyond NgrMax";
  for (Long max : {-3L, 99L}) {
    s.m.stores.TabStrui.fill(0);
    s.m.group.NgrMax = max;
    StruiAllGroupes(s.m);
    // A limit of 99 is cut to the last group, which has the default type 0 and so one jet; a
    // negative limit does not reach it.
    EXPECT_EQ(s.m.stores.Strui(15, 0, 6), max < 0 ? 0 : 1);
  }
}

TEST(NozzleTypeNames, FifteenAsListed) {
  const auto& n = NozzleTypeNames();
  // The position in the list is the type number, so the 15 names have to match types 0 to 14 of
  // the bank.
  ASSERT_EQ(n.size(), 15u);
  EXPECT_EQ(n[0], "00-Форсунка");
  EXPECT_EQ(n[5], "05-FDeLis(19 струй)");
  EXPECT_EQ(n[8], "08-Round1(d=0.5/12 струй/угол=90 )");
  EXPECT_EQ(n[14], "14-3 струи влево");
}

}  // namespace
