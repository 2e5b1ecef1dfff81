// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/model_state.h"

namespace quillon {

// Flow of one group in L/min from its stream type's characteristic: 0 for a hidden group
// (GroupeView other than 1) and for the types without flow data (all but 10..18).
Single GroupFlow(Long typeStream, Long groupeView, Long nstr, Long height);
// The head above which a catalogue stream type is overdriven, cm; -1 for a type without data.
Long RatedHead(Long typeStream);

struct Flows {
  Single Qgr = 0;          // current group, whole L/min
  Single Qsum = 0;         // all 16 groups, whole L/min
  bool overRated = false;  // the current group's head exceeds its stream type's rating
};
// The flows of the current group and of all 16 groups, from the records.
Flows ComputeFlows(const ModelState& m);

}  // namespace quillon
