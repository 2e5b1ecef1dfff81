// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The camera program: camera scenes of a number of frames each, during which the view turns
// about the fountain and swings in distance and height.
#include <functional>

#include "app/model_state.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"

namespace quillon {

// The camera editor's controls Kamera writes, and the camera panel's aiming step it runs after
// moving the camera.
struct CameraProgramPanel {
  ScrollBar& hsbCtScenKam;     // camera scene shown; its change reloads the editor
  Label& Label16;              // first frame of the shown camera scene
  Label& Label17;              // last frame of it
  std::function<void()> alpha; // the camera panel's aim at the centre
};

// The frame the camera follows: the track's while one is open, else the program's.
Long CameraFrame(const ModelState& m);
// First frame of camera scene c: the lengths of the scenes before it.
Long CameraSceneStart(const Stores& st, int c);
// Parameters 0..10 of camera scene CtScenKam into the camera variables.
void VarProgKam(ModelState& m);

// One frame of camera motion; the tick runs it while the camera motion switch is on, before
// anything is projected. A frame beyond the last camera scene leaves the camera as it is.
void Kamera(ModelState& m, CameraProgramPanel& panel);

}  // namespace quillon
