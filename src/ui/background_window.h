// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/window.h"

namespace quillon {

// frmFon: the background panel. One list: the background picture or the horizon.
class BackgroundWindow : public Window {
 public:
  explicit BackgroundWindow(Fountain& f);
  ComboBox cboFon{this, "cboFon"};
};

class Fountain;

// Background picture: load through an open dialog / remove.
void LoadPicture(Fountain& f);
void DeletePicture(Fountain& f);

}  // namespace quillon
