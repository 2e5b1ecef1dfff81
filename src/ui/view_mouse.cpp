// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_mouse.h"

#include <algorithm>
#include <cmath>

#include "ui/fountain.h"

namespace quillon {

namespace {
// A slider's value moved to v, kept inside its range.
void Put(ScrollBar& bar, double v) {
  // A slider may run backwards, as hsbKameraY does from 0 to -20000, and std::clamp needs its
  // lower bound first.
  const int lo = std::min(bar.Min(), bar.Max()), hi = std::max(bar.Min(), bar.Max());
  // Clamped while still a double, so that a value too large for int never reaches the cast.
  bar.setValue(static_cast<int>(std::clamp(std::nearbyint(v), static_cast<double>(lo), static_cast<double>(hi))));
}
}  // namespace

bool ViewMouse::perspective() const { return f_.frmMDI.mnuVievPersp.Checked(); }

// Call it after the picture has its own handlers, since it wraps those it finds. The handlers keep
// this pointer, so the object must live as long as they can be called. The wheel handler is not
// chained but replaced.
void ViewMouse::install() {
  PictureBox& pic = f_.frmGraph.pic1;
  auto down0 = pic.MouseDown;
  pic.MouseDown = [this, down0](int button, int shift, float x, float y) {
    if (down0) down0(button, shift, x, y);
    down(button, shift, x, y);
  };
  auto up0 = pic.MouseUp;
  pic.MouseUp = [this, up0](int button, int shift, float x, float y) {
    drag_ = Drag::None;
    if (up0) up0(button, shift, x, y);
  };
  auto move0 = pic.MouseMove;
  pic.MouseMove = [this, move0](int button, int shift, float x, float y) {
    if (move0) move0(button, shift, x, y);
    move(button, x, y);
  };
  auto dbl0 = pic.DblClick;
  pic.DblClick = [this, dbl0] {
    if (dbl0) dbl0();
    if (perspective()) reset();
  };
  pic.MouseWheel = [this](int notches, int shift, float, float) { wheel(notches, shift); };
}

void ViewMouse::rememberStart() {
  const ViewPanelWindow& v = f_.frmView;
  start_ = {true, v.hsbKameraH.Value(), v.hsbKameraY.Value(), v.hsbSize.Value(), v.hsbPosX.Value(), v.hsbPosY.Value()};
}

void ViewMouse::down(int button, int shift, float x, float y) {
  drag_ = Drag::None;
  if (!perspective() || button != vbLeftButton || (shift != 0 && shift != vbShiftMask)) return;
  drag_ = shift == vbShiftMask ? Drag::Shift : Drag::Height;
  // move() works from these start values and not from the previous move, so rounding does not add
  // up, and a drag past a slider's end comes back at the same mouse position.
  x0_ = x;
  y0_ = y;
  const ViewPanelWindow& v = f_.frmView;
  height0_ = v.hsbKameraH.Value();
  posX0_ = v.hsbPosX.Value();
  posY0_ = v.hsbPosY.Value();
}

void ViewMouse::move(int button, float x, float y) {
  if (drag_ == Drag::None || button != vbLeftButton) return;
  ViewPanelWindow& v = f_.frmView;
  // y grows downwards, so the difference is taken from the start: 10 pixels up add 50 cm.
  if (drag_ == Drag::Height) return Put(v.hsbKameraH, height0_ + (y0_ - y) * kHeightPerPixel);
  // Percent of the picture, so that the picture keeps under the mouse.
  const double w = std::max<double>(1, f_.ms.camera.GraphWidth), h = std::max<double>(1, f_.ms.camera.GraphHeight);
  // On a picture 800 pixels wide, a drag of 80 pixels to the right adds 10 percent.
  Put(v.hsbPosX, posX0_ + (x - x0_) * 100.0 / w);
  Put(v.hsbPosY, posY0_ - (y - y0_) * 100.0 / h);
}

void ViewMouse::wheel(int notches, int shift) {
  if (!perspective() || notches == 0) return;
  ViewPanelWindow& v = f_.frmView;
  if (shift == vbCtrlMask) {
    // The distance is held negated; each notch keeps at least a metre of change.
    const double d = -v.hsbKameraY.Value();
    // From 2000 cm one notch up gives 1800. From 500 cm it would give 450, a change of only 50, so
    // the step becomes -100 and the distance 400, which the slider holds as -400.
    const double nearer = d * std::pow(kNearerPerNotch, notches);
    const double step = std::abs(nearer - d) < 100 ? (notches > 0 ? -100 : 100) : nearer - d;
    return Put(v.hsbKameraY, -(d + step));
  }
  if (shift != 0) return;
  const double s = v.hsbSize.Value();
  const double zoomed = s * std::pow(kZoomPerNotch, notches);
  Put(v.hsbSize, std::abs(zoomed - s) < 1 ? s + (notches > 0 ? 1 : -1) : zoomed);
}

void ViewMouse::reset() {
  if (!start_.taken) return;
  ViewPanelWindow& v = f_.frmView;
  // The height passes through the slider's reaction, so it still cannot end below the present
  // water mirror.
  v.hsbKameraH.setValue(start_.height);
  v.hsbKameraY.setValue(start_.distance);
  v.hsbSize.setValue(start_.size);
  v.hsbPosX.setValue(start_.posX);
  v.hsbPosY.setValue(start_.posY);
}

}  // namespace quillon
