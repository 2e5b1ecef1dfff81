// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diagram_window.h"

#include "render/head_diagram.h"
#include "ui/fountain.h"

namespace quillon {

// Prepares the picture and pen for the nozzle bars and keeps the drawing surface as large as the
// window. The frame tick draws only while flag() is 1, so both Unload and Esc set it back to 0.
// Resize is called once by hand so that the surface has its size from the start.
DiagramWindow::DiagramWindow(Fountain& f)
    : Window(f, "frmDiagram", "Распределение напора по насадкам в группе[в % от ВысотаМакс]", 6375, 1260,
             RGB(192, 192, 192)) {
  setControlBox(false);
  setKeyPreview(true);
  Move(0, 0, 6495, 1590);
  Picture1.setBackColor(static_cast<std::int32_t>(kDiagramBack));
  gr.backColor = kDiagramBack;
  gr.penColor = 0x0000FF;  // red
  Picture1.drawsWith(&gr.penColor);
  gr.penWidth = 3;
  gr.fontSize = 10;  // 9.75 points
  gr.fontBold = true;
  gr.fontItalic = false;
  Resize = [this] {
    const int w = ScaleWidth() > 0 ? ScaleWidth() : 0, h = ScaleHeight() > 0 ? ScaleHeight() : 0;
    Picture1.Move(0, 0, w, h);
    // Fifteen layout units make one pixel: a width of 6000 gives 400.
    Picture1.resizeSurface(CLng(w / 15.0), CLng(h / 15.0));
    gr.clear();
  };
  Unload = [this] { flag() = 0; };
  KeyPress = [this](int& key) {
    if (key != 27) return;
    Hide();
    flag() = 0;
  };
  Resize();
}

int& DiagramWindow::flag() { return f.ms.render.redrawDiagram; }

void DiagramWindow::clearPicture() { gr.clear(); }

}  // namespace quillon
