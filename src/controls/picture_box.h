#pragma once
#include <cstdint>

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
  // The wheel turned over the picture: steps up (> 0) or down, with the shift state.
  std::function<void(int steps, int shift, float x, float y)> MouseWheel;
  // A picture that a raster draws on has the raster's pen as its fore colour: the window that
  // owns both points the picture at the pen, so that reading ForeColor tells the truth.
  void drawsWith(const std::uint32_t* pen) { pen_ = pen; }
  std::int32_t penColour() const { return pen_ ? static_cast<std::int32_t>(*pen_) : ForeColor(); }

 private:
  Surface surface_;
  const std::uint32_t* pen_ = nullptr;
};

}  // namespace quillon
