// Pending: built with the dynamic-fountain window.
#include "show/playback.h"

namespace quillon {

void EndBeatFlash(ModelState&) {}
void BeatStep(ModelState&) {}

}  // namespace quillon
