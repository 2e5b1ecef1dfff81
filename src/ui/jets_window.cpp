#include "ui/jets_window.h"

#include "ui/fountain.h"

namespace quillon {

JetsWindow::JetsWindow(Fountain& f) : Window(f, "frmParStream", "  Струи", 3480, 3000, RGB(192, 192, 192)) {
}

}  // namespace quillon
