// The show steps the frame tick calls. They do nothing yet: the playback of scenes, the sound
// track, the camera program and the animation export arrive with their windows.
#include "show/playback.h"

namespace quillon {

void EndBeatFlash(Fountain&) {}
void CameraProgramStep(Fountain&) {}
void BeatStep(Fountain&) {}
void SoundTrackStep(Fountain&) {}
void TimelineStep(Fountain&) {}
void AnimationFrameStep(Fountain&) {}

}  // namespace quillon
