#pragma once
#include "ui/window.h"

namespace quillon {

// frmNasadki
class NozzleBankWindow : public Window {
 public:
  explicit NozzleBankWindow(Fountain& f);
};

}  // namespace quillon
