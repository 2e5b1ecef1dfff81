#pragma once
#include "controls/control.h"
#include "controls/surface.h"

namespace quillon {

// A raster surface inside a window. The program draws into surface() and calls refresh() so a
// front end shows the new pixels.
class PictureBox : public Control {
 public:
  PictureBox(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::PictureBox, std::move(name), index) {}
  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }
  // The picture's size in pixels follows its size in twips (15 twips a pixel).
  void resizeSurface(int wPixels, int hPixels);
  void refresh() {
    if (repainted) repainted();
  }
  std::function<void()> repainted;

 private:
  Surface surface_;
};

}  // namespace quillon
