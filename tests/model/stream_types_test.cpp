// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stream_types.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace quillon;
using quillon::test::StartedModel;

namespace {

// Checks what SetTypeStream does with the working group m.group and with the stored record that
// m.stores.GR returns for the current group. A test sets Ngr, TypeStream and, where they matter,
// the working values, calls SetTypeStream, then compares the record and part of the working group
// with the expected numbers. The same struct serves for the values before the call and for the
// values expected after it. The last test checks the list of type names on its own.
struct Preset {
  Integer type;
  Long Kv1, Ka1, DopPic, Kv2, Ka2, TypeZapoln, Dstrui;
};

// Fills only the seven working values. It ignores p.type and leaves Ngr and TypeStream alone, so
// the caller must set those two before SetTypeStream.
void SetWorking(ModelState& m, const Preset& p) {
  m.group.Kv1 = static_cast<Single>(p.Kv1);
  m.group.Ka1 = static_cast<Single>(p.Ka1);
  m.group.DopPic = p.DopPic;
  m.group.Kv2 = static_cast<Single>(p.Kv2);
  m.group.Ka2 = static_cast<Single>(p.Ka2);
  m.group.TypeZapoln = static_cast<Integer>(p.TypeZapoln);
  m.group.Dstrui = p.Dstrui;
}

// All seven values are checked in the record of group g, but only Kv1, DopPic and Dstrui in the
// working group. The type itself is not compared.
void ExpectRecord(const ModelState& m, int g, const Preset& p) {
  EXPECT_EQ(m.stores.GR(g, grp::Kv1), p.Kv1);
  EXPECT_EQ(m.stores.GR(g, grp::Ka1), p.Ka1);
  EXPECT_EQ(m.stores.GR(g, grp::DopPic), p.DopPic);
  EXPECT_EQ(m.stores.GR(g, grp::Kv2), p.Kv2);
  EXPECT_EQ(m.stores.GR(g, grp::Ka2), p.Ka2);
  EXPECT_EQ(m.stores.GR(g, grp::TypeZapoln), p.TypeZapoln);
  EXPECT_EQ(m.stores.GR(g, grp::Dstrui), p.Dstrui);
  EXPECT_EQ(m.group.Kv1, p.Kv1);
  EXPECT_EQ(m.group.DopPic, p.DopPic);
  EXPECT_EQ(m.group.Dstrui, p.Dstrui);
}

// What each type leaves after a group that held "18-Cascade 90 T" with fluff 33 and density 77:
// 8 and 9 keep everything, 2..7 keep the jet diameter.
TEST(SetTypeStream, PresetsOverAGroupWithOwnValues) {
  // The first five values differ from each other and from every preset, so a value kept by mistake
  // or written to the wrong field shows.
  const Preset before{18, 33, 34, 77, 35, 36, 2, 6};
  const Preset after[] = {
      {0, 0, 0, 1, 0, 0, 0, 2},      {1, 0, 0, 15, 0, 0, 0, 2},      {2, 2, 1, 15, 2, 1, 1, 6},
      {3, 7, 5, 25, 5, 5, 1, 6},     {4, 7, 2, 50, 7, 7, 2, 6},      {5, 7, 2, 50, 10, 10, 2, 6},
      {6, 10, 10, 25, 10, 10, 1, 6}, {7, 1, 1, 50, 7, 7, 2, 6},      {8, 33, 34, 77, 35, 36, 2, 6},
      {9, 33, 34, 77, 35, 36, 2, 6}, {10, 2, 1, 15, 2, 1, 1, 2},     {11, 2, 2, 15, 2, 2, 1, 3},
      {12, 3, 2, 15, 3, 3, 1, 4},    {13, 8, 3, 25, 5, 4, 0, 4},     {14, 9, 4, 25, 5, 4, 0, 5},
      {15, 10, 5, 25, 5, 4, 0, 6},   {16, 7, 2, 50, 7, 7, 2, 4},     {17, 8, 2, 50, 8, 7, 2, 5},
      {18, 9, 2, 50, 9, 7, 2, 6},    {99, 33, 34, 77, 35, 36, 2, 6}, {-1, 33, 34, 77, 35, 36, 2, 6},
  };
  for (const Preset& p : after) {
    SCOPED_TRACE(p.type);
    // A new model for each row, so no row inherits what the row before it set.
    StartedModel s;
    s.m.group.Ngr = 7;
    SetWorking(s.m, before);
    s.m.group.TypeStream = p.type;
    SetTypeStream(s.m);
    ExpectRecord(s.m, 7, p);
    EXPECT_EQ(s.m.stores.GR(6, grp::DopPic), 15) << "other groups untouched";
  }
}

TEST(SetTypeStream, EightAfterCascadeKeepsTheCascade) {
  StartedModel s;
  s.m.group.Ngr = 2;
  s.m.group.TypeStream = 4;
  SetTypeStream(s.m);
  s.m.group.TypeStream = 8;
  SetTypeStream(s.m);
  // Type 4 gives 7, 2, 50, 7, 7, 2 and type 8 keeps them. Neither sets the jet diameter, so the
  // last number is the 2 the started model had, not the 6 of the table above.
  ExpectRecord(s.m, 2, {8, 7, 2, 50, 7, 7, 2, 2});
}

TEST(SetTypeStream, RealFluffGoesToTheRecordToNearestEven) {
  StartedModel s;
  s.m.group.Ngr = 1;
  s.m.group.TypeStream = 9;
  // Type 9 keeps the values, so only the rounding changes them: the ties 2.5 and 3.5 go to the
  // even 2 and 4, while 4.4 and 4.6 go to the nearest, 4 and 5.
  s.m.group.Kv1 = 2.5f;
  s.m.group.Ka1 = 3.5f;
  s.m.group.Kv2 = 4.4f;
  s.m.group.Ka2 = 4.6f;
  SetTypeStream(s.m);
  EXPECT_EQ(s.m.stores.GR(1, grp::Kv1), 2);
  EXPECT_EQ(s.m.stores.GR(1, grp::Ka1), 4);
  EXPECT_EQ(s.m.stores.GR(1, grp::Kv2), 4);
  EXPECT_EQ(s.m.stores.GR(1, grp::Ka2), 5);
}

TEST(StreamTypeNames, NineteenAsListed) {
  const auto& n = StreamTypeNames();
  ASSERT_EQ(n.size(), 19u);
  EXPECT_EQ(n[8], "8-");
  EXPECT_EQ(n[10], "10-Comet 3-5");
  EXPECT_EQ(n[18], "18-Cascade 90 T");
}

}  // namespace
