// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/com_window.h"

#include "ui/fountain.h"

namespace quillon {

// Builds the serial link window and switches between working alone and working through a port. The
// first option pair calls standAlone or connect; the second chooses sending or receiving and
// counts only while a port is open. The result is kept in f.ms.link.FlagCom as 0 alone, 1 sending
// or 2 receiving, and showFlag has to follow each change of it. The initial buttons are set before
// the Click handlers are attached, so building the window neither opens nor closes a port.
ComWindow::ComWindow(Fountain& f) : Window(f, "frmCom", "  Коммуникации", 4800, 3300, RGB(192, 192, 192)) {
  place(Frame1, 120, 60, 2520, 1380).setCaption("Режим");
  for (int k = 0; k < 2; ++k) {
    OptionButton& b = Option1.add(this, "Option1", k);
    place(b, 240, 300 + k * 360, 2280, 285).setCaption(k == 0 ? "Автономно" : "Соединение через COM:");
    b.setContainer(&Frame1);
  }
  place(cboComPort, 600, 1005, 1200, 315);
  std::vector<std::string> ports;
  for (int k = 1; k <= 10; ++k) ports.push_back(std::to_string(k));
  if (f.sv.serial)
    for (const std::string& p : f.sv.serial->extraPorts()) ports.push_back(p);
  cboComPort.setItems(ports);
  // Items count from 0, so index 2 selects port "3".
  cboComPort.setListIndex(2);
  place(Frame2, 2760, 60, 1920, 1380).setCaption("Режим порта");
  for (int k = 0; k < 2; ++k) {
    OptionButton& b = Option2.add(this, "Option2", k);
    place(b, 2880, 300 + k * 360, 1680, 285).setCaption(k == 0 ? "Передача" : "Прием");
    b.setContainer(&Frame2);
    b.setEnabled(false);
  }
  place(Label2, 2880, 1080, 900, 255).setCaption("FlagCom:");
  place(Label1, 3840, 1080, 600, 255).setCaption("0");
  place(Label51, 120, 1620, 3480, 255).setCaption("Число не прочитанных байт в буфере In:");
  place(Label5, 3660, 1620, 1020, 255);
  place(Label61, 120, 1980, 3480, 255).setCaption("Событие:");
  place(Label50, 3660, 1980, 1020, 255);
  place(Label60, 120, 2340, 1500, 255).setCaption("Принятое слово:");
  place(Label23, 1680, 2340, 3000, 255);
  place(lblPortState, 120, 2760, 4560, 375);
  Option1(0).setValue(true);
  Option2(0).setValue(true);
  // Built here and not in the initializer list because Option1(0) exists only after the loop above
  // has added it.
  tickPanel_.emplace(ComTickPanel{Label5, Label50, Label23, Option1(0), lblPortState});

  Option1(0).Click = [this] { standAlone(); };
  Option1(1).Click = [this] { connect(); };
  for (int k = 0; k < 2; ++k)
    Option2(k).Click = [this, k] {
      // Button 0 gives 1 and button 1 gives 2; 0 is left to mean working alone.
      this->f.ms.link.FlagCom = static_cast<Integer>(k + 1);
      showFlag();
    };
  setKeyPreview(true);
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

void ComWindow::showFlag() { Label1.setCaption(std::to_string(f.ms.link.FlagCom)); }

void ComWindow::standAlone() {
  f.ms.link.FlagCom = 0;
  if (f.sv.serial) f.sv.serial->close();
  cboComPort.setEnabled(true);
  Option2(0).setEnabled(false);
  Option2(1).setEnabled(false);
  showFlag();
}

void ComWindow::connect() {
  const std::string port = cboComPort.Text();
  // The reason shown when there is no serial service at all, as open() is then not called and
  // cannot supply one.
  std::string error = "нет последовательного порта";
  if (!f.sv.serial || !f.sv.serial->open(port, error)) {
    lblPortState.setCaption("COM " + port + ": " + error);
    // A failed open returns the choice to working alone and leaves before the port list is locked.
    Option1(0).setValue(true);
    return;
  }
  lblPortState.setCaption("COM " + port + " открыт");
  // The port cannot be changed while it is open; standAlone unlocks the list again.
  cboComPort.setEnabled(false);
  Option2(0).setEnabled(true);
  Option2(1).setEnabled(true);
  f.ms.link.FlagCom = Option2(0).Value() ? 1 : 2;
  showFlag();
}

}  // namespace quillon
