#include "ui/com_window.h"

#include "ui/fountain.h"

namespace quillon {

ComWindow::ComWindow(Fountain& f) : Window(f, "frmCom", "  Коммуникации", 4000, 3000, RGB(192, 192, 192)) {
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

}  // namespace quillon
