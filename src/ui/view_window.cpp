#include "ui/view_window.h"

#include "ui/fountain.h"

namespace quillon {

ViewWindow::ViewWindow(Fountain& f) : Window(f, "frmGraph", " Вид 3D", 6000, 4000, RGB(192, 192, 192)) {
  setToolWindow(false);
  setFixedSize(false);
}

void ViewWindow::resizePicture(int w, int h) {
  pic1.resizeSurface(w, h);
}

}  // namespace quillon
