// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "render/raster.h"
#include "engine/frame_tick.h"
#include "ui/window.h"

namespace quillon {

// frmGraph: the view picture every frame is drawn into, sized to fill the window, with the
// warning shown while the camera stands inside the scene, the Shift-click placement of the
// current group in the plan and the modelling menu on a right click.
class ViewWindow : public Window {
 public:
  explicit ViewWindow(Fountain& f);
  // Under the picture: seen only while the projection has hidden it.
  Label Label1{this, "Label1"};
  PictureBox pic1{this, "pic1"};
  // The drawing state of the view picture (hdcGraph): pen, fill, current point, text.
  Raster gr{pic1.surface()};
  // The picture the frame tick prepares and hides.
  ViewTickPanel tickPanel{pic1};

  // `flag`: 1 while the window is open; the frame tick draws into it only then.
  int& flag();
  // An unloaded window is loaded again when it is next drawn: its background picture anew.
  void ensureLoaded();
  // The picture becomes w x h pixels, with every reaction of a window resize.
  void resizePicture(int w, int h);

 private:
  void onResize();
  void close();
  void mouseDown(int button, int shift, float x, float y);
  bool loaded_ = true;  // loaded with the program; Unload frees its rasters
};

}  // namespace quillon
