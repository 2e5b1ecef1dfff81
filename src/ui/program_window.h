// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls/picture_shape.h"
#include "show/playback.h"
#include "ui/window.h"

namespace quillon {

// frmProgram, "  Динамич. Фонтан": start and stop of the show, the scene selector, the two
// loop switches and the position of the show.
class ProgramWindow : public Window {
 public:
  explicit ProgramWindow(Fountain& f);

  OptionButton optPuskProgr{this, "optPuskProgr"};
  OptionButton optStopProgr{this, "optStopProgr"};
  CheckBox chkPetlyaProgr{this, "chkPetlyaProgr"};
  CheckBox chkPetlyaScena{this, "chkPetlyaScena"};
  Label Label7{this, "Label7"};
  Label lblCtScen{this, "lblCtScen"};
  ScrollBar hsbCtScen{this, "hsbCtScen"};
  PictureBox picIndicator{this, "picIndicator"};
  PictureShape Line1{this, "Line1", picIndicator};
  Label Label47{this, "Label47"};
  Label Label28{this, "Label28"};
  Label Label29{this, "Label29"};
  Label Label30{this, "Label30"};
  Label lblRepeat{this, "lblRepeat"};
};

class Fountain;

// Shows the playback position in the labels of the show windows (loading the program editor
// the first time, as its labels are among them).
void InterfacePosition(Fountain& f);
// "Пуск": the show runs on from where it stands.
void PuskProgr(Fountain& f);
// "Стоп": the show stops and rewinds to the first frame of scene 0.
void StopProgr(Fountain& f);
// The scene-change chain: the new scene's parameters and the position at its first frame.
void CtScenChange(Fountain& f);

}  // namespace quillon
