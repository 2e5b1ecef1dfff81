// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Beat-driven playback through the scenes: the position (scene, pass, beat, frame within the
// beat), its displays and the steps the frame tick runs while no sound track is open.
#include "app/model_state.h"
#include "controls/buttons.h"
#include "controls/picture_shape.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"

namespace quillon {

struct TimelinePanel;

// The labels and the progress line that show the position: those of the dynamic-fountain
// window, the program editor's and the camera editor's frame label.
struct PositionPanel {
  PictureShape& Line1;  // frmProgram: the yellow progress line in picIndicator
  Label& Label47;       // frmProgram: "scene : pass : beat : frame - frame in program"
  Label& Label45;       // frmParam: scene
  Label& Label46;       // frmParam: pass
  Label& Label47Param;  // frmParam: beat
  Label& Label48;       // frmParam: frame within the beat
  Label& Label49;       // frmParam: frame in program
  Label* Label19 = nullptr;  // frmProgrKam: current frame, once that window has it
};

// What the beat step reads and writes besides the position displays.
struct BeatPanel {
  Label& Label29;              // frmProgram: beat number, flashes red on every beat step
  Label& lblRepeat;            // frmProgram: pass number
  CheckBox& chkPetlyaScena;    // repeat the current pass for ever
  CheckBox& chkPetlyaProgr;    // after the end scene start again at scene 0
  OptionButton& optStopProgr;  // "Стоп": its reaction stops and rewinds
  ScrollBar& hsbCtScen;        // frmProgram's scene selector
  ScrollBar& hsbCtScenParam;   // the editor's scene selector: its reaction runs the scene change
  PositionPanel& position;
};

// The beat label's colours: red while a beat step has just happened, light blue otherwise.
inline constexpr Long kBeatFlash = RGB(255, 0, 0);
inline constexpr Long kBeatQuiet = RGB(155, 197, 227);

// Start of a tick: the beat label's red flash of the previous beat ends.
void EndBeatFlash(Label& Label29);
// The position shown in the displays.
void InterfacePosition(const PlaybackState& m, PositionPanel& p);
// Position to the start of the current scene: pass, beat, frame and every group's counters 0.
void RewindScene(PlaybackState& m);
// The beat advance: next beat, pass or scene, the loops and the end of the program.
void ProgFountCommon(PlaybackState& playback, BeatPanel& p);
// The beat-driven step of the tick (no sound track open): the beat advance when the frame about
// to be shown belongs to the next beat, the position and the timeline cursor.
void BeatStep(ModelState& m, BeatPanel& p, TimelinePanel& t);
// The timeline cursor's frame for the beat-driven position.
double BeatCursorFrame(const PlaybackState& m);

}  // namespace quillon
