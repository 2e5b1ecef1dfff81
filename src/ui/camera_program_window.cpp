#include "ui/camera_program_window.h"

#include "ui/fountain.h"

namespace quillon {

CameraProgramWindow::CameraProgramWindow(Fountain& f) : Window(f, "frmProgrKam", "  Программа камеры", 6000, 4000, RGB(192, 192, 192)) {
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
  setControlBox(false);
}

}  // namespace quillon
