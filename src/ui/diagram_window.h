// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "render/raster.h"
#include "ui/window.h"

namespace quillon {

// frmDiagram: the head of every nozzle of the current group as a bar, live.
class DiagramWindow : public Window {
 public:
  explicit DiagramWindow(Fountain& f);
  PictureBox Picture1{this, "Picture1"};
  Raster gr{Picture1.surface()};

  // `flag`: 1 while the window is open; the frame tick draws into it only then.
  int& flag();
  // Start of a frame: the picture in its background colour.
  void clearPicture();
};

}  // namespace quillon
