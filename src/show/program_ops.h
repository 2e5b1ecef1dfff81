// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/model_state.h"

namespace quillon {

// Both program stores to their start-up defaults; scene 0 is the end scene; counters to 0.
void InitShowStores(ModelState& m);
// The first scene with EndProgr set. A table without one gets the flag on scene 99 and
// repaired is set.
int FindEndScene(Stores& m, bool& repaired);
// Frames of scene s at frame period P ms: length * NumRepeat * temp / P.
double SceneFrames(const Stores& m, int s, double P);
// Parameters of scene CtScen for group Ngr, with KadrovVDole and ShagFazy at frame period P.
void VarProgFount(ModelState& m, double P);
// BaseKadrPos: the first frame of the current scene.
void BasePosition(ModelState& m, double P);
// KadrPos: the frame of the program now shown.
void KadrPosition(PlaybackState& m);

}  // namespace quillon
