#pragma once
// The camera program: camera scenes that move the viewpoint around the fountain.
#include "app/model_state.h"

namespace quillon {

// One frame of camera motion; the tick runs it while the camera motion switch is on, before
// anything is projected.
void Kamera(ModelState& m);

}  // namespace quillon
