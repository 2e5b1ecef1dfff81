// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pool_window.h"

#include "scenery/pool.h"
#include "ui/fountain.h"
#include "ui/number_text.h"
#include "ui/view_panel_window.h"

namespace quillon {

namespace {
// Builds the pool panel and ties its controls to the pool part of the model. The constructor first
// places the controls and gives them start values, then attaches the handlers, so the start values
// do not reach the model through them. After that a slider movement writes its raw integer into
// m.pool and refreshes the number beside it, with lengths held in hundredths of a metre. The
// height of the mirror is also checked against the camera, and its handler is the one slider
// handler here that calls the view window.
constexpr int kRowH = 225;
}

PoolWindow::PoolWindow(Fountain& f) : Window(f, "frmPosition", "  Чаша ", 1755, 3180, RGB(192, 192, 192)) {
  setKeyPreview(true);
  build();
  wire();
}

void PoolWindow::build() {
  place(cboTypeBassein, 60, 30, 1635, 300);
  for (const PoolPreset& p : kPoolPresets) cboTypeBassein.AddItem(p.text);

  // A row is two lines of kRowH, with caption and value above the bar: top 600 puts the bar at 825
  // and ends the row at 1050, where the next one starts.
  auto row = [this](Frame& panel, Label& caption, const char* text, Label& value, ScrollBar& bar, int top) {
    place(caption, 120, top, 900, kRowH).setCaption(text);
    place(value, 1020, top, 615, kRowH);
    place(bar, 120, top + kRowH, 1515, kRowH);
    for (Control* c : {static_cast<Control*>(&caption), static_cast<Control*>(&value), static_cast<Control*>(&bar)})
      c->setContainer(&panel);
  };
  place(Frame4, 60, 360, 1635, 1020).setCaption("Параметры");
  row(Frame4, Label7, "Размер,м:", Label4, hsbRadBas, 600);
  row(Frame4, Label9, "Поворот,%", Label6, hsbRotBas, 1050);
  row(Frame4, Label8, "N сторон:", Label5, hsbNuglov, 1050);
  // These share top 1050 with the rotation row and would cover it if shown.
  for (Control* c : {static_cast<Control*>(&Label8), static_cast<Control*>(&Label5), static_cast<Control*>(&hsbNuglov)})
    c->setVisible(false);
  hsbRadBas.setRange(50, 2500);
  hsbRadBas.setLargeChange(50);
  hsbRadBas.setValue(100);
  hsbRotBas.setRange(-100, 100);
  hsbRotBas.setLargeChange(10);
  hsbRotBas.setValue(75);
  hsbNuglov.setRange(3, 80);
  hsbNuglov.setValue(5);

  place(Frame3, 60, 1440, 1635, 1710).setCaption("Позиция зеркала");
  row(Frame3, Label1, "X,м:", lblXscrNum, hsbXscr, 1680);
  row(Frame3, Label2, "Y,м:", lblYscrNum, hsbYscr, 2160);
  row(Frame3, Label3, "Z,м:", lblZscrNum, hsbZscr, 2640);
  hsbXscr.setRange(-5000, 5000);
  hsbXscr.setLargeChange(100);
  hsbYscr.setRange(-10000, 10000);
  hsbYscr.setLargeChange(100);
  hsbYscr.setValue(300);
  hsbZscr.setRange(0, 1000);
  hsbZscr.setLargeChange(100);
  hsbZscr.setValue(300);

  // The value labels agree with the sliders' start values until the model writes them.
  Label4.setCaption("2");
  Label6.setCaption("75");
  Label5.setCaption("5");
  lblXscrNum.setCaption("0");
  lblYscrNum.setCaption("3");
  lblZscrNum.setCaption("3");
}

void PoolWindow::wire() {
  ModelState& m = f.ms;
  // The list index goes straight to the preset call, so the items must stay in the order of
  // kPoolPresets.
  cboTypeBassein.Click = [this, &m] { ApplyPoolPreset(m, cboTypeBassein.ListIndex()); };
  hsbRadBas.Change = [this, &m] {
    // The slider holds the radius and the label shows the diameter: 100 is stored as 100 and shown
    // as 2.
    m.pool.RadBas = hsbRadBas.Value();
    Label4.setCaption(PanelNumber(2.0 * hsbRadBas.Value() / 100));
  };
  hsbRotBas.Change = [this, &m] {
    m.pool.rotBas = hsbRotBas.Value();
    Label6.setCaption(PanelNumber(hsbRotBas.Value()));
  };
  hsbNuglov.Change = [this, &m] {
    m.pool.Nuglov = hsbNuglov.Value();
    Label5.setCaption(PanelNumber(hsbNuglov.Value()));
  };
  hsbXscr.Change = [this, &m] {
    m.pool.SmXscr = hsbXscr.Value();
    lblXscrNum.setCaption(PanelNumber(hsbXscr.Value() / 100.0));
  };
  hsbYscr.Change = [this, &m] {
    m.pool.SmYscr = hsbYscr.Value();
    lblYscrNum.setCaption(PanelNumber(hsbYscr.Value() / 100.0));
  };
  hsbZscr.Change = [this, &m] {
    // The water mirror may not rise above the camera; the change the snapping raises does the
    // rest (a camera below the slider's range leaves the value where the slider can hold it).
    if (hsbZscr.Value() > m.camera.KameraH) {
      hsbZscr.setValue(static_cast<int>(m.camera.KameraH));
      // With the camera at 250 and the slider at 400 the two agree after snapping and this call
      // carries on with 250. If they still differ, it leaves before touching SmZscr, the label or
      // the view.
      if (hsbZscr.Value() != m.camera.KameraH) return;
    }
    m.pool.SmZscr = hsbZscr.Value();
    lblZscrNum.setCaption(PanelNumber(hsbZscr.Value() / 100.0));
    f.frmView.alpha();
  };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

}  // namespace quillon
