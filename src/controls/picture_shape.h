// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle or line placed over a picture (a cursor, a bar, a marker), positioned in the
// picture's pixels as the drawing steps compute them. Its window rectangle in twips follows,
// clipped to the picture, so a front end shows it over the picture like any other shape and it
// never spills over the window around the picture.
#include "controls/picture_box.h"
#include "controls/static_controls.h"

namespace quillon {

class PictureShape : public Shape {
 public:
  PictureShape(Form* owner, std::string name, PictureBox& picture, Kind k = Rectangle)
      : Shape(owner, std::move(name), -1, k), pic_(picture) {
    setContainer(&picture);
  }
  PictureBox& picture() const { return pic_; }

  // Pixels of the picture; a line runs from (Left, Top) to (Left + Width, Top + Height).
  int pxLeft() const { return l_; }
  int pxTop() const { return t_; }
  int pxWidth() const { return w_; }
  int pxHeight() const { return h_; }
  // Positions are rounded to whole pixels (halves to even); a negative width or height, which
  // the program never means, becomes 0.
  void place(double left, double top, double width, double height);
  void setPxLeft(double v) { place(v, t_, w_, h_); }
  void setPxWidth(double v) { place(l_, t_, v, h_); }
  // The picture was moved or resized: the window rectangle follows.
  void follow();

 private:
  PictureBox& pic_;
  int l_ = 0, t_ = 0, w_ = 0, h_ = 0;
};

}  // namespace quillon
