// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_panel_window.h"

#include <cmath>
#include <cstdio>

#include "render/camera.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"
#include "ui/number_text.h"

namespace quillon {

namespace {
// Lays out the camera panel and ties its sliders to the camera in ModelState. A slider's reaction
// writes the model first, then its label, and then asks for SetInterfaceProject, directly or
// through alpha(). That refresh sets the same sliders from the model, so the model must already
// hold the new value, or the slider would be moved back. Distance and height go through alpha(),
// which aims the camera anew while Check2 is checked.
constexpr int kRowH = 225;

void inside(Frame& panel, std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->setContainer(&panel);
}
}  // namespace

ViewPanelWindow::ViewPanelWindow(Fountain& f) : Window(f, "frmView", "  3D Вид ", 1755, 3900, RGB(192, 192, 192)) {
  setControlBox(false);
  setKeyPreview(true);
  build();
  wire();
}

void ViewPanelWindow::build() {
  place(Frame2, 60, 0, 1635, 2760).setCaption("Камера");
  auto row = [this](Label& caption, const char* text, Label& value, ScrollBar& bar, int top) {
    place(caption, 120, top, 780, kRowH).setCaption(text);
    place(value, 900, top, 735, kRowH);
    place(bar, 120, top + 240, 1515, kRowH);
    inside(Frame2, {&caption, &value, &bar});
  };
  row(Label10, "Y,м:", Label13, hsbKameraY, 240);
  row(Label11, "H,м:", Label14, hsbKameraH, 780);
  row(Label18, "Наклон:", Label17, hsb3D, 1320);
  row(Label15, "Увелич:", Label16, hsbSize, 1860);
  // The distance is held negated, in centimetres: the far end, -20000, is 200 m, and the label
  // turns the sign back.
  hsbKameraY.setRange(0, -20000);
  hsbKameraY.setLargeChange(100);
  hsbKameraH.setRange(0, 20000);
  hsbKameraH.setLargeChange(100);
  hsb3D.setRange(0, 90);
  // Hundredths: 100 is shown as 1 and 30000 as 300.
  hsbSize.setRange(100, 30000);
  hsbSize.setLargeChange(100);
  place(Check2, 120, 2400, 255, kRowH);
  place(Label1, 420, 2400, 1215, kRowH).setCaption("Направить в центр ");
  inside(Frame2, {&Check2, &Label1});

  place(chkRotation, 180, 2820, 255, kRowH);
  place(Label4, 480, 2820, 900, kRowH).setCaption("Движение");
  place(Command1, 1440, 2820, 255, kRowH);

  place(Frame5, 60, 3120, 1635, 750).setCaption("Позиция в окне");
  auto shift = [this](Label& caption, const char* text, Label& value, ScrollBar& bar, int top) {
    place(caption, 120, top, 420, kRowH).setCaption(text);
    place(value, 540, top, 360, kRowH);
    place(bar, 900, top, 735, kRowH);
    inside(Frame5, {&caption, &value, &bar});
    bar.setRange(-50, 50);
    bar.setLargeChange(10);
  };
  shift(Label6, "X,%:", Label2, hsbPosX, 3360);
  shift(Label7, "Y,%:", Label3, hsbPosY, 3600);

  // The value labels agree with the sliders' own start values until the model writes them.
  for (Label* l : {&Label13, &Label14, &Label17, &Label2, &Label3}) l->setCaption("0");
  Label16.setCaption("1");
}

void ViewPanelWindow::wire() {
  // m refers to the program's own state and not to a local object, so the handlers may capture it
  // by reference and use it after wire() returns.
  ModelState& m = f.ms;
  auto cameraY = [this, &m] {
    m.camera.KameraY = hsbKameraY.Value();
    Label13.setCaption(PanelNumber2(-hsbKameraY.Value() / 100.0));
    alpha();
  };
  // Change and Scroll share one reaction, so the distance also follows while the slider is being
  // dragged.
  hsbKameraY.Change = cameraY;
  hsbKameraY.Scroll = cameraY;
  hsbKameraH.Change = [this, &m] {
    // The camera may not go below the water mirror: the slider snaps back, and the change that
    // snapping raises does the rest.
    if (hsbKameraH.Value() < m.pool.SmZscr) {
      hsbKameraH.setValue(static_cast<int>(m.pool.SmZscr));
      // With the mirror at 150, a slider moved to 100 is set to 150 and the code goes on with that
      // value. If the slider did not take the mirror's height, the model keeps its old KameraH.
      if (hsbKameraH.Value() != static_cast<int>(m.pool.SmZscr)) return;
    }
    m.camera.KameraH = hsbKameraH.Value();
    Label14.setCaption(PanelNumber(hsbKameraH.Value() / 100.0));
    alpha();
  };
  hsb3D.Change = [this, &m] {
    m.camera.threeD = hsb3D.Value();
    Label17.setCaption(PanelNumber(hsb3D.Value()));
    SetInterfaceProject(f);
  };
  hsbSize.Change = [this, &m] {
    m.camera.size = hsbSize.Value();
    Label16.setCaption(PanelNumber(hsbSize.Value() / 100.0));
    SetInterfaceProject(f);
  };
  Check2.Click = [this] { alpha(); };
  chkRotation.Click = [this, &m] {
    if (chkRotation.Value() == 1) {
      PosKameraInMatrix(m);
    } else {
      SetPosKamera(f);
      m.playback.SmRotKam = 0;
      m.camera.CosUgolRot = 1;
      m.camera.SinUgolRot = 0;
    }
  };
  Command1.Click = [this, &m] {
    // Cosine 1 and sine 0 mean no rotation; they are set first, so that the refresh at the end of
    // SetPosKamera() already works without it.
    m.camera.CosUgolRot = 1;
    m.camera.SinUgolRot = 0;
    SetPosKamera(f);
  };
  hsbPosX.Change = [this, &m] {
    m.camera.PosX = hsbPosX.Value();
    Label2.setCaption(PanelNumber(hsbPosX.Value()));
    SetInterfaceProject(f);
  };
  hsbPosY.Change = [this, &m] {
    m.camera.PosY = hsbPosY.Value();
    Label3.setCaption(PanelNumber(hsbPosY.Value()));
    SetInterfaceProject(f);
  };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

void ViewPanelWindow::alpha() {
  ModelState& m = f.ms;
  // An unchecked box has to clear KameraInCentr before the refresh, because SetInterfaceView()
  // sets Check2 from that flag and would check it again.
  if (Check2.Value() == 1)
    AimAtCentre(m);
  else
    m.camera.KameraInCentr = 0;
  SetInterfaceProject(f);
}

void SetPosKamera(Fountain& f) {
  // The model gets the kept camera first; the refresh then brings the sliders into line with it.
  GetPosKamera(f.ms);
  SetInterfaceProject(f);
}

}  // namespace quillon
