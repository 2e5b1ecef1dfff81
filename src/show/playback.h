#pragma once
// Beat-driven playback through the scenes: the steps the frame tick calls while no sound track
// is open. Filled in with the dynamic-fountain window; until then the position stays where
// start-up put it.
#include "app/model_state.h"

namespace quillon {

// Start of a tick: the beat label's red flash of the previous beat ends.
void EndBeatFlash(ModelState& m);
// The beat-driven step of the position (no sound track open).
void BeatStep(ModelState& m);

}  // namespace quillon
