// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position within the program of a frame number: what the timeline's pick and the
// sound-track step both need.
#include "app/stores.h"

namespace quillon {

// The scene, pass, beat, frame within the beat and frame of the program of program frame
// KadrPosZadano at frame period P ms. A frame beyond the program gives the last beat of the end
// scene.
void vrdFullPosition(const Stores& st, Long TotalScenInProgr, double P, Long KadrPosZadano, Long& sc1, Long& pov1,
                     Long& chetv1, Long& Kadr1, Long& GlobalKadrPos1);

}  // namespace quillon
