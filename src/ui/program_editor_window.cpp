#include "ui/program_editor_window.h"

#include "show/program_ops.h"
#include "show/timeline.h"
#include "ui/fountain.h"

namespace quillon {

namespace {
constexpr int kRow = 255;
}  // namespace

ProgramEditorWindow::ProgramEditorWindow(Fountain& f)
    : Window(f, "frmParam", "  Программа фонтана", 11475, 8445, RGB(201, 193, 160)),
      sound(*this, f,
            SoundTrackControlRefs{optSinhronization, Label66, Label76, Label78, HScroll1, lblNumKadr, txtTemp,
                                  Command3, Command4, Check1}) {
  optSinhronization.add(this, "optSinhronization", 0);
  optSinhronization.add(this, "optSinhronization", 1);
  layout();
  sound.connect();
  sound.redrawTimeline = [&f] { BigIndicator(f.ms); };
  sound.writeEditor = [&f] {
    VarProgFount(f.ms, f.period());
    BigIndicator(f.ms);
  };
}

void ProgramEditorWindow::layout() {
  place(txtTemp, 60, 60, 750, 300).setText("500");
  place(Command3, 870, 60, 660, 300).setCaption("Доли");
  place(Command4, 1590, 60, 1440, 300).setCaption("Изменить темп");
  place(Check1, 3120, 60, 1350, 300).setCaption("Метроном");
  place(Label38, 5040, 2550, 600, kRow).setCaption("?");
  place(capAudio, 60, 2850, 1560, kRow).setCaption("Длина аудио");
  place(capAudioSec, 1650, 2850, 660, kRow).setCaption("сек:");
  place(Label76, 2340, 2850, 750, kRow).setCaption("0");
  place(capAudioFrames, 3150, 2850, 660, kRow).setCaption("кадров:");
  place(Label78, 3840, 2850, 750, kRow).setCaption("0");
  place(Sinhronization, 60, 3150, 2700, 600).setCaption("Sinhronization");
  for (int k = 0; k < 2; ++k) {
    OptionButton& o = optSinhronization(k);
    place(o, 150 + 1290 * k, 3390, 1200, 270).setCaption("Option7");
    o.setContainer(&Sinhronization);
  }
  optSinhronization(0).setValue(true);
  place(capNowSec, 2820, 5460, 450, kRow).setCaption("Сек:");
  place(Label66, 3300, 5460, 1050, kRow).setCaption("Нет файла");
  Label66.setFontBold(true);
  place(lblNumKadr, 4500, 5460, 900, kRow).setCaption("0");
  place(HScroll1, 60, 6990, 11355, 255).setRange(0, 4999);
  HScroll1.setEnabled(false);
  for (Control* c : controls())
    if (c->kind() == ControlKind::Label) c->setBackColor(BackColor());
}

}  // namespace quillon

namespace quillon {

// Pending: the scene editor's controls arrive with the editor.
void InterfaceScen(Fountain&) {}

}  // namespace quillon
