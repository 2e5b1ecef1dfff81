#pragma once
#include "ui/window.h"

namespace quillon {

// frmCom
class ComWindow : public Window {
 public:
  explicit ComWindow(Fountain& f);
};

}  // namespace quillon
