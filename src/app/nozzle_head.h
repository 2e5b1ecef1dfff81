// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One nozzle's head as a frame computed it.
#include "app/numbers.h"

namespace quillon {

struct NozzleHead {
  Integer group = 0;   // 0..15
  Integer nozzle = 0;  // 0..127
  Single head = 0;     // %, after the serial link's exchange (a received head may exceed 100)
};

}  // namespace quillon
