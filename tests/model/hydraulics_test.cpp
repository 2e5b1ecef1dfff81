// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hydraulics.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace quillon;
using quillon::test::StartedModel;

namespace {

// Checks the flow of a nozzle group, the rated head of each stream type and the totals
// ComputeFlows draws from them. GroupFlow turns type, view flag, nozzle count and head in
// centimetres into a flow, and gives 0 for hidden groups and types without data. ComputeFlows
// reads the group records, reports the current group and the sum of all groups as whole numbers,
// and flags a visible current group whose head exceeds its rating.
struct FlowCase {
  Long type, view, nstr, height;
  double flow;
};

TEST(GroupFlow, Characteristics) {
  // Type 10 gives 10 ln(1 + head in metres) per nozzle, so three nozzles at 400 cm make 30 ln 5 =
  // 48.283. A head of -400 would ask for the logarithm of -3, which is why negative heads must be
  // caught first.
  const FlowCase cases[] = {
      {10, 1, 1, 500, 17.917595},  // ln 6 x 10
      {14, 1, 2, 0, 0},            // sgn(0) = 0
      {14, 1, 2, 100, 190},
      {16, 1, 1, 0, 0},
      {10, 1, 3, 400, 48.283137},
      {11, 1, 3, 400, 152.091883},
      {12, 1, 3, 400, 627.680786},
      {13, 1, 3, 400, 191.406961},
      {14, 1, 3, 400, 450.624567},
      {15, 1, 3, 400, 741.093574},
      {16, 1, 3, 400, 242.929540},
      {17, 1, 3, 400, 513.733144},
      {18, 1, 3, 400, 878.405483},
      {5, 1, 3, 400, 0},  // no flow data for 0..9
      {0, 1, 3, 400, 0},
      {10, 0, 3, 400, 0},  // hidden
      {10, 5, 3, 400, 0},  // a view flag other than 1 is not shown either
      {19, 1, 3, 400, 0},
      {-2, 1, 3, 400, 0},
      // Heads only a file can hold: no flow, never an undefined one.
      {10, 1, 3, -400, 0},
      {13, 1, 3, -1, 0},
      {17, 1, 3, -100, 0},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.nstr << " " << c.height);
    const Single q = GroupFlow(c.type, c.view, c.nstr, c.height);
    // The tolerance grows with the flow: 0.0001 where 0 is expected, about 0.09 at 878.
    EXPECT_NEAR(q, c.flow, 1e-4 * (1 + c.flow));
  }
}

TEST(RatedHead, PerCatalogueType) {
  const Long rated[9] = {200, 600, 1400, 600, 800, 1200, 500, 700, 1000};
  for (Long t = 10; t <= 18; ++t) EXPECT_EQ(RatedHead(t), rated[t - 10]);
  // -1 stands for no rating and must not be used as a limit: the "no flow data" case below has a
  // head of 2000 and still gives no warning.
  for (Long t : {0L, 9L, 19L, -1L}) EXPECT_EQ(RatedHead(t), -1);
}

TEST(ComputeFlows, StartUpSampleGroup) {
  StartedModel s;
  const Flows q = ComputeFlows(s.m);
  EXPECT_EQ(q.Qgr, 18);
  EXPECT_EQ(q.Qsum, 18) << "groups 1..15 are hidden";
  EXPECT_TRUE(q.overRated) << "500 cm is above the 200 cm of type 10";
}

TEST(ComputeFlows, CurrentGroupTotalsAndWarning) {
  struct Case {
    const char* name;
    Long view, type, height;
    bool over;
  };
  const Case cases[] = {
      {"rated head exactly", 1, 10, 200, false},
      {"above rated head", 1, 10, 250, true},
      {"hidden", 0, 10, 1000, false},
      {"no flow data", 1, 4, 2000, false},
      {"geyser at its rating", 1, 13, 600, false},
      {"geyser above its rating", 1, 13, 650, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartedModel s;
    s.m.group.Ngr = 3;
    s.m.stores.GR(3, grp::GroupeView) = c.view;
    s.m.stores.GR(3, grp::TypeStream) = c.type;
    s.m.stores.GR(3, grp::Height) = c.height;
    s.m.stores.GR(3, grp::Nstr) = 1;
    const Flows q = ComputeFlows(s.m);
    const Single own = GroupFlow(c.type, c.view, 1, c.height);
    EXPECT_EQ(q.Qgr, std::nearbyint(own));
    // The sum is rounded once, after adding the unrounded flows; adding rounded group flows could
    // differ by a whole unit. The second term is the visible sample group 0.
    EXPECT_EQ(q.Qsum, std::nearbyint(own + GroupFlow(10, 1, 1, 500)));
    EXPECT_EQ(q.overRated, c.over);
  }
}

TEST(ComputeFlows, EveryGroupCountsWhateverNgrMaxIs) {
  StartedModel s;
  s.m.group.NgrMax = 0;
  s.m.stores.GR(15, grp::GroupeView) = 1;
  s.m.stores.GR(15, grp::Height) = 100;
  s.m.stores.GR(15, grp::Nstr) = 2;
  const Flows q = ComputeFlows(s.m);
  EXPECT_EQ(q.Qgr, 18);
  // 17.92 from the sample group and 20 ln 2 = 13.86 from group 15 make 31.78, saved as 32.
  EXPECT_EQ(q.Qsum, std::nearbyint(GroupFlow(10, 1, 1, 500) + GroupFlow(10, 1, 2, 100)));
}

TEST(ComputeFlows, HalvesGoToEven) {
  // Geysers 20 T at 100 cm give 37.5 L/min per nozzle exactly.
  for (auto [n, whole] : {std::pair<Long, Single>{1, 38}, {3, 112}}) {
    StartedModel s;
    s.m.stores.GR(0, grp::TypeStream) = 13;
    s.m.stores.GR(0, grp::Height) = 100;
    s.m.stores.GR(0, grp::Nstr) = n;
    EXPECT_EQ(ComputeFlows(s.m).Qgr, whole) << n;
  }
}

}  // namespace
