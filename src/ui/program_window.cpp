#include "ui/program_window.h"

#include "ui/fountain.h"

namespace quillon {

ProgramWindow::ProgramWindow(Fountain& f) : Window(f, "frmProgram", "  Динамический фонтан", 1755, 2025, RGB(192, 192, 192)) {
}

}  // namespace quillon

namespace quillon {

// Pending: the position labels arrive with the dynamic-fountain window.
void InterfacePosition(Fountain&) {}

}  // namespace quillon
