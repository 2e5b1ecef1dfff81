#pragma once
#include "ui/window.h"

namespace quillon {

// frmFon
class BackgroundWindow : public Window {
 public:
  explicit BackgroundWindow(Fountain& f);
};

}  // namespace quillon
