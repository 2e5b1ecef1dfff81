// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "ui/window.h"

namespace quillon {

// frmDmxMonitor, "  Монитор DMX": the 512 slots of one universe as they went out, coloured by
// the device that owns each, and the hardware test for commissioning. It redraws from its own
// timer, at most ten times a second, so the frame tick does nothing for it.
class DmxMonitorWindow : public Window {
 public:
  explicit DmxMonitorWindow(Fountain& f);

  static constexpr int kColumns = 32, kRows = 16, kCellW = 22, kCellH = 18;  // pixels

  Label lblUniverse{this, "lblUniverse"};  // "Вселенная:"
  TextBox txtUniverse{this, "txtUniverse"};
  PictureBox picSlots{this, "picSlots"};
  Label lblSlot{this, "lblSlot"};  // the slot clicked: its value, device and nozzle
  Timer Timer1{this, "Timer1"};
  Frame fraTest{this, "fraTest"};  // "Проверка оборудования"
  ControlArray<OptionButton> optTest;  // (0) "Выкл", (1) "Устройство", (2) "Группа", (3) "Все", (4) "По очереди"
  Label lblTarget{this, "lblTarget"};  // "Номер:"
  TextBox txtTarget{this, "txtTarget"};
  Label lblValue{this, "lblValue"};  // "Значение, %:"
  TextBox txtValue{this, "txtValue"};
  Label lblTest{this, "lblTest"};

  // The grid again from the slots last sent.
  void redraw();
  // What the slot (0..511) of the shown universe is: value, device row and nozzle.
  std::string describe(int slot) const;
  int universe() const { return universe_; }

 private:
  void build();
  void wire();
  // Draws the whole picture of the slots.
  void paint();
  void applyTest();
  int universe_ = 1;
};

}  // namespace quillon
