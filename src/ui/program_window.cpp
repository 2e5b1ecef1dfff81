#include "ui/program_window.h"

#include "ui/fountain.h"

namespace quillon {

ProgramWindow::ProgramWindow(Fountain& f) : Window(f, "frmProgram", "  Динамический фонтан", 1755, 2025, RGB(192, 192, 192)) {
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
  setControlBox(false);
}

}  // namespace quillon
