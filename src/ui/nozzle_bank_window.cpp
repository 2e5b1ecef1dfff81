#include "ui/nozzle_bank_window.h"

#include "model/nozzle_bank.h"
#include "ui/fountain.h"
#include "ui/group_operations.h"

namespace quillon {

NozzleBankWindow::NozzleBankWindow(Fountain& f)
    : Window(f, "frmNasadki", "  Тип насадок в группе (банк насадок)", 3480, 2040, RGB(192, 192, 255)) {
  place(cboTypeNasadki, 60, 60, 2280, 1920).setItems(NozzleTypeNames());
  place(Label18, 2400, 120, 1020, 225).setCaption("Расход воды");
  Label18.setFontBold(true);
  place(Label1, 2400, 480, 1020, 225).setCaption("по группе:");
  place(Label16, 2400, 720, 1020, 225);
  place(Label15, 2400, 960, 1020, 225).setCaption("[L/min]");
  // The fountain's total is computed with the group's flow but not shown.
  place(Label2, 2400, 1320, 1020, 225).setCaption("по фонтану:");
  place(Label17, 2400, 1560, 1020, 225);
  Label2.setVisible(false);
  Label17.setVisible(false);

  cboTypeNasadki.Click = [this] { TypeNasadkiClick(this->f); };
}

}  // namespace quillon
