#pragma once
// The sound track the show follows.
#include "app/numbers.h"

namespace quillon {

struct AudioState {
  Long PositionWaveMsec = 0;     // position of the open track, ms
  Long PositionWaveFrame = 0;    // that position in frames of the program
  Boolean FlagOpenWave = False;  // True while a track is open
};

}  // namespace quillon
