#pragma once
#include "app/model_state.h"

namespace quillon {

// Start values of the live-jet particle histories.
void InitLiveStreams(ModelState& m);

}  // namespace quillon
