// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulation engine: the head of one nozzle from the parameters of the current scene for
// its group, and the per-group beat counters that playback advances.
#include "app/model_state.h"

namespace quillon {

// Hproz of nozzle stchet of group Ngr from the parameters VarProgFount loaded, the position
// (CtLength, CtKadrov) and the nozzle's place in its group (NstrCycle, TypeGroupeGeom of the
// drawing copy); stores TekSm, TekA, TekF, FazaStrui and the counters a window overrides.
// Ends with the clamp to 0..99 and the nozzle's head factor.
void ComputeHead(ModelState& m);

// One beat on for the four counters of all 16 groups, each wrapped at its period in scene
// CtScen.
void ProgFountGroupe(ModelState& m);

}  // namespace quillon
