// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/model_state.h"
#include "ui/window.h"

namespace quillon {

// frmParStream, "  Струи": the live-jet drawing parameters of the current group. Its controls
// mirror the hidden ones of the group window, which write the group.
class JetsWindow : public Window {
 public:
  explicit JetsWindow(Fountain& f);

  // The group window shows value v in one of this window's sliders. A value beyond the
  // slider's range (a density above 500 from a file) moves the thumb to the end without
  // sending the clamped value back; the label shows v itself.
  void mirror(ScrollBar& bar, int v);
  // Selects filling k; for a k this window does not offer, no option stays selected.
  void selectZapoln(int k);
  // Every value label from the working copy of the current group.
  void showValues(const ModelState& m);

  Frame Frame1{this, "Frame1"};  // "Распушивание"
  Label lblKv1{this, "lblKv1"};
  ScrollBar hsbKv1{this, "hsbKv1"};
  Label Label55{this, "Label55"};
  Label lblKa1{this, "lblKa1"};
  ScrollBar hsbKa1{this, "hsbKa1"};
  Label Label52{this, "Label52"};
  Label lblKv2{this, "lblKv2"};
  ScrollBar hsbKv2{this, "hsbKv2"};
  Label Label56{this, "Label56"};
  Label lblKa2{this, "lblKa2"};
  ScrollBar hsbKa2{this, "hsbKa2"};
  Label Label59{this, "Label59"};

  Frame Frame2{this, "Frame2"};  // "Заполнение"
  Label lblDopPic{this, "lblDopPic"};
  ScrollBar hsbDopPic{this, "hsbDopPic"};
  Label Label45{this, "Label45"};
  ControlArray<OptionButton> optTypeZapoln;  // 0..2

 private:
  Label& labelOf(ScrollBar& bar);
  bool beyond_ = false;  // the thumb is being moved to a clamped value: do not send it back
};

}  // namespace quillon
