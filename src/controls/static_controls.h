// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls/control.h"

namespace quillon {

enum class Align { Left, Right, Center };

class Label : public Control {
 public:
  Label(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::Label, std::move(name), index) {}
  Align alignment() const { return align_; }
  void setAlignment(Align a) { align_ = a; }
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { transparent_ = t; }
  // For a label that shows a slider's value: takes a value typed in its place (a front end
  // offers an edit box on a double click); false, nothing changed, when the text is refused.
  std::function<bool(const std::string&)> typed;

 private:
  Align align_ = Align::Left;
  bool transparent_ = false;
};

// A one-line text field; Change is raised when its text changes.
class TextBox : public Control {
 public:
  TextBox(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::TextBox, std::move(name), index) {}
  const std::string& Text() const { return text_; }
  void setText(const std::string& t);
  Handler Change;

 private:
  std::string text_;
};

// A rectangle or line drawn as decoration.
class Shape : public Control {
 public:
  enum Kind { Rectangle, Line };
  Shape(Form* owner, std::string name, int index = -1, Kind k = Rectangle)
      : Control(owner, ControlKind::Shape, std::move(name), index), shape_(k) {}
  Kind shape() const { return shape_; }
  std::int32_t BorderColor() const { return border_; }
  void setBorderColor(std::int32_t c);
  bool filled() const { return filled_; }
  void setFilled(bool f);

 private:
  Kind shape_;
  std::int32_t border_ = 0;
  bool filled_ = false;
};

// A captioned container; option buttons inside one form an exclusive group.
class Frame : public Control {
 public:
  Frame(Form* owner, std::string name, int index = -1)
      : Control(owner, ControlKind::Frame, std::move(name), index) {}
};

}  // namespace quillon
