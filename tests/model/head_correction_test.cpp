// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/head_correction.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_fixture.h"

using namespace quillon;
using quillon::test::StartedModel;

namespace {

// Checks the head factor that KorrKvGroupe writes to slot 4 for each nozzle of the current group,
// according to the group's correction type. Types 1 to 4 shape the factors along the row and need
// two nozzles, so a count of one is raised in the working copy and the record before a callback is
// told. Which callback that is, and whether the group is laid out again without one, depends on
// the type.
struct FactorCase {
  Integer type;
  Long nstr;
  std::vector<double> factors;
};

TEST(KorrKvGroupe, WorkedFactors) {
  // Type 1 is 0.05 plus 0.95 times a half sine over the row: the second of five nozzles sits at 45
  // degrees, 0.05 + 0.95 x 0.7071 = 0.7217. Type 2 is its mirror, 1.05 minus that value. Types 3
  // and 4 are straight lines down and up.
  const FactorCase cases[] = {
      {0, 4, {1, 1, 1, 1}},
      {1, 5, {0.05, 0.7217510, 1, 0.7217510, 0.05}},
      {2, 5, {1, 0.3282508, 0.05, 0.3282508, 1}},
      {3, 3, {1, 0.5, 0}},
      {4, 3, {0, 0.5, 1}},
      // A type no list offers corrects nothing.
      {77, 2, {1, 1}},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.type);
    StartedModel s;
    s.group(8, 1, c.nstr, 100, 0, c.type);
    s.mark(8);
    KorrKvGroupe(s.m);
    EXPECT_EQ(s.m.group.Nstr, c.nstr);
    for (size_t i = 0; i < c.factors.size(); ++i) {
      const Single v = s.m.stores.Nas(8, static_cast<int>(i), 4);
      EXPECT_NEAR(v, c.factors[i], 1e-5) << i;
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
    }
    EXPECT_EQ(s.m.stores.Nas(8, static_cast<int>(c.factors.size()), 4), -777) << "rows beyond Nstr keep theirs";
    EXPECT_EQ(s.m.stores.Nas(8, 0, 0), -777) << "positions are the layout's";
  }
}

TEST(KorrKvGroupe, ShapedTypesRaiseOneNozzleToTwo) {
  struct Case {
    Integer type;
    double first, second;
    int viaControl, viaReload;
  };
  // With two nozzles only the ends of each shape remain, so type 1 gives 0.05 twice and its peak
  // of 1 is not reached.
  for (Case c : {Case{1, 0.05, 0.05, 1, 0}, Case{2, 1, 1, 0, 1}, Case{3, 1, 0, 0, 1}, Case{4, 0, 1, 0, 1}}) {
    SCOPED_TRACE(c.type);
    StartedModel s;
    s.group(4, 0, 1, 100, 0, c.type);
    s.mark(4);
    int control = 0, reload = 0;
    CountRaise raise;
    raise.throughControl = [&] { ++control; };
    raise.reloadGroup = [&] {
      ++reload;
      EXPECT_EQ(s.m.stores.GR(4, grp::Nstr), 2) << "written before the group is reloaded";
    };
    KorrKvGroupe(s.m, raise);
    EXPECT_EQ(s.m.group.Nstr, 2);
    EXPECT_EQ(s.m.stores.GR(4, grp::Nstr), 2);
    EXPECT_EQ(control, c.viaControl);
    EXPECT_EQ(reload, c.viaReload);
    EXPECT_NEAR(s.m.stores.Nas(4, 0, 4), c.first, 1e-5);
    EXPECT_NEAR(s.m.stores.Nas(4, 1, 4), c.second, 1e-5);
  }
  StartedModel none;
  none.group(4, 0, 1, 100, 0, 0);
  KorrKvGroupe(none.m);
  EXPECT_EQ(none.m.group.Nstr, 1) << "type 0 needs no second nozzle";
}

TEST(KorrKvGroupe, WithoutTheWindowType1LaysTheGroupOutAgainAndTypes2To4DoNot) {
  for (Integer type : {1, 3}) {
    SCOPED_TRACE(type);
    StartedModel s;
    s.group(4, 0, 1, 100, 0, type);
    s.mark(4);
    KorrKvGroupe(s.m);
    // Type 1 repeats the layout with the new count: two nozzles on a ring of radius 100 put row 1
    // opposite row 0, at -100.
    if (type == 1)
      EXPECT_NEAR(s.m.stores.Nas(4, 1, 0), -100, 1e-3) << "as the count control's reaction would";
    else
      EXPECT_EQ(s.m.stores.Nas(4, 1, 0), -777) << "row 1 keeps its place until the next layout";
  }
}

TEST(KorrKvGroupe, HostileCountsAreBounded) {
  for (Long n : {0L, -5L, 5000L}) {
    SCOPED_TRACE(n);
    StartedModel s;
    s.group(2, 0, n, 100, 0, 1);
    s.mark(2);
    s.mark(3);
    KorrKvGroupe(s.m);
    const int rows = n > 0 ? 128 : 0;
    for (int i = 0; i < kMaxNozzles; ++i) EXPECT_EQ(s.m.stores.Nas(2, i, 4) != -777, i < rows);
    if (rows) {
      EXPECT_NEAR(s.m.stores.Nas(2, 0, 4), 0.05, 1e-5);
      // Spread over 5000 nozzles instead of 128, the half sine would have climbed to about 0.126
      // by this row.
      EXPECT_NEAR(s.m.stores.Nas(2, 127, 4), 0.05, 1e-5) << "the shape spans the rows there are";
    }
    EXPECT_EQ(s.m.stores.Nas(3, 0, 4), -777);
  }
}

}  // namespace
