#include "ui/view_panel_window.h"

#include "ui/fountain.h"

namespace quillon {

ViewPanelWindow::ViewPanelWindow(Fountain& f) : Window(f, "frmView", "  Вид 3D", 1755, 3900, RGB(192, 192, 192)) {
}

}  // namespace quillon
