// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "app/model_state.h"

namespace quillon {

constexpr int kNozzleTypes = 15;

// The texts of the nozzle list, in the order of TypeNasadki.
const std::vector<std::string>& NozzleTypeNames();

// The jet table (TabStrui block) of the current group from its working TypeNasadki. A type
// writes only its own rows; rows beyond its jet count keep what an earlier type left.
void StruiGroupe(ModelState& m);
// For every group 0..NgrMax: the record's TypeNasadki into the working copy, StruiGroupe;
// Ngr ends at 0.
void StruiAllGroupes(ModelState& m);

}  // namespace quillon
