// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "app/model_state.h"
#include "model/geometry.h"

namespace quillon {

// The texts of the head-correction list, in the order of KorrKv.
const std::vector<std::string>& HeadCorrectionNames();

// Head factors 0..1 (slot 4 of TabNasadok) of the current group from the working KorrKv and
// Nstr. The shaped types need two nozzles and raise a count of 1 first: type 1 through the
// count control, types 2..4 by writing the count and reloading the group.
void KorrKvGroupe(ModelState& m, const CountRaise& raise = {});

}  // namespace quillon
