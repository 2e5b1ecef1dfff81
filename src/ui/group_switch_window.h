// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/window.h"

namespace quillon {

// frmSwitchGroupe, "  Управление группами": the group buttons, the group-view and Solo
// switches and the frame period that the frame clock and the show program read.
class GroupSwitchWindow : public Window {
 public:
  explicit GroupSwitchWindow(Fountain& f);

  ControlArray<OptionButton> optGroupeNum;  // 0..15, "1".."16"
  CheckBox chkGroupeView{this, "chkGroupeView"};
  Label Label3{this, "Label3"};
  Label Label1{this, "Label1"};
  CheckBox chkSolo{this, "chkSolo"};
  Label Label32{this, "Label32"};
  ScrollBar hsbPeriodKadra{this, "hsbPeriodKadra"};
  Label Label4{this, "Label4"};
  Label Label42{this, "Label42"};
  Label Label18{this, "Label18"};
  Label Label17{this, "Label17"};
};

class Fountain;

// The frame period slider changed.
void PeriodKadra(Fountain& f);

}  // namespace quillon
