#pragma once
#include "ui/window.h"

namespace quillon {

// frmView
class ViewPanelWindow : public Window {
 public:
  explicit ViewPanelWindow(Fountain& f);
  CheckBox Check2{this, "Check2"};
};

}  // namespace quillon
