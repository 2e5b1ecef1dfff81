#pragma once
#include "ui/window.h"

namespace quillon {

// frmProgrKam
class CameraProgramWindow : public Window {
 public:
  explicit CameraProgramWindow(Fountain& f);
};

}  // namespace quillon
