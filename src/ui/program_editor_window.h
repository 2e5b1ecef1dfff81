#pragma once
#include "ui/sound_track_controls.h"
#include "ui/window.h"

namespace quillon {

// frmParam
class ProgramEditorWindow : public Window {
 public:
  explicit ProgramEditorWindow(Fountain& f);

  // Tempo tools of the sound track, top left.
  TextBox txtTemp{this, "txtTemp"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command4{this, "Command4"};
  CheckBox Check1{this, "Check1"};

  Label Label38{this, "Label38"};
  Label capAudio{this, "capAudio"};
  Label capAudioSec{this, "capAudioSec"};
  Label Label76{this, "Label76"};
  Label capAudioFrames{this, "capAudioFrames"};
  Label Label78{this, "Label78"};
  Frame Sinhronization{this, "Sinhronization"};
  ControlArray<OptionButton> optSinhronization;

  Label capNowSec{this, "capNowSec"};
  Label Label66{this, "Label66"};
  Label lblNumKadr{this, "lblNumKadr"};
  ScrollBar HScroll1{this, "HScroll1"};

  // The sound control's transport and the sound-track and tempo tools' behaviour.
  SoundTrackControls sound;

 private:
  void layout();
};

class Fountain;

// The show program editor shows the current group's parameters of the current scene.
void InterfaceScen(Fountain& f);

}  // namespace quillon
