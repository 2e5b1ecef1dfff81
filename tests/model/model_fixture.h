// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model brought to its start-up state by the model operations alone, and a way to make one
// group current with chosen values.
#include "app/model_state.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"

namespace quillon::test {

struct StartedModel {
  ModelState m;
  StartedModel() {
    InitProject(m);
    InitGroupes(m);
    GeomAllGroupes(m);
    StruiAllGroupes(m);
  }
  // Group g current, its record and working copy holding the given layout values.
  void group(int g, Long geom, Long nstr, Long rad, Long rot, Long korrKv = 0) {
    m.group.Ngr = g;
    m.stores.GR(g, grp::TypeGroupeGeom) = geom;
    m.stores.GR(g, grp::Nstr) = nstr;
    m.stores.GR(g, grp::Rad) = rad;
    m.stores.GR(g, grp::Rot) = rot;
    m.stores.GR(g, grp::KorrKv) = korrKv;
    LoadWorkingFromRecord(m);
  }
  // Every slot of group g's TabNasadok rows set to a mark no operation writes.
  void mark(int g, Single v = -777) {
    for (int n = 0; n < kMaxNozzles; ++n)
      for (int s = 0; s < kSlots; ++s) m.stores.Nas(g, n, s) = v;
  }
};

}  // namespace quillon::test
