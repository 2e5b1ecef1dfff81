// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every control kind: the properties all kinds share, and the hook through which a
// front end learns what the program changed. Every event is raised only when a value really
// changes; setting the value a control already has raises nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/change.h"

namespace quillon {

class Form;

enum class ControlKind {
  ScrollBar,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  Label,
  TextBox,
  CommandButton,
  PictureBox,
  Shape,
  Frame,
  MenuItem,
  Timer,
  Form,
};

using Handler = std::function<void()>;

enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftMask { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

class Control {
 public:
  // A control registers itself with the window that owns it (owner may be null in tests).
  Control(Form* owner, ControlKind kind, std::string name, int index = -1);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  Form* owner() const { return owner_; }
  const std::string& name() const { return name_; }
  // Position in its control array, -1 for a control that is not part of an array.
  int index() const { return index_; }
  // "name" or "name(3)".
  std::string fullName() const;

  // Placement in twips inside the owner's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual void Move(int left, int top, int width, int height);
  void setLeft(int v) { Move(v, top_, width_, height_); }
  void setTop(int v) { Move(left_, v, width_, height_); }
  void setWidth(int v) { Move(left_, top_, v, height_); }
  void setHeight(int v) { Move(left_, top_, width_, v); }

  bool Visible() const { return visible_; }
  void setVisible(bool v);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool v);
  std::int32_t BackColor() const { return backColor_; }
  void setBackColor(std::int32_t c);
  std::int32_t ForeColor() const { return foreColor_; }
  void setForeColor(std::int32_t c);
  const std::string& Caption() const { return caption_; }
  void setCaption(const std::string& c);
  // The hint a front end shows while the mouse rests on the control.
  const std::string& ToolTipText() const { return toolTip_; }
  void setToolTipText(const std::string& t);
  int FontSize() const { return fontSize_; }
  void setFontSize(int s);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool b);

  // The container frame a control sits in, if any (for option groups and placement).
  Control* container() const { return container_; }
  void setContainer(Control* c) { container_ = c; }

  // Raised by a front end or the script runner on a click or a double click.
  Handler Click;
  Handler DblClick;
  MouseHandler MouseDown;
  MouseHandler MouseUp;
  MouseHandler MouseMove;
  // The wheel turned by notches (positive away from the user), with the modifier keys held, the
  // pointer at x, y in the control's pixels.
  std::function<void(int notches, int shift, float x, float y)> MouseWheel;

  // Set by a front end: called after properties changed, whoever changed them, with the kinds
  // of change, so the front end refreshes only those.
  std::function<void(Change)> changed;

 protected:
  void notify(Change what) {
    if (changed) changed(what);
  }
  static void raise(const Handler& h) {
    if (h) h();
  }

 private:
  Form* owner_;
  ControlKind kind_;
  std::string name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 1200, height_ = 255;
  bool visible_ = true;
  bool enabled_ = true;
  std::int32_t backColor_ = 0xC8D0D4;  // a light grey as the default face colour
  std::int32_t foreColor_ = 0;
  std::string caption_;
  std::string toolTip_;
  int fontSize_ = 8;
  bool fontBold_ = false;
  Control* container_ = nullptr;
};

}  // namespace quillon
