#include "ui/fountain.h"


namespace quillon {

Fountain::Fountain(Services services) : sv(services) {
  forms_ = {&frmMDI,   &frmAbout,   &frm1,       &frmSwitchGroupe, &frmParStream,
            &frmNasadki, &frmView,  &frmPosition, &frmFon,         &frmGraph,
            &frmDiagram, &frmProgram, &frmParam,  &frmProgrKam,    &frmCom,
            &frmDmx};
  Timer4.setInterval(500);
  Timer4.TimerEvent = [this] {
    frmView.Check2.setValue(1);
    Timer4.setEnabled(false);
    if (!frameClockRunning) {
      frameClockRunning = true;
      if (onFrameClockStart) onFrameClockStart();
    }
  };
}

Form* Fountain::form(const std::string& name) const {
  for (Form* fm : forms_)
    if (fm->name() == name) return fm;
  return nullptr;
}

void Fountain::load() { frmMDI.load(); }

void Fountain::end() {
  if (ended_) return;
  ended_ = true;
  for (Form* fm : forms_) fm->Hide();
  if (onEnd) onEnd();
}

}  // namespace quillon
