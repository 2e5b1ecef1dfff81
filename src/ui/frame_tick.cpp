// SPDX-License-Identifier: GPL-3.0-or-later
// The frame tick as the windows drive it: the switches of this frame read off the menus and
// panels, then one engine tick over the windows' rasters and panels.
#include "ui/frame_tick.h"

#include "engine/frame_tick.h"
#include "ui/fountain.h"

namespace quillon {

// Turns the state of the windows into one engine tick. The switches are first copied into a plain
// value, so the engine works from one snapshot, while rasters, panels and sinks are handed over
// for it to use. How far the frame was thinned comes back and is kept in lastThinned.
DisplaySwitches ReadDisplaySwitches(const Fountain& f) {
  const MainWindow& mdi = f.frmMDI;
  DisplaySwitches sw;
  sw.perspective = mdi.mnuVievPersp.Checked();
  sw.viewOpen = f.ms.render.redrawGraph == 1;
  sw.diagramOpen = f.ms.render.redrawDiagram == 1;
  sw.fastKeyPoints = mdi.mnuFastlVisual.Checked();
  sw.livePersp = mdi.mnuLiveStreamPersp.Checked();
  sw.trajectoriesPersp = mdi.mnuTraektoriiPersp.Checked();
  sw.colouredPersp = mdi.mnuColorStreamPersp.Checked();
  sw.liveIzo = mdi.mnuLiveStreamIzo.Checked();
  sw.trajectoriesIzo = mdi.mnuTraektoriiIzo.Checked();
  sw.colouredIzo = mdi.mnuColorStreamIzo.Checked();
  sw.fonPersp = mdi.mnuFonPersp.Checked();
  sw.zemlyaPersp = mdi.mnuZemlyaPersp.Checked();
  sw.basseinPersp = mdi.mnuBasseinPersp.Checked();
  sw.basseinIzo = mdi.mnuBasseinIzo.Checked();
  sw.koordSetka = mdi.mnuKoordSetka.Checked();
  sw.cameraMotion = f.frmView.chkRotation.Value() == 1;
  sw.period = f.period();
  sw.drawBudgetMs = f.liveDrawBudgetMs;
  sw.english = mdi.mnuEnglish.Checked();
  return sw;
}

void FrameTick(Fountain& f) {
  const DisplaySwitches sw = ReadDisplaySwitches(f);
  // The view must be loaded before its raster is passed to the engine below.
  if (sw.viewOpen) f.frmGraph.ensureLoaded();
  // Runs ahead of the engine tick, so a change it makes to ms counts for this frame. The switches
  // are already copied and would follow only in the next one.
  f.frmTimecode.beforeTick();
  f.lastThinned = FrameTick(f.ms, sw, TickRasters{f.frmGraph.gr, f.frmDiagram.gr},
            TickPanels{f.frmNasadki.tickPanel, f.frmGraph.tickPanel, f.frmParam.beatPanel, f.frmParam.timelinePanel,
                       f.frmProgrKam.tickPanel, f.frmParam.sound.tickPanel(), f.frmDmx.tickPanel, f.frmMDI.exportPanel,
                       f.frmCom.tickPanel()},
            f.sv, &f.frameSinks).thinned;
  // Comes after the engine tick, so it runs with ms as this frame left it.
  f.beats.tick();
}

}  // namespace quillon
