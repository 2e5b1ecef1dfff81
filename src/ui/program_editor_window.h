#pragma once
#include "ui/window.h"

namespace quillon {

// frmParam
class ProgramEditorWindow : public Window {
 public:
  explicit ProgramEditorWindow(Fountain& f);
  Label Label38{this, "Label38"};
};

}  // namespace quillon
