// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>

#include "controls/control.h"
#include "controls/surface.h"

namespace quillon {

// A raster surface inside a window. The program draws into surface() and calls refresh() so a
// front end shows the new pixels.
class PictureBox : public Control {
 public:
  PictureBox(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::PictureBox, std::move(name), index) {}
  // The pixels; a picture painted on demand is painted first if it is due.
  Surface& surface() {
    makeDue();
    return surface_;
  }
  const Surface& surface() const {
    makeDue();
    return surface_;
  }
  // The picture's size in pixels follows its size in twips (15 twips a pixel).
  void resizeSurface(int wPixels, int hPixels);
  // A picture of a window that is mostly not shown: paint draws the whole of it from its
  // window's state. Until someone asks for the pixels (the window shown, a pixel printed, the
  // picture saved) it holds none; paintLater() lets them go again whenever what it shows
  // changes while nobody looks.
  void paintOnDemand(std::function<void()> paint) {
    paint_ = std::move(paint);
    paintLater();
  }
  void paintLater();
  // Whether the picture holds no pixels until it is next asked for.
  bool paintDue() const { return due_; }
  void refresh() {
    screenFresh_ = false;
    if (repainted) repainted();
  }
  // The picture in the screen's order (ScreenPixel), made by the frame that drew it when a
  // front end shows the picture (repainted is set), so that it shows it without converting a
  // pixel; the front end may convert into the same buffer. Fresh from markScreenFresh() until the next
  // refresh() or resize: anything drawn afterwards is converted by the front end as before.
  std::vector<std::uint32_t>& screenCopy() { return screen_; }
  const std::uint32_t* freshScreen() const {
    return screenFresh_ && screen_.size() == surface_.pixels.size() ? screen_.data() : nullptr;
  }
  void markScreenFresh() { screenFresh_ = true; }
  std::function<void()> repainted;
  // A picture that a raster draws on has the raster's pen as its fore colour: the window that
  // owns both points the picture at the pen, so that reading ForeColor tells the truth.
  void drawsWith(const std::uint32_t* pen) { pen_ = pen; }
  std::int32_t penColour() const { return pen_ ? static_cast<std::int32_t>(*pen_) : ForeColor(); }

 private:
  void makeDue() const {
    if (due_) makeNow();
  }
  void makeNow() const;
  // Mutable: reading a picture painted on demand paints it.
  mutable Surface surface_;
  mutable bool due_ = false;
  int dueWidth_ = 0, dueHeight_ = 0;  // the size it takes when it is painted
  std::function<void()> paint_;
  std::vector<std::uint32_t> screen_;
  bool screenFresh_ = false;
  const std::uint32_t* pen_ = nullptr;
};

}  // namespace quillon
