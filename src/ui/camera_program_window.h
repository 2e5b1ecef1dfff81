// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "show/camera_program.h"
#include "ui/window.h"

namespace quillon {

// frmProgrKam: the camera program editor. One camera scene at a time: its length, the base
// rotation, distance and height, their swings and periods; "Запись" stores them.
class CameraProgramWindow : public Window {
 public:
  explicit CameraProgramWindow(Fountain& f);

  ScrollBar hsbCtScenKam{this, "hsbCtScenKam"};
  Label Label15{this, "Label15"};  // camera scene shown
  Label lblScenKam{this, "lblScenKam"};
  Label Label16{this, "Label16"};  // first frame of the camera scene
  Label lblDash{this, "lblDash"};
  Label Label17{this, "Label17"};  // last frame of it
  Label lblKadr{this, "lblKadr"};
  Label Label19{this, "Label19"};  // current frame
  CommandButton Command2{this, "Command2"};  // ends the camera scene at the current frame

  Label lblLengthHead{this, "lblLengthHead"};
  Label lblLengthAll{this, "lblLengthAll"};
  ScrollBar hsbLengthKam{this, "hsbLengthKam"};
  Label Label33{this, "Label33"};
  Label lblRepeatHead{this, "lblRepeatHead"};
  Label lblRepeatAll{this, "lblRepeatAll"};
  ScrollBar hsbRepeatKam{this, "hsbRepeatKam"};
  Label Label25{this, "Label25"};

  Label lblColRot{this, "lblColRot"};
  Label lblColY{this, "lblColY"};
  Label lblColH{this, "lblColH"};
  Label lblRowBase{this, "lblRowBase"};
  Label lblRowAmp{this, "lblRowAmp"};
  Label lblRowPeriod{this, "lblRowPeriod"};
  ScrollBar hsbSmRotKam{this, "hsbSmRotKam"};
  Label Label1{this, "Label1"};
  ScrollBar hsbSmYKam{this, "hsbSmYKam"};
  Label Label2{this, "Label2"};
  ScrollBar hsbSmHKam{this, "hsbSmHKam"};
  Label Label3{this, "Label3"};
  ScrollBar hsbARotKam{this, "hsbARotKam"};
  Label Label4{this, "Label4"};
  ScrollBar hsbAYKam{this, "hsbAYKam"};
  Label Label5{this, "Label5"};
  ScrollBar hsbAHKam{this, "hsbAHKam"};
  Label Label6{this, "Label6"};
  ScrollBar hsbTRotKam{this, "hsbTRotKam"};
  Label Label7{this, "Label7"};
  ScrollBar hsbTYKam{this, "hsbTYKam"};
  Label Label8{this, "Label8"};
  ScrollBar hsbTHKam{this, "hsbTHKam"};
  Label Label9{this, "Label9"};

  // The modulation rows: shown, without behaviour, neither loaded nor stored.
  Label lblModulation{this, "lblModulation"};
  Label lblRowFaza{this, "lblRowFaza"};
  Label lblRowDelay{this, "lblRowDelay"};
  Label lblRowLength{this, "lblRowLength"};
  ControlArray<ScrollBar> hsbFazaKam, hsbDelayKam, hsbDlinaKam;
  ControlArray<Label> lblFazaKam, lblDelayKam, lblDlinaKam;

  CommandButton Command1{this, "Command1"};  // "Запись"
  // Shown beside "Запись" while the values shown differ from the camera program.
  Label lblNotWritten{this, "lblNotWritten"};

  // Store -> controls for camera scene CtScenKam.
  void InterfaceScenKam();
  // Controls -> store for camera scene CtScenKam; metres become centimetres.
  void WriteScenKam();
  // Ends the shown camera scene at the current frame.
  void WriteLengthKam();

  // What Kamera writes in this window, and the camera panel's aim.
  CameraProgramPanel tickPanel;

 private:
  void build();
  void wire();
};

}  // namespace quillon
