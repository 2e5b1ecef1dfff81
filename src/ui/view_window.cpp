// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_window.h"

#include "render/plan.h"
#include "scenery/background.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"

namespace quillon {

namespace {
// Runs the 3D view window. The constructor wires the event handlers, and size changes lead to
// onResize, which carries one pixel size to the picture surface, the camera and the caption. Load
// and Unload flip loaded_, which ensureLoaded reads to run Load again after an unload. Escape and
// unloading both go through close(), which zeroes the redraw flag kept in the model and unticks
// both view menu items.
constexpr int kTwipsPerPixel = 15;
}

ViewWindow::ViewWindow(Fountain& f) : Window(f, "frmGraph", "3D ", 6000, 4000, RGB(192, 192, 192)) {
  setControlBox(false);
  setToolWindow(false);
  setFixedSize(false);
  setKeyPreview(true);
  Move(0, 0, 5955, 5610);
  place(Label1, 0, 0, 6435, 255).setCaption(" Слишком большое увеличение!");
  Label1.setFontSize(12);
  Label1.setFontBold(true);
  pic1.setBackColor(0);
  gr.penColor = 0x0000FF;  // red
  pic1.drawsWith(&gr.penColor);
  gr.backColor = 0;
  gr.fontSize = 10;  // 9.75 points
  gr.fontBold = true;
  gr.fontItalic = true;

  Resize = [this] { onResize(); };
  Load = [this] {
    ReloadBackground(this->f.ms, this->f.sv.images);
    loaded_ = true;
  };
  Unload = [this] {
    CloseDC(this->f.ms);
    loaded_ = false;
    close();
  };
  // Key 27 is Escape. close() only resets the flag and the menu ticks, so Hide() has to take the
  // window off the screen.
  KeyPress = [this](int& key) {
    if (key != 27) return;
    Hide();
    close();
  };
  pic1.MouseDown = [this](int button, int shift, float x, float y) { mouseDown(button, shift, x, y); };
  pic1.MouseUp = [this](int button, int, float, float) {
    if (button == vbRightButton) PopupMenu(this->f.frmMDI.mnuEdit);
  };
}

void ViewWindow::ensureLoaded() {
  if (!loaded_ && Load) Load();
}

int& ViewWindow::flag() { return f.ms.render.redrawGraph; }

void ViewWindow::resizePicture(int w, int h) {
  const int cw = w * kTwipsPerPixel, ch = h * kTwipsPerPixel;
  // At an unchanged size onResize is called directly, so the camera size, caption and cleared
  // raster are still refreshed.
  if (cw == ScaleWidth() && ch == ScaleHeight()) {
    onResize();
    return;
  }
  setClientSize(cw, ch);
}

void ViewWindow::onResize() {
  ModelState& m = f.ms;
  const int w = ScaleWidth() > 0 ? ScaleWidth() : 0, h = ScaleHeight() > 0 ? ScaleHeight() : 0;
  pic1.Move(0, 0, w, h);
  // Twips become whole pixels here: a height of 4000 twips is 266.67 pixels and rounds to 267.
  // Surface, camera and caption must share these rounded figures.
  const int pw = CLng(static_cast<double>(w) / kTwipsPerPixel), ph = CLng(static_cast<double>(h) / kTwipsPerPixel);
  pic1.resizeSurface(pw, ph);
  m.camera.GraphWidth = pw;
  m.camera.GraphHeight = ph;
  const char* head = f.frmMDI.mnuEnglish.Checked() ? " 3D View     " : " 3D вид     ";
  setCaption(head + std::to_string(pw) + "x" + std::to_string(ph));
  SetInterfaceProject(f);
  gr.clear();
}

void ViewWindow::close() {
  flag() = 0;
  f.frmMDI.mnuVievPersp.setChecked(false);
  f.frmMDI.mnuVievIzo.setChecked(false);
}

void ViewWindow::mouseDown(int button, int shift, float x, float y) {
  // Only the plan can be clicked into, and only with Shift alone.
  if (f.frmMDI.mnuVievPersp.Checked() || button != vbLeftButton || shift != vbShiftMask) return;
  const PlanPlace p = PlanPixelToModel(f.ms, x, y);
  f.frm1.hsbXbeg.setValue(p.x);
  f.frm1.vsbYbeg.setValue(p.y);
}

}  // namespace quillon
