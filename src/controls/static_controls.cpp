// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/static_controls.h"

namespace quillon {

// The early return also stops a Change handler that sets the same text again from recursing.
void TextBox::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  notify(quillon::Change::Value);
  raise(Change);
}

void Shape::setBorderColor(std::int32_t c) {
  if (c == border_) return;
  border_ = c;
  notify(Change::Colour);
}

// Reported as Colour, like a new border colour.
void Shape::setFilled(bool f) {
  if (f == filled_) return;
  filled_ = f;
  notify(Change::Colour);
}

}  // namespace quillon
