// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/frame_tick.h"
#include "ui/window.h"

namespace quillon {

// frmNasadki, "  Тип насадок в группе (банк насадок)": the nozzle type of the current group and
// the water flow.
class NozzleBankWindow : public Window {
 public:
  explicit NozzleBankWindow(Fountain& f);

  ListBox cboTypeNasadki{this, "cboTypeNasadki"};
  Label Label18{this, "Label18"};
  Label Label1{this, "Label1"};
  Label Label16{this, "Label16"};
  Label Label15{this, "Label15"};
  Label Label2{this, "Label2"};
  Label Label17{this, "Label17"};
  // The labels the frame tick writes.
  NozzleTickPanel tickPanel{Label17, Label16};
};

}  // namespace quillon
