// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Сохранять мою расстановку": while it is off, every resize of the main window applies the start
// layout again. While it is on, a resize moves only the windows that still stand where the
// layout last put them, and the arrangement is kept in the settings for the next start. Windows
// outside the layout open cascaded, never exactly over another.
#include <map>
#include <string>
#include <vector>

#include "ui/layout.h"

namespace quillon {

class Fountain;
class Form;

class Arrangement {
 public:
  explicit Arrangement(Fountain& f) : f_(f) {}

  bool keep() const;
  // The switch of the windows menu changed: remembered, and the arrangement saved when on.
  void keepChanged();
  // The main window moved or changed its size.
  void mainWindowChanged();
  // The layout has just put these windows in place.
  void laidOut(const std::vector<LayoutPlace>& places);
  // After the start layout: the arrangement saved by the last run, when the switch was on.
  void restore();
  // Every layout window's place into the settings (when the switch is on).
  void save();
  // Moves w down and right, a title bar's height at a time, while it stands where another shown
  // window stands: the same corner, or nearly the same middle.
  void cascade(Form& w);

  static constexpr int kCascadeStep = 375;  // twips: 25 pixels, a title bar's height
  // Within this many twips a window still stands where it was put: a window manager may round.
  static constexpr int kSamePlace = 30;

 private:
  struct Rect {
    int left, top, width, height;
  };
  static bool same(const Rect& a, const Form& w);
  // Lets the user widen the layout's tool windows, or gives them their content's size back.
  void widen(bool on);
  Fountain& f_;
  std::map<const Form*, Rect> laidOut_;
};

}  // namespace quillon
