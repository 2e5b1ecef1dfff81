// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/form.h"

namespace quillon {

Form::Form(std::string name) : Control(nullptr, ControlKind::Form, std::move(name)) {
  setVisible(false);
}

void Form::Move(int left, int top, int width, int height) {
  bool resized = width != Width() || height != Height();
  Control::Move(left, top, width, height);
  if (resized && Resize) Resize();
}

void Form::setWidenable(bool on) {
  if (on == widenable_) return;
  widenable_ = on;
  if (on) {
    leastClientWidth_ = ScaleWidth();
    leastClientHeight_ = ScaleHeight();
  } else {
    setClientSize(leastClientWidth_, leastClientHeight_);
  }
  // The front end's size limits change with it, even where the size does not.
  notify(Change::Geometry);
}

void Form::setFrame(int frameX, int titleY, int bottom) {
  if (bottom < 0 || bottom == frameX) bottom = -1;
  if (frameX == frameX_ && titleY == titleY_ && bottom == frameBottom_) return;
  int w = ScaleWidth(), h = ScaleHeight();
  frameX_ = frameX;
  titleY_ = titleY;
  frameBottom_ = bottom;
  setClientSize(w, h);
}

void Form::setMaximized(bool m) {
  if (m == maximized_) return;
  maximized_ = m;
  notify(Change::Geometry);
}

void Form::Show(Form* ownerForm, bool modal) {
  Change what = Change::None;
  if (ownerForm && ownerForm != ownerForm_) {
    ownerForm_ = ownerForm;
    what |= Change::Owner;
  }
  if (modal != modal_) {
    modal_ = modal;
    what |= Change::Visibility;
  }
  if (Visible()) {
    if (what != Change::None) notify(what);
    if (raised) raised();
    return;
  }
  // The owner is reported first so that a front end shows the window over the right one.
  if (what != Change::None) notify(what);
  setVisible(true);
}

void Form::Hide() {
  // Hiding ends a modal state; the hidden window's modality matters to nobody until it shows.
  modal_ = false;
  setVisible(false);
}

Control* Form::find(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->index() == index && c->name() == name) return c;
  return nullptr;
}

int Form::keyPress(int keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
  return keyAscii;
}

}  // namespace quillon
