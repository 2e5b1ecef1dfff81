#include "ui/background_window.h"

#include "ui/fountain.h"

namespace quillon {

BackgroundWindow::BackgroundWindow(Fountain& f) : Window(f, "frmFon", "  Фон", 1755, 300, RGB(192, 192, 192)) {
}

}  // namespace quillon
