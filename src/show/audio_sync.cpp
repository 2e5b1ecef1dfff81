// Pending: built with the sound track.
#include "show/audio_sync.h"

namespace quillon {

void SoundTrackStep(ModelState&) {}
void OpenAudio(ModelState&) {}

}  // namespace quillon
