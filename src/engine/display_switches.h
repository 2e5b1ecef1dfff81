// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check marks and open flags the frame tick reads, taken once at the start of a tick: the
// tick then sees one consistent set even if a handler were to change a menu item meanwhile.
namespace quillon {

struct DisplaySwitches {
  bool perspective = true;     // mnuVievPersp: 3D view, else plan
  bool viewOpen = false;       // frmGraph's flag is 1
  bool diagramOpen = false;    // frmDiagram's flag is 1
  bool fastKeyPoints = false;  // mnuFastlVisual: one drop a portion

  // The jet display items of each view.
  bool livePersp = true, trajectoriesPersp = false, colouredPersp = false;
  bool liveIzo = true, trajectoriesIzo = false, colouredIzo = false;

  // The scenery items of each view.
  bool fonPersp = true, zemlyaPersp = true, basseinPersp = true;  // background, ground, pool (3D)
  bool basseinIzo = true, koordSetka = true;                      // pool and grid (plan)

  bool cameraMotion = false;  // chkRotation of the camera panel: the camera program moves it

  int period = 40;  // frame period P, ms (hsbPeriodKadra, 20..2000)

  // The drawing budget of the frame, ms, set by the desktop's frame clock for its live view:
  // past it the frame draws an even share of every jet's drops. 0 (scripts, exports) draws all.
  double drawBudgetMs = 0;
  bool english = false;  // the English caption set is in use

  // The display items of the view being drawn.
  bool live() const { return perspective ? livePersp : liveIzo; }
  bool trajectories() const { return perspective ? trajectoriesPersp : trajectoriesIzo; }
  bool coloured() const { return perspective ? colouredPersp : colouredIzo; }
};

}  // namespace quillon
