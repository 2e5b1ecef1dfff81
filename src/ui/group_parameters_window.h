#pragma once
#include "ui/window.h"

namespace quillon {

// frm1
class GroupParametersWindow : public Window {
 public:
  explicit GroupParametersWindow(Fountain& f);
};

}  // namespace quillon
