// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hydraulics.h"

#include <cmath>

namespace quillon {

namespace {
// Turns a group's stream type and head into a flow through one of three curves, picked by a table
// row for types 10..18. ComputeFlows feeds it from the records, not the working copy, adds up the
// 16 groups and picks out the one numbered Ngr.
struct Characteristic {
  int kind;  // 0 logarithmic (comets), 1 geysers, 2 cascades
  double exponent, factor;
  Long rated;
};
constexpr Characteristic kTypes[9] = {
    {0, 0, 10, 200},      {0, 0, 31.5, 600},  {0, 0, 130, 1400},  {1, 0.58, 37.5, 600},  {1, 0.5, 95, 800},
    {1, 0.53, 152, 1200}, {2, 0.44, 44, 500}, {2, 0.41, 97, 700}, {2, 0.445, 158, 1000},
};
const Characteristic* Find(Long type) { return type >= 10 && type <= 18 ? &kTypes[type - 10] : nullptr; }
}  // namespace

Long RatedHead(Long typeStream) {
  const Characteristic* c = Find(typeStream);
  return c ? c->rated : -1;
}

Single GroupFlow(Long typeStream, Long groupeView, Long nstr, Long height) {
  const Characteristic* c = Find(typeStream);
  if (!c || groupeView != 1) return 0;
  const double H = height;
  double per;
  switch (c->kind) {
    case 0:
      per = std::log(H / 100 + 1);
      break;
    case 1:
      // The 0.5 step needs a head above zero: head 0 gives 0, head 100 gives 0.5 + 0.5 = 1 before
      // the power.
      per = std::pow(0.5 * (H > 0 ? 1 : 0) + H / 200, c->exponent);
      break;
    default:
      per = std::pow(H / 100, c->exponent);
      break;
  }
  // A negative head (only a file can hold one) has no flow rather than an undefined one.
  if (!std::isfinite(per) || H < 0) return 0;
  // Type 10, one nozzle, head 100: ln 2 * 10, about 6.93.
  return CSng(static_cast<double>(groupeView) * nstr * per * c->factor);
}

Flows ComputeFlows(const ModelState& m) {
  Flows r;
  Single sum = 0, current = 0;
  for (int g = 0; g < kGroups; ++g) {
    const Long view = m.stores.GR(g, grp::GroupeView), type = m.stores.GR(g, grp::TypeStream);
    const Single q = GroupFlow(type, view, m.stores.GR(g, grp::Nstr), m.stores.GR(g, grp::Height));
    // If the current group is hidden, Qgr stays 0 and overRated stays false.
    if (g == m.group.Ngr && view == 1) {
      current = q;
      const Long rated = RatedHead(type);
      r.overRated = rated >= 0 && m.stores.GR(g, grp::Height) > rated;
    }
    sum = sum + q;
  }
  // + 0 so that a small negative flow shows as 0, not -0.
  r.Qgr = static_cast<Single>(std::nearbyint(current)) + 0.0f;
  // Rounded once, after summing: two flows of 0.4 show as 1, not 0.
  r.Qsum = static_cast<Single>(std::nearbyint(sum)) + 0.0f;
  return r;
}

}  // namespace quillon
