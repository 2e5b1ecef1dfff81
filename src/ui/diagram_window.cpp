#include "ui/diagram_window.h"

#include "ui/fountain.h"

namespace quillon {

DiagramWindow::DiagramWindow(Fountain& f) : Window(f, "frmDiagram", " Распределение напора в группе [% от ВысотыМакс]", 6000, 1605, RGB(192, 192, 192)) {
}

}  // namespace quillon
