// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "link/com_link.h"
#include "ui/window.h"

namespace quillon {

// frmCom, "  Коммуникации": the serial link's mode, its port and what the port last did.
class ComWindow : public Window {
 public:
  explicit ComWindow(Fountain& f);

  Frame Frame1{this, "Frame1"};           // "Режим"
  ControlArray<OptionButton> Option1;     // (0) "Автономно", (1) "Соединение через COM:"
  ComboBox cboComPort{this, "cboComPort"};  // "1".."10", then the system's other serial ports
  Frame Frame2{this, "Frame2"};           // "Режим порта"
  ControlArray<OptionButton> Option2;     // (0) "Передача", (1) "Прием"
  Label Label2{this, "Label2"};           // "FlagCom:"
  Label Label1{this, "Label1"};           // FlagCom after every change
  Label Label51{this, "Label51"};
  Label Label5{this, "Label5"};    // bytes waiting in the port's input
  Label Label61{this, "Label61"};
  Label Label50{this, "Label50"};  // the port's last event
  Label Label60{this, "Label60"};
  Label Label23{this, "Label23"};  // the last text read
  // Whether the port is open, or why it is not: a failed open or a port that stopped working.
  Label lblPortState{this, "lblPortState"};

  ComTickPanel& tickPanel() { return *tickPanel_; }

 private:
  void standAlone();
  void connect();
  void showFlag();
  std::optional<ComTickPanel> tickPanel_;
};

}  // namespace quillon
