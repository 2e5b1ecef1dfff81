// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control.h"

#include "controls/form.h"

namespace quillon {

Control::Control(Form* owner, ControlKind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
  // Only the pointer is stored: the derived class is not constructed yet, so registerControl must
  // not call the control's virtual methods. A Form passes a null owner and registers nowhere.
  if (owner_ && owner_ != static_cast<void*>(this)) owner_->registerControl(this);
}

std::string Control::fullName() const {
  // Index 0 is a real array member and gives "name(0)"; only a negative index gives the bare name.
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

// All four values are stored before the single notification, so a front end reading them back
// never meets a half-moved rectangle.
void Control::Move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notify(Change::Geometry);
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  notify(Change::Visibility);
}

void Control::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  notify(Change::Enabled);
}

// Back and fore colour report the same kind, so a front end has to reread both.
void Control::setBackColor(std::int32_t c) {
  if (c == backColor_) return;
  backColor_ = c;
  notify(Change::Colour);
}

void Control::setForeColor(std::int32_t c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  notify(Change::Colour);
}

void Control::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  notify(Change::Caption);
}

void Control::setToolTipText(const std::string& t) {
  if (t == toolTip_) return;
  toolTip_ = t;
  notify(Change::ToolTip);
}

void Control::setFontSize(int s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  notify(Change::Font);
}

void Control::setFontBold(bool b) {
  if (b == fontBold_) return;
  fontBold_ = b;
  notify(Change::Font);
}

}  // namespace quillon
