#include "controls/static_controls.h"

namespace quillon {

void TextBox::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  notify();
  raise(Change);
}

void Shape::setBorderColor(std::int32_t c) {
  if (c == border_) return;
  border_ = c;
  notify();
}

void Shape::setFilled(bool f) {
  if (f == filled_) return;
  filled_ = f;
  notify();
}

}  // namespace quillon
