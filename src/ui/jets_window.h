#pragma once
#include "ui/window.h"

namespace quillon {

// frmParStream
class JetsWindow : public Window {
 public:
  explicit JetsWindow(Fountain& f);
};

}  // namespace quillon
