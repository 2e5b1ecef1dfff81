#include "ui/nozzle_bank_window.h"

#include "ui/fountain.h"

namespace quillon {

NozzleBankWindow::NozzleBankWindow(Fountain& f) : Window(f, "frmNasadki", "  Насадки", 3480, 2040, RGB(192, 192, 192)) {
}

}  // namespace quillon
