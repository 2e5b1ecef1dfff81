// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 3D view moved with the mouse. Every move goes through the camera panel's sliders, with all
// their reactions, so that the model and the panel stay in step:
//   vertical drag      the camera's height (hsbKameraH), dragging up raises it;
//   wheel              the zoom (hsbSize);
//   Ctrl + wheel       the camera's distance (hsbKameraY), the wheel turned up brings it nearer;
//   Shift + drag       the picture's place in the window (hsbPosX, hsbPosY), following the mouse;
//   double click       the panel's start values back.
// The plan keeps its own clicks.

namespace quillon {

class Fountain;

class ViewMouse {
 public:
  explicit ViewMouse(Fountain& f) : f_(f) {}
  // Chains the view picture's mouse events to the ones it has.
  void install();
  // The panel's values now are the ones a double click brings back.
  void rememberStart();

  static constexpr int kHeightPerPixel = 5;  // cm of camera height per pixel dragged
  static constexpr double kZoomPerNotch = 1.1;
  static constexpr double kNearerPerNotch = 0.9;

 private:
  enum class Drag { None, Height, Shift };
  bool perspective() const;
  void down(int button, int shift, float x, float y);
  void move(int button, float x, float y);
  void wheel(int notches, int shift);
  void reset();

  Fountain& f_;
  Drag drag_ = Drag::None;
  float x0_ = 0, y0_ = 0;
  int height0_ = 0, posX0_ = 0, posY0_ = 0;
  struct Start {
    bool taken = false;
    int height = 0, distance = 0, size = 0, posX = 0, posY = 0;
  } start_;
};

}  // namespace quillon
