#pragma once
// The sound track the show follows.
#include "app/numbers.h"

namespace quillon {

struct AudioState {
  Long PositionWaveMsec = 0;     // position of the open track, ms
  Long PositionWaveFrame = 0;    // that position in frames of the program
  Boolean FlagOpenWave = False;  // True while a track is open
  Long Sc = 0;                   // scene of the track's frame 0..99
  Long Pov = 0;                  // pass of that scene, from 0
  Long Chetv = 0;                // beat within the pass, from 0
  Long Kadr = 0;                 // frame within the beat, from 0
};

}  // namespace quillon
