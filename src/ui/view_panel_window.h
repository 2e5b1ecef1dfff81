// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "ui/window.h"

namespace quillon {

// frmView: the camera panel. Distance, height, elevation and zoom of the camera, aiming at the
// mirror centre, the camera program switch and the shift of the perspective picture.
class ViewPanelWindow : public Window {
 public:
  explicit ViewPanelWindow(Fountain& f);

  Frame Frame2{this, "Frame2"};  // "Камера"
  Label Label10{this, "Label10"};
  Label Label13{this, "Label13"};
  ScrollBar hsbKameraY{this, "hsbKameraY"};
  Label Label11{this, "Label11"};
  Label Label14{this, "Label14"};
  ScrollBar hsbKameraH{this, "hsbKameraH"};
  Label Label18{this, "Label18"};
  Label Label17{this, "Label17"};
  ScrollBar hsb3D{this, "hsb3D"};
  Label Label15{this, "Label15"};
  Label Label16{this, "Label16"};
  ScrollBar hsbSize{this, "hsbSize"};
  CheckBox Check2{this, "Check2"};
  Label Label1{this, "Label1"};
  CheckBox chkRotation{this, "chkRotation"};
  Label Label4{this, "Label4"};
  CommandButton Command1{this, "Command1"};

  Frame Frame5{this, "Frame5"};  // "Позиция в окне"
  Label Label6{this, "Label6"};
  Label Label2{this, "Label2"};
  ScrollBar hsbPosX{this, "hsbPosX"};
  Label Label7{this, "Label7"};
  Label Label3{this, "Label3"};
  ScrollBar hsbPosY{this, "hsbPosY"};

  // Aims the camera at the mirror centre while Check2 is checked, then SetInterfaceProject.
  void alpha();

 private:
  void build();
  void wire();
};

// Back to the hand-set camera kept in the project record, then SetInterfaceProject.
void SetPosKamera(Fountain& f);

}  // namespace quillon
