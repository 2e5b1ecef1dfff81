#include "ui/program_editor_window.h"

#include "show/program_ops.h"
#include "show/timeline.h"
#include "ui/fountain.h"

namespace quillon {

ProgramEditorWindow::ProgramEditorWindow(Fountain& f) : Window(f, "frmParam", "  Программа фонтана", 11475, 8445, RGB(201, 193, 160)) {
  Label38.setCaption("?");
  sound.redrawTimeline = [&f] { BigIndicator(f.ms); };
  sound.writeEditor = [&f] {
    VarProgFount(f.ms, f.period());
    BigIndicator(f.ms);
  };
}

}  // namespace quillon

namespace quillon {

// Pending: the scene editor's controls arrive with the editor.
void InterfaceScen(Fountain&) {}

}  // namespace quillon
