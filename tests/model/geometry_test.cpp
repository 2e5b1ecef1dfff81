// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_fixture.h"

using namespace quillon;
using quillon::test::StartedModel;

namespace {

// Checks where nozzles land for each group geometry and which table slots a layout may touch. Most
// tests make a group current with chosen values, fill its rows with a mark, run GeomGroupe and
// then look for both the computed values and the surviving marks. Slots 0 to 2 hold the position,
// slot 3 the azimuth and slot 4 the head factor, which GeomGroupe leaves alone. GeomAllGroupes is
// tested separately because it clears the table, works from the group records and ends with group
// 0 current.
struct Nozzle {
  double x, y, az;
};

// The number of expected rows doubles as the nozzle count the layout must end with. A posTol of 0
// demands exact x and y; azimuths are compared as single-precision values whatever the tolerance.
struct LayoutCase {
  const char* name;
  Long geom, nstr, rad, rot;
  std::vector<Nozzle> expected;
  double posTol;  // centimetres
};

// Worked layouts; the azimuths are single-precision values of the 6.28 / 3.14159 arithmetic,
// so a layout computed with the exact pi fails them.
const LayoutCase kLayouts[] = {
    {"ring of four",
     0,
     4,
     100,
     0,
     {{100, 0, 0}, {0.0796, 99.99997, 1.57f}, {-99.9999, 0.1593, 3.14f}, {-0.2389, -99.9997, 4.71f}},
     1e-3},
    {"ring turned by half a spacing",
     0,
     4,
     100,
     50,
     {{70.739, 70.683, 0.785f}, {-70.626, 70.795, 2.355f}, {-70.851, -70.570, 3.925f}, {70.513, -70.907, 5.495f}},
     0.01},
    {"ring of one, turned by a quarter", 0, 1, 100, 25, {{0.0796, 99.99997, 1.57f}}, 1e-3},
    {"type 7 is a ring",
     7,
     4,
     100,
     0,
     {{100, 0, 0}, {0.0796, 99.99997, 1.57f}, {-99.9999, 0.1593, 3.14f}, {-0.2389, -99.9997, 4.71f}},
     1e-3},
    {"ring of size 0 keeps its azimuths", 0, 3, 0, 0, {{0, 0, 0}, {0, 0, 2.0933333f}, {0, 0, 4.1866665f}}, 0},
    {"line along Y", 1, 2, 100, 25, {{0, -100, 3.14159f}, {0, 100, 3.14159f}}, 1e-3},
    {"line of three along X", 1, 3, 50, 0, {{-50, 0, 1.570795f}, {0, 0, 1.570795f}, {50, 0, 1.570795f}}, 0},
    {"half ring of three", 2, 3, 100, 0, {{100, 0, 0}, {0, 100, 1.570795f}, {-100, 0, 3.14159f}}, 1e-3},
    {"ellipse 1:0.5",
     4,
     4,
     200,
     0,
     {{200, 0, 0}, {0, 100, 1.5692037f}, {-200, 0, 3.1407938f}, {0, -100, 4.7076087f}},
     0},
    {"ellipse 1:0.75",
     3,
     4,
     200,
     0,
     {{200, 0, 0}, {0, 150, 1.5697346f}, {-200, 0, 3.1403956f}, {0, -150, 4.7092009f}},
     0},
    {"ellipse turned by a quarter", 4, 2, 200, 25, {{0, 200, 1.570795f}, {0, -200, 4.7115889f}}, 0},
};

// Rot counts hundredths, but of different things. On a ring it is a share of the nozzle spacing:
// 50 with four nozzles adds half of 1.57, so the first azimuth is 0.785. On a line or an ellipse
// it is a share of a full turn: 25 swings a line from X to Y.
TEST(GeomGroupe, WorkedLayouts) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    StartedModel s;
    s.group(3, c.geom, c.nstr, c.rad, c.rot);
    // The fixture has already laid out all groups at start-up, so the rows hold plausible numbers.
    // Marking them after group() and before the layout is what tells a written slot from an
    // untouched one.
    s.mark(3);
    GeomGroupe(s.m);
    ASSERT_EQ(s.m.group.Nstr, static_cast<Long>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const int n = static_cast<int>(i);
      EXPECT_NEAR(s.m.stores.Nas(3, n, 0), c.expected[i].x, c.posTol);
      EXPECT_NEAR(s.m.stores.Nas(3, n, 1), c.expected[i].y, c.posTol);
      EXPECT_FLOAT_EQ(s.m.stores.Nas(3, n, 3), static_cast<float>(c.expected[i].az));
      EXPECT_EQ(s.m.stores.Nas(3, n, 4), -777) << "head factors are not the layout's";
    }
    EXPECT_EQ(s.m.stores.Nas(3, static_cast<int>(c.expected.size()), 0), -777) << "rows beyond Nstr stay";
  }
}

TEST(GeomGroupe, ZWrittenByRingLineAndHalfRingOnly) {
  for (Long geom : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(geom);
    StartedModel s;
    s.group(2, geom, 3, 100, 0);
    s.mark(2);
    GeomGroupe(s.m);
    // An ellipse leaves slot 2 as it was, so a row keeps whatever Z an earlier geometry put there.
    EXPECT_EQ(s.m.stores.Nas(2, 1, 2), geom <= 2 ? 0.0f : -777.0f);
  }
}

TEST(GeomGroupe, EllipsePositionsAreWholeCentimetres) {
  StartedModel s;
  // Type 3 on radius 333 has a short half axis of 249.75, and the turn of 13 hundredths moves
  // nozzles off the axes, so whole coordinates can only come from rounding.
  s.group(1, 3, 7, 333, 13);
  GeomGroupe(s.m);
  for (int n = 0; n < 7; ++n) {
    EXPECT_EQ(s.m.stores.Nas(1, n, 0), std::nearbyint(s.m.stores.Nas(1, n, 0)));
    EXPECT_EQ(s.m.stores.Nas(1, n, 1), std::nearbyint(s.m.stores.Nas(1, n, 1)));
  }
}

TEST(GeomGroupe, TypesWithoutLayoutKeepTheRows) {
  for (Long geom : {5, 6, -3, 99}) {
    SCOPED_TRACE(geom);
    StartedModel s;
    s.group(4, geom, 4, 100, 0);
    s.mark(4, 12.5f);
    GeomGroupe(s.m);
    for (int n = 0; n < 4; ++n)
      for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m.stores.Nas(4, n, k), 12.5f);
    EXPECT_EQ(s.m.group.Nstr, 4);
  }
}

TEST(GeomGroupe, LineAndHalfRingOfOneBecomeTwo) {
  // Both shapes spread their nozzles over Nstr - 1 gaps, as three on a line of radius 50 stand at
  // -50, 0 and 50. A single nozzle would leave no gap to divide by, hence the raise to two.
  for (Long geom : {1, 2}) {
    SCOPED_TRACE(geom);
    StartedModel s;
    s.group(5, geom, 1, 100, 0);
    int throughControl = 0;
    CountRaise raise;
    raise.throughControl = [&] {
      ++throughControl;
      EXPECT_EQ(s.m.group.Nstr, 2) << "the count is written before the control is told";
      EXPECT_EQ(s.m.stores.GR(5, grp::Nstr), 2);
    };
    GeomGroupe(s.m, raise);
    // The expectations inside the callback prove nothing if it never runs, so the calls are
    // counted too.
    EXPECT_EQ(throughControl, 1);
    EXPECT_EQ(s.m.group.Nstr, 2);
    EXPECT_EQ(s.m.stores.GR(5, grp::Nstr), 2);
    EXPECT_NEAR(s.m.stores.Nas(5, 0, 0), geom == 1 ? -100 : 100, 1e-3);
    EXPECT_NEAR(s.m.stores.Nas(5, 1, 0), geom == 1 ? 100 : -100, 1e-3);
  }
  StartedModel ring;
  ring.group(5, 0, 1, 100, 0);
  GeomGroupe(ring.m);
  EXPECT_EQ(ring.m.group.Nstr, 1) << "a ring may have one nozzle";
}

TEST(GeomGroupe, HostileCountsStayInsideTheTable) {
  struct Case {
    Long geom, nstr;
    int rows;
  };
  // Only a count of exactly 1 is raised: a line with 0 nozzles stays at 0 and writes no row. Above
  // the table size the rows stop at 128, with 129 as the nearest case.
  for (Case c : {Case{0, 0, 0}, Case{0, -40, 0}, Case{1, 0, 0}, Case{4, -1, 0}, Case{0, 5000, 128}, Case{1, 5000, 128},
                 Case{2, 129, 128}, Case{3, 70000, 128}}) {
    SCOPED_TRACE(testing::Message() << c.geom << " " << c.nstr);
    StartedModel s;
    s.group(6, c.geom, c.nstr, 100, 0);
    s.mark(6);
    s.mark(7);
    GeomGroupe(s.m);
    EXPECT_EQ(s.m.group.Nstr, c.nstr) << "the count is not the layout's to mend";
    // All the geometries in this list write an azimuth, so slot 3 shows which rows were reached.
    for (int n = 0; n < kMaxNozzles; ++n) EXPECT_EQ(s.m.stores.Nas(6, n, 3) != -777, n < c.rows) << n;
    EXPECT_EQ(s.m.stores.Nas(7, 0, 0), -777) << "the next group is untouched";
    for (int n = 0; n < c.rows; ++n) ASSERT_TRUE(std::isfinite(s.m.stores.Nas(6, n, 0)));
  }
  StartedModel s;
  // Group numbers end at 15, so 16 is the first one out of range.
  s.m.group.Ngr = 16;
  s.mark(15);
  GeomGroupe(s.m);
  EXPECT_EQ(s.m.stores.Nas(15, 0, 0), -777) << "no current group, no layout";
}

TEST(GeomAllGroupes, ClearsAndLaysOutEveryGroupInUse) {
  StartedModel s;
  for (int g = 0; g < kGroups; ++g) s.mark(g);
  // These values go into the record, not the working copy; GeomAllGroupes has to load each group
  // before laying it out.
  s.m.stores.GR(2, grp::TypeGroupeGeom) = 1;  // a line
  s.m.stores.GR(2, grp::Nstr) = 1;
  s.m.stores.GR(2, grp::Rad) = 300;
  s.m.stores.GR(9, grp::TypeGroupeGeom) = 5;  // keeps its rows, which are cleared first
  // Type 4 rises from 0 to 1, so the middle one of three nozzles gets 0.5. Finding it below shows
  // that the pass applies the head correction as well as the layout.
  s.m.stores.GR(11, grp::KorrKv) = 4;
  s.m.stores.GR(11, grp::Nstr) = 3;
  s.m.group.NgrMax = 12;
  s.m.group.Ngr = 7;
  GeomAllGroupes(s.m);
  EXPECT_EQ(s.m.group.Ngr, 0);
  EXPECT_EQ(s.m.stores.GR(2, grp::Nstr), 2) << "the line is raised in the record";
  EXPECT_NEAR(s.m.stores.Nas(2, 1, 0), 300, 1e-3);
  EXPECT_EQ(s.m.stores.Nas(9, 0, 0), 0);
  EXPECT_EQ(s.m.stores.Nas(9, 0, 3), 0);
  EXPECT_NEAR(s.m.stores.Nas(11, 1, 4), 0.5, 1e-5);
  EXPECT_EQ(s.m.stores.Nas(3, 0, 4), 1) << "type 0: full head";
  // NgrMax is inclusive: group 12 is still laid out, a ring with the default radius of 50 whose
  // first nozzle lies on the X axis.
  EXPECT_NEAR(s.m.stores.Nas(12, 0, 0), 50, 1e-3);
  EXPECT_EQ(s.m.stores.Nas(13, 0, 0), 0) << "groups beyond NgrMax are only cleared";
  EXPECT_EQ(s.m.stores.Nas(13, 0, 4), 0);
}

TEST(GeomAllGroupes, HostileGroupCountsAreBounded) {
  for (Long max : {-3, 99, 70000}) {
    StartedModel s;
    s.m.group.NgrMax = max;
    GeomAllGroupes(s.m);
    EXPECT_EQ(s.m.group.Ngr, 0);
    // Factor 1 means the pass reached group 15 and applied correction type 0; after a negative
    // limit the slot is merely cleared.
    EXPECT_EQ(s.m.stores.Nas(15, 0, 4), max < 0 ? 0.0f : 1.0f);
  }
}

TEST(GroupGeometryNames, AsListed) {
  const auto& n = GroupGeometryNames();
  ASSERT_EQ(n.size(), 8u);
  EXPECT_EQ(n[0], "0-Кольцо");
  EXPECT_EQ(n[3], "3-Эллипс  1:0.75");
  EXPECT_EQ(n[4], "4-Эллипс  1:0.5");
  EXPECT_EQ(n[7], "7");
}

}  // namespace
