#pragma once
#include "app/model_state.h"

namespace quillon {

// The jet table of the current group's nozzle type / of every group.
void StruiGroupe(ModelState& m);
void StruiAllGroupes(ModelState& m);

}  // namespace quillon
