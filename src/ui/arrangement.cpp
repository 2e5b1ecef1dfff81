// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arrangement.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "ui/fountain.h"

namespace quillon {

namespace {
const char* const kKeepKey = "windows/keepArrangement";
std::string keyOf(const Form& w) { return "windows/" + w.name(); }
}  // namespace

bool Arrangement::same(const Rect& a, const Form& w) {
  return std::abs(a.left - w.Left()) <= kSamePlace && std::abs(a.top - w.Top()) <= kSamePlace &&
         std::abs(a.width - w.Width()) <= kSamePlace && std::abs(a.height - w.Height()) <= kSamePlace;
}

bool Arrangement::keep() const { return f_.frmMDI.mnuKeepArrangement.Checked(); }

void Arrangement::widen(bool on) {
  for (const LayoutPlace& p : StartLayout(f_))
    if (p.form->fixedSize()) p.form->setWidenable(on);
}

void Arrangement::keepChanged() {
  if (f_.sv.settings) f_.sv.settings->setValue(kKeepKey, keep() ? "1" : "0");
  widen(keep());
  save();
}

void Arrangement::laidOut(const std::vector<LayoutPlace>& places) {
  for (const LayoutPlace& p : places) laidOut_[p.form] = {p.left, p.top, p.width, p.height};
}

void Arrangement::mainWindowChanged() {
  if (!keep()) return StartPosWindModel(f_);
  // Only the windows the user left where the layout put them follow the new layout.
  std::vector<LayoutPlace> moved;
  for (const LayoutPlace& p : StartLayout(f_)) {
    auto it = laidOut_.find(p.form);
    if (it != laidOut_.end() && !same(it->second, *p.form)) continue;
    PlaceWindow(f_, p);
    moved.push_back(p);
  }
  laidOut(moved);
  save();
}

void Arrangement::save() {
  if (!keep() || !f_.sv.settings) return;
  for (const LayoutPlace& p : StartLayout(f_)) {
    const Form& w = *p.form;
    std::ostringstream s;
    // The client size too: the frame the window manager gives may differ at the next start.
    s << w.Left() << ' ' << w.Top() << ' ' << w.Width() << ' ' << w.Height() << ' ' << (w.Visible() ? 1 : 0) << ' '
      << w.ScaleWidth() << ' ' << w.ScaleHeight();
    f_.sv.settings->setValue(keyOf(w), s.str());
  }
}

void Arrangement::restore() {
  if (!f_.sv.settings) return;
  f_.frmMDI.mnuKeepArrangement.setChecked(f_.sv.settings->value(kKeepKey, "0") == "1");
  if (!keep()) return;
  widen(true);
  for (const LayoutPlace& p : StartLayout(f_)) {
    std::istringstream s(f_.sv.settings->value(keyOf(*p.form)));
    int l = 0, t = 0, w = 0, h = 0, shown = 1;
    // A damaged or foreign value leaves the window where the layout put it.
    if (!(s >> l >> t >> w >> h) || w <= 0 || h <= 0 || w > 1000000 || h > 1000000 || std::abs(l) > 1000000 ||
        std::abs(t) > 1000000)
      continue;
    int cw = 0, ch = 0;
    s >> shown >> cw >> ch;
    if (p.form->fixedSize()) {
      // A tool window may have been widened, never made smaller than its content.
      const int leastW = p.form->ScaleWidth(), leastH = p.form->ScaleHeight();
      p.form->Move(l, t, p.form->Width(), p.form->Height());
      if (cw > 0 && ch > 0 && cw <= 1000000 && ch <= 1000000)
        p.form->setClientSize(std::max(cw, leastW), std::max(ch, leastH));
    } else {
      p.form->Move(l, t, w, h);
    }
    if (!shown) p.form->Hide();
  }
}

void Arrangement::cascade(Form& w) {
  for (int k = 0; k < 50; ++k) {
    bool over = false;
    for (const Form* other : f_.forms()) {
      if (other == &w || !other->Visible() || other == &f_.frmMDI) continue;
      // The same corner, or the same middle: windows centred over the same window.
      const int dx = (other->Left() + other->Width() / 2) - (w.Left() + w.Width() / 2);
      const int dy = (other->Top() + other->Height() / 2) - (w.Top() + w.Height() / 2);
      if ((other->Left() == w.Left() && other->Top() == w.Top()) || (std::abs(dx) < kCascadeStep && std::abs(dy) < kCascadeStep))
        over = true;
    }
    if (!over) return;
    w.Move(w.Left() + kCascadeStep, w.Top() + kCascadeStep, w.Width(), w.Height());
  }
}

}  // namespace quillon
