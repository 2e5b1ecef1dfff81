// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show following a sound track: the frame of the program a track position falls on, the
// sound-track step of the frame tick, the tempo taps, the metronome and the tempo change.
#include <functional>
#include <optional>
#include <string>

#include "app/model_state.h"
#include "controls/buttons.h"
#include "controls/static_controls.h"
#include "platform/services.h"
#include "show/program_position.h"

namespace quillon {

// The track time as the editor shows it: "mm:ss", minutes above 99 in full.
std::string TrackTimeText(Long ms);

// The metronome's verdict for a track position: a beat of the tapped tempo begins within the
// first 7.5 % of this tick. Never before a beat length has been tapped.
bool MetronomeDue(Long positionMs, Single TempTap);

// A tap this long after the previous one starts a new series of taps, ms.
inline constexpr double kTapSeriesGapMs = 2000;

// One press of "Доли" at clock time nowMs (ms, monotonic). Gives the new beat length once the
// current series has two presses or more; the beat is the mean interval of that series.
std::optional<Single> Metronom(AudioState& a, double nowMs);

// The beat length typed into txtTemp, with a decimal comma or point, rounded to whole ms
// (halves to even); nothing when it is not a number or lies outside 200..3000.
std::optional<Long> ParseTempo(const std::string& text);
// Writes the beat length into all 100 scenes.
void TempChange(Stores& st, Long temp);

// The controls the sound-track step writes and reads, and the steps it hands to the windows
// that own the scene selector, the position labels and the timeline's bars.
struct SoundTrackPanel {
  Label& Label66;    // frmParam: track time
  CheckBox& Check1;  // frmParam: "Метроном"
  Label& Label19;    // frmProgrKam: current frame
  std::function<void(Long scene)> selectScene;     // the editor's scene selector, with its chain
  std::function<void()> showPosition;              // the editor's position labels
  std::function<void(Long frame)> placeTrackFrame; // track-position bar and timeline cursor
};

// The position taken from the open sound track, once a tick while a track is open.
void SoundTrackStep(ModelState& m, double P, SoundDevice* device, SoundTrackPanel& panel);
// The same from a position given in ms (a chased timecode's show time); the device only clicks.
void SoundTrackStepAt(ModelState& m, double P, double positionMs, SoundDevice* device, SoundTrackPanel& panel);
// Where to seek the track so that the show stands at a frame: the audio offset later, as the
// step above reads it back, and never before the track's start.
double TrackSeekMs(const ModelState& m, double frame, double P);

}  // namespace quillon
