#pragma once
#include "ui/sound_track_controls.h"
#include "ui/window.h"

namespace quillon {

// frmParam
class ProgramEditorWindow : public Window {
 public:
  explicit ProgramEditorWindow(Fountain& f);
  Label Label38{this, "Label38"};
  SoundTrackControls sound{*this, f};
};

class Fountain;

// The show program editor shows the current group's parameters of the current scene.
void InterfaceScen(Fountain& f);

}  // namespace quillon
