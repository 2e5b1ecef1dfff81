#pragma once
// The show steps of the frame tick. Playback through the scenes (beats, passes, the sound track,
// the camera program and the animation export) fills these in; until it does, the position
// stays where start-up put it.
namespace quillon {

class Fountain;

// Start of a tick: the beat label's red flash of the previous beat ends.
void EndBeatFlash(Fountain& f);
// The camera program moves the camera, while its motion switch is on.
void CameraProgramStep(Fountain& f);
// The beat-driven step of the position (no sound track open).
void BeatStep(Fountain& f);
// The position taken from the open sound track.
void SoundTrackStep(Fountain& f);
// After either step: the editor's timeline cursor and current-scene bar.
void TimelineStep(Fountain& f);
// End of a tick while the show runs: the animation frame and its counter.
void AnimationFrameStep(Fountain& f);

}  // namespace quillon
