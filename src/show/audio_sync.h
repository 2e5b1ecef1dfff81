#pragma once
// The show following a sound track.
#include "app/model_state.h"

namespace quillon {

// The position taken from the open sound track.
void SoundTrackStep(ModelState& m);
// Opens the sound track again so that it follows a new frame length.
void OpenAudio(ModelState& m);

}  // namespace quillon
