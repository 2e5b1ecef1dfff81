#include "ui/group_parameters_window.h"

#include "ui/fountain.h"

namespace quillon {

GroupParametersWindow::GroupParametersWindow(Fountain& f) : Window(f, "frm1", "  Параметры группы ", 3480, 6120, RGB(192, 192, 192)) {
}

}  // namespace quillon
