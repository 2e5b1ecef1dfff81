// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_box.h"

namespace quillon {

void PictureBox::resizeSurface(int wPixels, int hPixels) {
  if (wPixels == surface_.width && hPixels == surface_.height) return;
  surface_.resize(wPixels, hPixels);
  // The screen's copy is made again at the new size by the next frame.
  std::vector<std::uint32_t>().swap(screen_);
  screenFresh_ = false;
  notify(Change::Picture);
}

}  // namespace quillon
