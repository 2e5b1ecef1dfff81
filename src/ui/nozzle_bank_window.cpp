// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nozzle_bank_window.h"

#include "model/nozzle_bank.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"

namespace quillon {

// Builds the window in which a group's nozzle type is picked and its water flow is shown. The
// constructor places the controls and fills the list, and a click goes on to TypeNasadkiClick.
// Label16 and Label17 get no caption here because the frame tick writes them through tickPanel.
NozzleBankWindow::NozzleBankWindow(Fountain& f)
    : Window(f, "frmNasadki", "  Тип насадок в группе (банк насадок)", 3480, 2040, RGB(192, 192, 255)) {
  place(cboTypeNasadki, 60, 60, 3360, 1380).setItems(NozzleTypeNames());
  place(Label18, 60, 1500, 1500, 225).setCaption("Расход воды");
  Label18.setFontBold(true);
  place(Label1, 60, 1770, 1020, 225).setCaption("по группе:");
  place(Label16, 1140, 1770, 1200, 225);
  place(Label15, 2400, 1770, 1020, 225).setCaption("[L/min]");
  // The fountain's total is computed with the group's flow but not shown.
  place(Label2, 1620, 1500, 900, 225).setCaption("по фонтану:");
  place(Label17, 2580, 1500, 840, 225);
  Label2.setVisible(false);
  Label17.setVisible(false);

  // The parameter f hides the member of the same name, so this->f makes the handler use the
  // member, which outlasts the constructor call.
  cboTypeNasadki.Click = [this] { TypeNasadkiClick(this->f); };
}

}  // namespace quillon
