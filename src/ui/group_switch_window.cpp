#include "ui/group_switch_window.h"

#include "ui/fountain.h"

namespace quillon {

GroupSwitchWindow::GroupSwitchWindow(Fountain& f) : Window(f, "frmSwitchGroupe", "  Управление группами", 3480, 1650, RGB(192, 192, 192)) {
  hsbPeriodKadra.setRange(20, 2000);
  hsbPeriodKadra.setSmallChange(20);
  hsbPeriodKadra.setValue(40);
  Label42.setCaption("40 ");
  Label17.setCaption("99999");
}

}  // namespace quillon
