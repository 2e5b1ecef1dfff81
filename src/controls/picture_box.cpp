// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_box.h"

namespace quillon {

// While a paint is due, only the pending size changes and makeNow() later paints at it; otherwise
// the surface is reallocated at once and comes out zeroed.
void PictureBox::resizeSurface(int wPixels, int hPixels) {
  if (due_) {
    if (wPixels == dueWidth_ && hPixels == dueHeight_) return;
    dueWidth_ = wPixels;
    dueHeight_ = hPixels;
    notify(Change::Picture);
    return;
  }
  if (wPixels == surface_.width && hPixels == surface_.height) return;
  surface_.resize(wPixels, hPixels);
  // The screen's copy is made again at the new size by the next frame.
  std::vector<std::uint32_t>().swap(screen_);
  screenFresh_ = false;
  notify(Change::Picture);
}

void PictureBox::paintLater() {
  if (!paint_) return;
  // When already due, the surface size is 0, so the pending size must stand.
  if (!due_) {
    dueWidth_ = surface_.width;
    dueHeight_ = surface_.height;
  }
  due_ = true;
  surface_.width = surface_.height = 0;
  std::vector<std::uint32_t>().swap(surface_.pixels);
  std::vector<std::uint32_t>().swap(screen_);
  screenFresh_ = false;
}

void PictureBox::makeNow() const {
  // Cleared before paint_ runs: its call to surface() would otherwise re-enter here without end.
  due_ = false;
  surface_.resize(dueWidth_, dueHeight_);
  paint_();
}

}  // namespace quillon
