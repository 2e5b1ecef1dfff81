// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The big fountains of the tests and benchmarks: groups on a ring inside the pool, each a ring
// of nozzles of one type 4 m high, with their geometry and jets computed.
#include <cmath>

#include "app/model_state.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"

namespace quillon::test {

// density: the groups' live drop density (DopPic); 0 keeps the record's own.
inline void RingOfGroups(ModelState& m, int groups, int nozzles, int type = 5, int density = 0) {
  for (int g = 0; g < groups; ++g) {
    const double a = kTurnFine * g / groups;
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = nozzles;
    m.stores.GR(g, grp::TypeNasadki) = type;
    m.stores.GR(g, grp::Height) = 400;
    m.stores.GR(g, grp::Rad) = 60;
    if (density > 0) m.stores.GR(g, grp::DopPic) = density;
    m.stores.GR(g, grp::Xbeg) = CLng(250 * std::cos(a));
    m.stores.GR(g, grp::Ybeg) = CLng(250 * std::sin(a));
  }
  if (groups > 0) {
    GeomAllGroupes(m);
    StruiAllGroupes(m);
  }
}

}  // namespace quillon::test
