#pragma once
// The show editor's timeline: the program drawn scene by scene, its cursor and the current-scene
// bar.
#include "app/model_state.h"

namespace quillon {

// After the show step of a tick: the timeline cursor and the current-scene bar.
void TimelineStep(ModelState& m);
// Redraws the program timeline of the show editor.
void BigIndicator(ModelState& m);

}  // namespace quillon
