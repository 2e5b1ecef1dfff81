// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_window.h"

#include "show/program_ops.h"
#include "ui/fountain.h"

namespace quillon {

namespace {
// Lays out the small show window and carries out start, stop and scene change for it. The option
// buttons and the scene slider lead to handlers that change the playback state in the shared
// model, and the labels are then filled from that model. Stop and scene change rewind the scene,
// compute the base position and then the frame position, and show the result last.
constexpr Long kLightGreen = RGB(128, 255, 128), kLightRed = RGB(255, 128, 128), kCyan = RGB(0, 255, 255);
}  // namespace

ProgramWindow::ProgramWindow(Fountain& f)
    : Window(f, "frmProgram", "  Динамич. Фонтан", 1755, 2025, RGB(192, 192, 192)) {
  place(optPuskProgr, 60, 60, 795, 360).setCaption("Пуск");
  optPuskProgr.setGraphical(true);
  optPuskProgr.setBackColor(kLightGreen);
  place(optStopProgr, 900, 60, 795, 360).setCaption("Стоп");
  optStopProgr.setGraphical(true);
  optStopProgr.setBackColor(kLightRed);
  // No Click handler is attached yet, so choosing "Стоп" here cannot run StopProgr during
  // construction.
  optStopProgr.setValue(true);
  place(chkPetlyaProgr, 60, 465, 1635, 300).setCaption("ЦиклПрогр");
  chkPetlyaProgr.setGraphical(true);
  chkPetlyaProgr.setBackColor(kCyan);
  chkPetlyaProgr.setValue(1);
  place(chkPetlyaScena, 60, 810, 1635, 300).setCaption("ЦиклСцены");
  chkPetlyaScena.setGraphical(true);
  chkPetlyaScena.setBackColor(kLightRed);
  place(Label7, 60, 1185, 660, 225).setCaption("Сцена:");
  place(lblCtScen, 750, 1155, 600, 270).setCaption("0");
  lblCtScen.setFontBold(true);
  lblCtScen.setFontSize(10);
  place(hsbCtScen, 60, 1440, 1635, 225);
  hsbCtScen.setRange(0, 99);
  place(picIndicator, 60, 1710, 1635, 120);
  picIndicator.setBackColor(RGB(0, 0, 255));
  // Control sizes are in twips, the surface in pixels, 15 twips to one: 109 by 8 pixels.
  picIndicator.resizeSurface(1635 / 15, 120 / 15);
  picIndicator.surface().pixels.assign(picIndicator.surface().pixels.size(), static_cast<std::uint32_t>(RGB(0, 0, 255)));
  Line1.setBackColor(RGB(255, 255, 0));
  Line1.setBorderColor(RGB(255, 255, 0));
  Line1.setFilled(true);
  Line1.place(0, 2, 0, 4);
  place(Label47, 60, 1845, 1635, 180).setCaption("1:1:1:1");
  Label47.setAlignment(Align::Center);
  // The beat and pass labels are not shown; the beat label's flash and its double click (the
  // way to the program editor) remain.
  place(Label28, 60, 2100, 600, 225).setCaption("Доля:");
  place(Label29, 660, 2100, 450, 225).setCaption("0");
  place(Label30, 60, 2340, 600, 225).setCaption("Повтор:");
  place(lblRepeat, 660, 2340, 450, 225).setCaption("0");
  Label29.setBackColor(kBeatQuiet);
  for (Label* l : {&Label28, &Label29, &Label30, &lblRepeat}) l->setVisible(false);

  optPuskProgr.Click = [this] { PuskProgr(this->f); };
  optStopProgr.Click = [this] {
    StopProgr(this->f);
    this->f.frmMDI.mnuAnimation.setChecked(false);
  };
  hsbCtScen.Change = [this] {
    lblCtScen.setCaption(std::to_string(hsbCtScen.Value()));
    // The model gets the scene before the editor's slider moves, so whatever that slider triggers
    // already reads the new number.
    this->f.ms.playback.CtScen = hsbCtScen.Value();
    this->f.frmParam.hsbCtScen.setValue(this->f.ms.playback.CtScen);
  };
  Label29.DblClick = [this] { this->f.frmParam.Show(&this->f.frmMDI); };

  setKeyPreview(true);
  // 27 is Escape. The window has no control box, so this key is its way out, and hiding keeps its
  // state.
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
  setControlBox(false);
}

void InterfacePosition(Fountain& f) {
  f.frmParam.ensureLoaded();
  InterfacePosition(f.ms, f.frmParam.positionPanel);
}

void PuskProgr(Fountain& f) {
  f.ms.playback.Pusk = True;
  f.frmProgram.Label29.setBackColor(kBeatFlash);
  // The animation export counts from 0 at each start, although the show itself goes on from its
  // present position.
  f.ms.exports.CtKadrAnim = 0;
}

void StopProgr(Fountain& f) {
  ModelState& m = f.ms;
  ProgramWindow& w = f.frmProgram;
  m.playback.Pusk = False;
  // Moving the slider runs its Change handler, which sets CtScen to 0 in the model, so the rewind
  // below works on scene 0.
  w.hsbCtScen.setValue(0);
  RewindScene(m);
  BasePosition(m, f.period());
  KadrPosition(m);
  InterfacePosition(f);
  w.lblRepeat.setCaption(std::to_string(m.playback.CtRepeat));
  w.Label29.setCaption(std::to_string(m.playback.CtLength));
}

// Takes no scene number: the caller sets CtScen in the model first. VarProgFount comes before the
// rewind and the position steps so that they work with the new scene's parameters.
void CtScenChange(Fountain& f) {
  ModelState& m = f.ms;
  ProgramWindow& w = f.frmProgram;
  VarProgFount(m, f.period());
  RewindScene(m);
  w.lblRepeat.setCaption(std::to_string(m.playback.CtRepeat));
  w.Label29.setCaption(std::to_string(m.playback.CtLength));
  BasePosition(m, f.period());
  KadrPosition(m);
  InterfacePosition(f);
}

}  // namespace quillon
