#pragma once
#include "ui/window.h"

namespace quillon {

// frmProgram
class ProgramWindow : public Window {
 public:
  explicit ProgramWindow(Fountain& f);
};

}  // namespace quillon
