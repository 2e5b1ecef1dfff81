#include "ui/pool_window.h"

#include "ui/fountain.h"

namespace quillon {

PoolWindow::PoolWindow(Fountain& f) : Window(f, "frmPosition", "  Чаша", 1755, 3180, RGB(192, 192, 192)) {
}

}  // namespace quillon
