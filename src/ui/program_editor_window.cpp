#include "ui/program_editor_window.h"

#include "ui/fountain.h"

namespace quillon {

ProgramEditorWindow::ProgramEditorWindow(Fountain& f) : Window(f, "frmParam", "  Программа фонтана", 9000, 6000, RGB(192, 192, 192)) {
  Label38.setCaption("?");
}

}  // namespace quillon

namespace quillon {

// Pending: the scene editor's controls arrive with the editor.
void InterfaceScen(Fountain&) {}

}  // namespace quillon
