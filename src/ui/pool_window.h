// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/window.h"

namespace quillon {

// frmPosition: the pool panel. Pool type with its presets, size and rotation, the hidden corner
// count, and the position and height of the water mirror.
class PoolWindow : public Window {
 public:
  explicit PoolWindow(Fountain& f);

  ComboBox cboTypeBassein{this, "cboTypeBassein"};

  Frame Frame4{this, "Frame4"};  // "Параметры"
  Label Label7{this, "Label7"};
  Label Label4{this, "Label4"};
  ScrollBar hsbRadBas{this, "hsbRadBas"};
  Label Label9{this, "Label9"};
  Label Label6{this, "Label6"};
  ScrollBar hsbRotBas{this, "hsbRotBas"};
  Label Label8{this, "Label8"};  // "N сторон:", hidden
  Label Label5{this, "Label5"};  // hidden
  ScrollBar hsbNuglov{this, "hsbNuglov"};

  Frame Frame3{this, "Frame3"};  // "Позиция зеркала"
  Label Label1{this, "Label1"};
  Label lblXscrNum{this, "lblXscrNum"};
  ScrollBar hsbXscr{this, "hsbXscr"};
  Label Label2{this, "Label2"};
  Label lblYscrNum{this, "lblYscrNum"};
  ScrollBar hsbYscr{this, "hsbYscr"};
  Label Label3{this, "Label3"};
  Label lblZscrNum{this, "lblZscrNum"};
  ScrollBar hsbZscr{this, "hsbZscr"};

 private:
  void build();
  void wire();
};

}  // namespace quillon
