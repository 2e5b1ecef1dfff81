// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nozzle in hand of the frame tick: the values each drawing step finds set.
#include "app/numbers.h"

namespace quillon {

struct FrameVars {
  Long NstrCycle = 0;      // nozzles of the group being drawn 0..128
  Integer stchet = 0;      // nozzle being computed or drawn 0..127
  Integer i = 100;         // phase slot of the frame 0..99 (100 before the first tick)
  Single colorRCycle = 0;  // light factor red of the jet being drawn, 0..1
  Single colorGCycle = 0;  // light factor green, 0..1
  Single colorBCycle = 0;  // light factor blue, 0..1
  Single ViCor = 0;        // exit velocity of the jet in hand, cm/s >= 0
  Single Hproz = 0;        // head of the nozzle in hand, % (a received head may exceed 100)
};

}  // namespace quillon
