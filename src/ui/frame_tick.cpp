// One frame of the whole program: the show position, every nozzle's head, the scenery and
// every jet of every shown group, the head diagram and the overlay texts.
#include "render/head_diagram.h"
#include "render/jets.h"
#include "render/live_streams.h"
#include "render/trajectory.h"
#include "show/playback.h"
#include "show/program_ops.h"
#include "ui/fountain.h"
#include "ui/operations.h"
#include "ui/view_scenery.h"

namespace quillon {

namespace {

// The display items of the view being drawn.
struct JetItems {
  bool live, trajectories, coloured;
};

JetItems ItemsOf(const MainWindow& mdi, bool persp) {
  if (persp) return {mdi.mnuLiveStreamPersp.Checked(), mdi.mnuTraektoriiPersp.Checked(), mdi.mnuColorStreamPersp.Checked()};
  return {mdi.mnuLiveStreamIzo.Checked(), mdi.mnuTraektoriiIzo.Checked(), mdi.mnuColorStreamIzo.Checked()};
}

// The drops take their random numbers from a generator of their own, seeded once a frame from
// the program's, so that the drop loop calls nothing virtual and renders still repeat.
void SeedDrops(Fountain& f) {
  if (!f.sv.random) return;
  const auto hi = static_cast<std::uint32_t>(f.sv.random->next() * 65536.0f);
  const auto lo = static_cast<std::uint32_t>(f.sv.random->next() * 65536.0f);
  f.ms.render.rnd.seed((hi << 16) ^ lo);
}

// The frames per beat and the phase step of the current scene's tempo, and its first frame.
void SceneTempo(ModelState& m, double P) {
  m.KadrovVDole = static_cast<Single>(static_cast<double>(m.Scen(m.CtScen, scen::temp, 0)) / P);
  m.ShagFazy = static_cast<Single>(kTurn / static_cast<double>(m.KadrovVDole));
  BasePosition(m, P);
}

void DrawJets(Fountain& f, bool persp, const JetItems& items) {
  ModelState& m = f.ms;
  Raster& gr = f.frmGraph.gr;
  LoadNozzle(m);
  const int jets = JetLoopCount(m);
  const bool live3D = f.frmMDI.mnuLiveStreamPersp.Checked();
  for (int j = 0; j < jets; ++j) {
    m.render.NumStrui = static_cast<Integer>(j);
    SetupJet(m);
    DrawNasadka(m, gr, !persp, live3D);
    KeepJetTip(m);
    WhiteLight(m);
    if (items.coloured) SetColorCycle(m);
    if (items.live) DrawLiveStream(m, gr);
    if (items.trajectories) DrawTraektorii(m, gr);
  }
}

void DrawGroups(Fountain& f, bool viewOpen, bool diagramOpen, bool persp) {
  ModelState& m = f.ms;
  const MainWindow& mdi = f.frmMDI;
  const JetItems items = ItemsOf(mdi, persp);
  const bool fast = mdi.mnuFastlVisual.Checked();
  const bool anyColour = mdi.mnuColorStreamPersp.Checked() || mdi.mnuColorStreamIzo.Checked();
  const Long current = m.ProjectRecord[prj::Ngr];
  const int first = m.NgrBeg, last = Clamp<int>(m.NgrEnd, 0, kGroups - 1);
  for (int g = first; g <= last; ++g) {
    if (m.GR(g, grp::GroupeView) != 1) continue;
    m.Ngr = g;
    VarProgFount(m, f.period());
    LoadDrawGroup(m, fast);
    if (m.render.dg.TypeNasadki != 0) {
      f.frmNasadki.Label17.setCaption("нет данных");
      if (g == current) f.frmNasadki.Label16.setCaption("нет данных");
    }
    const int nozzles = NozzleLoopCount(m);
    for (int n = 0; n < nozzles; ++n) {
      m.stchet = static_cast<Integer>(n);
      NaporNasadki(m);
      RecordTplStep(f);
      if (diagramOpen && g == current) {
        if (anyColour) SetColorCycle(m);
        DrawDiagram(m, f.frmDiagram.gr, f.sv.text);
      }
      if (viewOpen) DrawJets(f, persp, items);
    }
  }
  m.Ngr = current;
}

void DrawTitle(Fountain& f) {
  Raster& gr = f.frmGraph.gr;
  if (!f.sv.text) return;
  gr.penColor = 0xFFFFFF;
  gr.textX = 10;
  gr.textY = 2;
  gr.fontSize = 12;
  gr.fontBold = true;
  gr.fontItalic = false;
  gr.print(*f.sv.text, " Verdane  ");
  gr.textX = 2;
  gr.textY = gr.height() - 19;
  gr.fontSize = 10;
  gr.fontBold = false;
  gr.print(*f.sv.text, "Quillon v4.0");
  gr.textX = gr.width() - 70;
  gr.textY = gr.height() - 18;
  gr.print(*f.sv.text, std::to_string(gr.width()) + " X " + std::to_string(gr.height()));
}

}  // namespace

void FrameTick(Fountain& f) {
  ModelState& m = f.ms;
  if (m.FlagCom == 1) StageLinkMessage(f);
  else if (m.FlagCom == 2) ReadLinkMessage(f);
  EndBeatFlash(f);
  if (m.i > 99 || m.i < 0) m.i = 0;
  SeedDrops(f);
  CameraProgramStep(f);

  const bool diagramOpen = f.frmDiagram.flag() == 1;
  const bool viewOpen = f.frmGraph.flag() == 1;
  const bool persp = f.frmMDI.mnuVievPersp.Checked();
  if (diagramOpen) f.frmDiagram.clearPicture();
  if (viewOpen) {
    f.frmGraph.ensureLoaded();
    PrepareFrame(f);
    DrawScenery(f);
  }

  if (m.FlagOpenWave) SoundTrackStep(f);
  else BeatStep(f);
  TimelineStep(f);
  SceneTempo(m, f.period());

  m.render.heads.clear();
  DrawGroups(f, viewOpen, diagramOpen, persp);
  if (m.Pusk) m.CtKadrov += 1;
  DrawTitle(f);
  AnimationFrameStep(f);
  m.i = static_cast<Integer>(m.i + 1);
}

}  // namespace quillon
