#pragma once
// The image, animation and recording exports.
#include "app/numbers.h"

namespace quillon {

struct ExportState {
  Long CtKadrAnim = 0;  // animation frame counter, +1 per tick while the show's start option is on
};

}  // namespace quillon
