#pragma once
#include "ui/window.h"

namespace quillon {

// frmGraph
class ViewWindow : public Window {
 public:
  explicit ViewWindow(Fountain& f);
  PictureBox pic1{this, "pic1"};
  // The picture becomes w x h pixels, with every reaction of a window resize.
  void resizePicture(int w, int h);
};

}  // namespace quillon
