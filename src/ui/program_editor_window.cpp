#include "ui/program_editor_window.h"

#include "ui/fountain.h"

namespace quillon {

ProgramEditorWindow::ProgramEditorWindow(Fountain& f) : Window(f, "frmParam", "  Программа фонтана", 9000, 6000, RGB(192, 192, 192)) {
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
  setControlBox(false);
  Label38.setCaption("?");
}

}  // namespace quillon
