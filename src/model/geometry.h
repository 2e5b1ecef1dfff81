#pragma once
#include "app/model_state.h"

namespace quillon {

// Nozzle positions and azimuths of the current group / of every group.
void GeomGroupe(ModelState& m);
void GeomAllGroupes(ModelState& m);

}  // namespace quillon
