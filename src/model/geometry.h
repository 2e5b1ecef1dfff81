// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/model_state.h"

namespace quillon {

// How a layout operation that needs at least two nozzles raises a count of 1 to 2. The count
// is always written to the working copy and the record first; then the group window may add its
// own follow-up. Without one (the loaders, all-group passes) the model does what the window's
// count control would have done to the layout.
struct CountRaise {
  // Sets the window's nozzle-count control to 2 and lets its reaction run.
  std::function<void()> throughControl;
  // Reloads the whole group into the window.
  std::function<void()> reloadGroup;
};

// The texts of the geometry list, in the order of TypeGroupeGeom.
const std::vector<std::string>& GroupGeometryNames();

// Nozzle count 2 in the working copy and in the current group's record.
void RaiseNozzleCount(ModelState& m);

// Rows the layout and correction loops visit for a nozzle count: 0..128, whatever a file holds.
int NozzleRows(Long nstr);

// Nozzle positions and azimuths of the current group (slots 0..3 of its TabNasadok rows),
// from its record's TypeGroupeGeom and the working Nstr, Rad and Rot.
void GeomGroupe(ModelState& m, const CountRaise& raise = {});
// Clears TabNasadok, then lays out and corrects every group 0..NgrMax; Ngr ends at 0.
void GeomAllGroupes(ModelState& m);

}  // namespace quillon
