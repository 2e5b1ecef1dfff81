// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show position and the parameters of the current scene: what the beat step, the sound-track
// step and the modulation engine read and write.
#include <array>

#include "app/numbers.h"
#include "app/program_store.h"
#include "app/records.h"

namespace quillon {

struct PlaybackState {
  Single A = 0.04f;           // frame period, s (the slider's ms / 1000)
  Double TimeKadrStart = 0;   // clock at the start of the running frame, ms
  Double TimeKadrFact = 0;    // measured length of the last frame, ms
  Long CtScen = 0;            // current scene 0..99
  Long CtRepeat = 0;          // pass within the scene, from 0
  Long CtLength = 0;          // beat within the pass, from 0
  Long CtKadrov = 0;          // frame within the beat, from 0
  Long BaseKadrPos = 0;       // first frame of the current scene, frames from the start
  Long KadrPos = 0;           // frame shown now, frames from the start 0..32000
  Long TotalScenInProgr = 0;  // scenes before the end scene 0..99
  Long TotalKadrInProgr = 0;  // frames of the whole program 0..32000
  Long TotalSecInProgr = 0;   // length of the whole program, s
  Long SeekKadr = 0;          // frame a seek asks for, frames from the start
  Boolean Pusk = False;       // True while the show runs
  Long CtScenKam = 0;         // current camera scene 0..99
  Long CtLengthKam = 0;       // frame within the camera scene, from 0

  // Parameters of the current scene for the group in hand, loaded by VarProgFount; meanings
  // and units in app/program_store.h.
#define QUILLON_SCEN_MEMBER(p, name, scene, def) Integer name = 0;
  QUILLON_SCEN_PARAMS(QUILLON_SCEN_MEMBER)
#undef QUILLON_SCEN_MEMBER
  // Parameters of the current camera scene.
#define QUILLON_KAM_MEMBER(q, name, def) Integer name = 0;
  QUILLON_KAM_PARAMS(QUILLON_KAM_MEMBER)
#undef QUILLON_KAM_MEMBER

  Single KadrovVDole = 0;                                      // frames per beat of the current scene (temp / P), > 0
  Single ShagFazy = 0;                                         // phase step per frame of a one-beat sine, radians
  Single TekSm = 0;                                            // head channel value of the nozzle in hand, %
  Single TekA = 0;                                             // wave amplitude channel value, %
  Single TekF = 0;                                             // wave phase channel value
  Single FazaStrui = 0;                                        // wave phase of the nozzle in hand, radians
  std::array<Integer, kGroups> CtSm{}, CtA{}, CtF{}, CtRot{};  // per-group channel frame counters
};

}  // namespace quillon
