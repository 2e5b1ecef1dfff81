// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/control.h"

namespace quillon {

// A window: owns its controls (they register themselves on construction), holds its outer
// rectangle in twips and raises its window events. Tool windows have a fixed client size and a
// nominal frame so that layouts computed without a screen match the desktop closely.
class UserActionSink;

class Form : public Control {
 public:
  explicit Form(std::string name);
  // Where the user's actions on this window's controls are reported (controls/user_action.h).
  UserActionSink* actionSink = nullptr;

  // Outer rectangle (title bar and border included), twips.
  void Move(int left, int top, int width, int height) override;
  // Moves the window, its size kept, to the middle of other; halves are cut toward zero.
  void centreOver(const Form& other) {
    Move(other.Left() + (other.Width() - Width()) / 2, other.Top() + (other.Height() - Height()) / 2, Width(), Height());
  }
  // Client area, twips.
  int ScaleWidth() const { return Width() - 2 * frameX_; }
  int ScaleHeight() const { return Height() - titleY_ - frameX_ - frameBottom(); }
  void setClientSize(int w, int h) { Move(Left(), Top(), w + 2 * frameX_, h + titleY_ + frameX_ + frameBottom()); }
  // The frame a front end measured; keeps the client size. A window manager may give a
  // resizable window a thicker lower edge (a resize handle): bottom, when not negative.
  void setFrame(int frameX, int titleY, int bottom = -1);
  int frameX() const { return frameX_; }
  int titleY() const { return titleY_; }
  // The lower edge: the side border unless a front end measured otherwise.
  int frameBottom() const { return frameBottom_ < 0 ? frameX_ : frameBottom_; }

  bool toolWindow() const { return toolWindow_; }
  void setToolWindow(bool t) { toolWindow_ = t; }
  bool fixedSize() const { return fixedSize_; }
  void setFixedSize(bool f) { fixedSize_ = f; }
  // A window of fixed size that the user may make larger than its content, never smaller (the
  // user's own arrangement). Turning it on takes the client size now as the least; turning it
  // off gives that size back.
  bool widenable() const { return widenable_; }
  void setWidenable(bool on);
  int leastClientWidth() const { return leastClientWidth_; }
  int leastClientHeight() const { return leastClientHeight_; }
  // The title bar's close box (and system menu). A window without one closes by Esc or through
  // the program; neither kind offers minimise or maximise, since tool windows follow their owner.
  bool controlBox() const { return controlBox_; }
  void setControlBox(bool c) { controlBox_ = c; }
  bool maximized() const { return maximized_; }
  void setMaximized(bool m);
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool k) { keyPreview_ = k; }

  // Shows the window, owned by ownerForm when given; a modal window blocks the others until it
  // hides. Showing a shown window brings it up.
  void Show(Form* ownerForm = nullptr, bool modal = false);
  void Hide();
  Form* ownerForm() const { return ownerForm_; }
  bool modal() const { return modal_ && Visible(); }
  // Shows menu as a pop-up menu at the mouse; a front end sets popupRequested.
  void PopupMenu(class MenuItem& menu) {
    if (popupRequested) popupRequested(menu);
  }
  // Called when a command of one of this window's menus that has no handler yet is chosen, so
  // that the user learns it does nothing yet instead of seeing nothing happen. A handler set
  // later on the item takes its place.
  std::function<void(class MenuItem&)> unhandledChoice;
  std::function<void(class MenuItem&)> popupRequested;
  // Asks a front end to raise the window above the others.
  std::function<void()> raised;

  // A key typed into the window (KeyPreview) or into one of its controls; the handler may set
  // the code to 0 to swallow it.
  std::function<void(int& keyAscii)> KeyPress;
  Handler Resize;
  Handler Unload;
  Handler Load;

  void registerControl(Control* c) { controls_.push_back(c); }
  const std::vector<Control*>& controls() const { return controls_; }
  // The control named name (with index for an array member), or null.
  Control* find(const std::string& name, int index = -1) const;
  // Delivers a key typed while the window has the focus; answers the code the handlers left
  // (0: swallowed).
  int keyPress(int keyAscii);

 private:
  std::vector<Control*> controls_;
  Form* ownerForm_ = nullptr;
  bool modal_ = false;
  bool toolWindow_ = true;
  bool fixedSize_ = true;
  bool widenable_ = false;
  int leastClientWidth_ = 0;
  int leastClientHeight_ = 0;
  bool controlBox_ = true;
  bool maximized_ = false;
  bool keyPreview_ = false;
  int frameX_ = 60;
  int titleY_ = 270;
  int frameBottom_ = -1;
};

// A control array: members created on demand by index, each registered with the window.
template <class T>
class ControlArray {
 public:
  template <class... Args>
  T& add(Form* owner, const std::string& name, int index, Args&&... args) {
    if (index >= static_cast<int>(items_.size())) items_.resize(static_cast<size_t>(index) + 1);
    items_[static_cast<size_t>(index)] = std::make_unique<T>(owner, name, index, std::forward<Args>(args)...);
    return *items_[static_cast<size_t>(index)];
  }
  T& operator()(int i) { return *items_.at(static_cast<size_t>(i)); }
  const T& operator()(int i) const { return *items_.at(static_cast<size_t>(i)); }
  bool has(int i) const { return i >= 0 && i < static_cast<int>(items_.size()) && items_[static_cast<size_t>(i)]; }
  int size() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace quillon
