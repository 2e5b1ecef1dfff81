#pragma once
#include "ui/window.h"

namespace quillon {

// frmProgram
class ProgramWindow : public Window {
 public:
  explicit ProgramWindow(Fountain& f);
};

class Fountain;

// Shows the playback position in the labels of the show windows.
void InterfacePosition(Fountain& f);

}  // namespace quillon
