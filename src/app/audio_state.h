// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound track the show follows, the position found for it and the tempo taps.
#include "app/numbers.h"

namespace quillon {

struct AudioState {
  Long PositionWaveMsec = 0;     // position of the open track, ms
  Long PositionWaveFrame = 0;    // that position in frames of the program: floor(ms / P)
  Boolean FlagOpenWave = False;  // True while a track is open
  Long Sc = 0;                   // scene of the track's frame 0..99
  Long Pov = 0;                  // pass of that scene, from 0
  Long Chetv = 0;                // beat within the pass, from 0
  Long Kadr = 0;                 // frame within the beat, from 0
  Single TempTap = 0;            // tapped beat length, ms, rounded to 0.01; 0 before two taps
  Double TapStart = 0;           // clock at the first tap, ms
  Integer TapCount = 0;          // taps of the current series
  Double TapLast = 0;            // clock at the latest tap, ms
  Double AudioOffsetMs = 0;      // the sound system plays the track this much late, ms
};

}  // namespace quillon
