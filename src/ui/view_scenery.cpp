// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_scenery.h"

#include "engine/frame_tick.h"
#include "render/camera.h"
#include "render/raster.h"
#include "scenery/background.h"
#include "scenery/pool.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/group_interface.h"
#include "ui/number_text.h"
#include "ui/view_panel_window.h"

namespace quillon {

namespace {
// Carries the state of the menu and of ModelState into the projection, the picture and the panels.
// PanelValue() narrows a Long to the int that a slider takes. Projecting can leave pictureHidden
// set, so ShowProjectionVerdict() has to come after the drawing or the projected point.
// SetInterfaceView() sets sliders whose reactions write back into the model, which is why the
// order of its steps matters.
int PanelValue(Long v) { return static_cast<int>(Clamp<Long>(v, -2147483647, 2147483647)); }
}  // namespace

void SyncViewMode(Fountain& f) { f.ms.cam.perspective = f.frmMDI.mnuVievPersp.Checked(); }

void ShowProjectionVerdict(Fountain& f) {
  // This step only hides the picture; showing it again is left to the frame preparation.
  if (f.ms.cam.pictureHidden) f.frmGraph.pic1.setVisible(false);
}

void PrepareFrame(Fountain& f) { PrepareFrame(f.ms, ReadDisplaySwitches(f), f.frmGraph.tickPanel, f.sv.messages); }

void DrawScenery(Fountain& f) {
  DrawScenery(f.ms, ReadDisplaySwitches(f), f.frmGraph.pic1.surface());
  ShowProjectionVerdict(f);
}

void SetInterfaceView(Fountain& f) {
  ModelState& m = f.ms;
  SyncViewMode(f);
  // The camera panel; every slider set here that changes runs its own reaction.
  ViewPanelWindow& v = f.frmView;
  v.Check2.setValue(m.camera.KameraInCentr == 1 ? 1 : 0);
  ChooseElevation(m);
  if (m.camera.KameraInCentr == 1) {
    // While the camera is aimed at the centre, the angle comes from the aiming, so the slider is
    // locked and the label shows alphaH instead.
    v.hsb3D.setEnabled(false);
    v.Label17.setCaption(PanelNumber2(m.camera.alphaH));
  } else {
    v.hsb3D.setEnabled(true);
    v.Label17.setCaption(PanelNumber(m.cam.Naklon));
  }
  v.hsb3D.setValue(PanelValue(m.camera.threeD));
  DeriveCamera(m);
  v.hsbKameraY.setValue(PanelValue(m.camera.KameraY));
  v.hsbKameraH.setValue(PanelValue(m.camera.KameraH));
  v.hsbSize.setValue(PanelValue(m.camera.size));
  v.hsbPosX.setValue(PanelValue(m.camera.PosX));
  v.hsbPosY.setValue(PanelValue(m.camera.PosY));
  // Derived a second time, because the reactions of the sliders may have changed the camera, for
  // example by lifting its height to the water mirror.
  DeriveCamera(m);

  // The pool panel; the type comes last, so that its presets are what stays.
  PoolWindow& p = f.frmPosition;
  p.hsbXscr.setValue(PanelValue(m.pool.SmXscr));
  p.hsbYscr.setValue(PanelValue(m.pool.SmYscr));
  p.hsbZscr.setValue(PanelValue(m.pool.SmZscr));
  p.hsbRadBas.setValue(PanelValue(m.pool.RadBas));
  p.hsbRotBas.setValue(PanelValue(m.pool.rotBas));
  p.hsbNuglov.setValue(PanelValue(m.pool.Nuglov));
  // A type outside the list leaves the present selection alone.
  if (m.pool.TypeBassein >= 0 && m.pool.TypeBassein < kPoolTypes) p.cboTypeBassein.setListIndex(static_cast<int>(m.pool.TypeBassein));

  // The background panel shows the background mode.
  if (m.pool.Fon == 0 || m.pool.Fon == 1) f.frmFon.cboFon.setListIndex(m.pool.Fon);
}

std::string PrintPoint(Fountain& f, long long x, long long y, long long z) {
  // Clamped rather than cut off: 3000000000 becomes 2147483647 and does not wrap to a negative
  // number.
  auto cm = [](long long v) { return static_cast<Long>(Clamp<long long>(v, -2147483647LL - 1, 2147483647LL)); };
  SyncViewMode(f);
  ModelState& m = f.ms;
  PointInGraph(m, cm(x), cm(y), cm(z));
  ShowProjectionVerdict(f);
  return std::to_string(m.cam.Xpic) + " " + std::to_string(m.cam.Ypic) + " " + (m.cam.FlagVisible ? "True" : "False");
}

}  // namespace quillon
