#pragma once
#include "ui/window.h"

namespace quillon {

// frmPosition
class PoolWindow : public Window {
 public:
  explicit PoolWindow(Fountain& f);
};

}  // namespace quillon
