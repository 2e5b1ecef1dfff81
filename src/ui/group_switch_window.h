#pragma once
#include "ui/window.h"

namespace quillon {

// frmSwitchGroupe
class GroupSwitchWindow : public Window {
 public:
  explicit GroupSwitchWindow(Fountain& f);
  ScrollBar hsbPeriodKadra{this, "hsbPeriodKadra"};
  Label Label42{this, "Label42"};
  Label Label17{this, "Label17"};
};

}  // namespace quillon
