// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every window of the program: a Form that knows the Fountain it belongs to.
#include "controls/buttons.h"
#include "controls/form.h"
#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "controls/picture_box.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "controls/timer.h"

namespace quillon {

class Fountain;

class Window : public Form {
 public:
  Window(Fountain& f, std::string name, std::string caption, int clientW, int clientH, std::int32_t backColor)
      : Form(std::move(name)), f(f) {
    setCaption(caption);
    setClientSize(clientW, clientH);
    setBackColor(backColor);
  }

 protected:
  Fountain& f;
};

// Places a control in twips inside its window.
template <class C>
C& place(C& c, int left, int top, int width, int height) {
  c.Move(left, top, width, height);
  return c;
}

}  // namespace quillon
