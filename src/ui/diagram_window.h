#pragma once
#include "ui/window.h"

namespace quillon {

// frmDiagram
class DiagramWindow : public Window {
 public:
  explicit DiagramWindow(Fountain& f);
};

}  // namespace quillon
