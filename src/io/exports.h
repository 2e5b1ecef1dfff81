#pragma once
// The exports a running show feeds every frame: the player recording and the animation frames.
#include "app/model_state.h"

namespace quillon {

// The recording byte of nozzle stchet of the group being drawn.
void RecordTplStep(ModelState& m);
// End of a tick while the show runs: the animation frame and its counter.
void AnimationFrameStep(ModelState& m);

}  // namespace quillon
