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

void Form::setFrame(int frameX, int titleY) {
  if (frameX == frameX_ && titleY == titleY_) return;
  int w = ScaleWidth(), h = ScaleHeight();
  frameX_ = frameX;
  titleY_ = titleY;
  setClientSize(w, h);
}

void Form::Show(Form* ownerForm, bool modal) {
  if (ownerForm) ownerForm_ = ownerForm;
  modal_ = modal;
  if (Visible()) {
    if (raised) raised();
    notify();
    return;
  }
  setVisible(true);
}

void Form::Hide() {
  modal_ = false;
  setVisible(false);
}

Control* Form::find(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->index() == index && c->name() == name) return c;
  return nullptr;
}

void Form::keyPress(int keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
}

}  // namespace quillon
