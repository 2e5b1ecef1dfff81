// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frame_tick.h"

#include <algorithm>
#include <vector>

#include "io/exports.h"
#include "link/com_link.h"
#include "link/head_exchange.h"
#include "render/camera.h"
#include "render/head_diagram.h"
#include "render/jet_batch.h"
#include "render/jets.h"
#include "render/live_streams.h"
#include "render/render_context.h"
#include "render/trajectory.h"
#include "scenery/background.h"
#include "scenery/pool.h"
#include "scenery/scenery_layer.h"
#include "show/audio_sync.h"
#include "show/camera_program.h"
#include "show/modulation.h"
#include "show/playback.h"
#include "show/program_ops.h"
#include "show/timeline.h"

namespace quillon {

namespace {

// The drops take their random numbers from streams of their own, one a jet, keyed by a seed
// drawn once a frame from the program's generator: the drop loop calls nothing virtual, any
// thread can compute any jet, and renders still repeat.
void SeedDrops(ModelState& m, Random* random) {
  m.render.jetsThisFrame = 0;
  if (!random) return;
  const auto hi = static_cast<std::uint32_t>(random->next() * 65536.0f);
  const auto lo = static_cast<std::uint32_t>(random->next() * 65536.0f);
  m.render.frameSeed = (static_cast<std::uint64_t>(hi) << 16) ^ lo;
}

// The frames per beat and the phase step of the current scene's tempo, and its first frame.
void SceneTempo(ModelState& m, double P) {
  m.playback.KadrovVDole = static_cast<Single>(static_cast<double>(m.stores.Scen(m.playback.CtScen, scen::temp, 0)) / P);
  m.playback.ShagFazy = static_cast<Single>(kTurn / static_cast<double>(m.playback.KadrovVDole));
  BasePosition(m, P);
}

// The jets of the nozzle in hand, set up and kept in the frame's batch: each is drawn, stub,
// drops and trajectory, when the batch is.
void DrawJets(ModelState& m, const DisplaySwitches& sw, JetBatch& batch) {
  LoadNozzle(m);
  const int jets = JetLoopCount(m);
  const bool live = sw.live(), trajectories = sw.trajectories(), coloured = sw.coloured();
  for (int j = 0; j < jets; ++j) {
    m.render.NumStrui = static_cast<Integer>(j);
    SetupJet(m);
    StubTip(m);
    KeepJetTip(m);
    WhiteLight(m);
    if (coloured) SetColorCycle(m);
    batch.add(m, live, trajectories, !sw.perspective, sw.livePersp);
  }
}

std::uint32_t DrawGroups(ModelState& m, const DisplaySwitches& sw, TickRasters& rasters, TickPanels& panels,
                         const Services& sv, const DrawBudget& budget, const JetBatch::Prelude& before) {
  NozzleTickPanel& nozzles = panels.nozzles;
  JetBatch& batch = RenderContextOf(m).batch;  // kept between frames for its buffers
  const bool anyColour = sw.colouredPersp || sw.colouredIzo;
  // The group in hand after the tick; the record keeps whatever group a file named.
  const Long current = Clamp<Long>(m.stores.ProjectRecord[prj::Ngr], 0, kGroups - 1);
  const int first = m.group.NgrBeg, last = Clamp<int>(m.group.NgrEnd, 0, kGroups - 1);
  // A big frame that a front end shows is drawn while it is set up: each group's jets are
  // computed on the drawing threads while the next group is set up. That shortens the wait for
  // the picture and costs the drop lists the drawing threads hold meanwhile (about a megabyte
  // at 16 groups of 64 nozzles); a script or an export, which nobody watches frame by frame,
  // keeps to the smaller memory.
  const bool shown = static_cast<bool>(panels.view.pic1.repainted);
  if (sw.viewOpen && shown) batch.stream(m, rasters.view, m.render.drawThreads, budget, before, sw.trajectories());
  for (int g = first; g <= last; ++g) {
    if (m.stores.GR(g, grp::GroupeView) != 1) continue;
    m.group.Ngr = g;
    VarProgFount(m, sw.period);
    LoadDrawGroup(m, sw.fastKeyPoints);
    if (m.render.dg.TypeNasadki != 0) {
      nozzles.Label17.setCaption("нет данных");
      if (g == current) nozzles.Label16.setCaption("нет данных");
    }
    const int count = NozzleLoopCount(m);
    for (int n = 0; n < count; ++n) {
      m.frame.stchet = static_cast<Integer>(n);
      NaporNasadki(m);
      if (sw.diagramOpen && g == current) {
        if (anyColour) SetColorCycle(m);
        DrawDiagram(m, rasters.diagram, sv.text);
      }
      if (sw.viewOpen) DrawJets(m, sw, batch);
    }
    batch.groupDone(m, rasters.view);
  }
  // The jets' drops are computed on the drawing threads; the stubs, drops and trajectories go
  // into the picture in the jets' order.
  const std::uint32_t thinned = batch.draw(m, rasters.view, m.render.drawThreads, budget, before);
  m.group.Ngr = current;
  return thinned;
}

// The finished picture in the screen's order, for the front end to show as it is: on the
// threads the frame's drops were drawn on, a band of rows each.
void MakeScreenCopy(const ModelState& m, PictureBox& pic) {
  const Surface& s = pic.surface();
  std::vector<std::uint32_t>& screen = pic.screenCopy();
  screen.resize(s.pixels.size());
  RenderContext& rc = RenderContextOf(m);
  const int t = std::max(1, rc.batch.threadsUsed());
  const size_t parts = static_cast<size_t>(t);
  auto rows = [&](size_t part, size_t) {
    const int y0 = static_cast<int>(static_cast<size_t>(s.height) * part / parts);
    const int y1 = static_cast<int>(static_cast<size_t>(s.height) * (part + 1) / parts);
    const std::uint32_t* from = s.row(y0);
    std::uint32_t* to = screen.data() + static_cast<size_t>(y0) * static_cast<size_t>(s.width);
    const size_t n = static_cast<size_t>(y1 - y0) * static_cast<size_t>(s.width);
    for (size_t k = 0; k < n; ++k) to[k] = ScreenPixel(from[k]);
  };
  if (t <= 1 || s.height < t)
    for (size_t part = 0; part < parts; ++part) rows(part, parts);
  else
    rc.pool.run(parts, t, rows, [](size_t, size_t) {});
  pic.markScreenFresh();
}

// The note goes in the top right corner, clear of the title on the left and the size below.
void DrawThinnedNote(Raster& gr, TextDrawer* text, std::uint32_t thinned, bool english) {
  if (!text || thinned <= 1) return;
  const std::string note = ThinnedNote(thinned, english);
  gr.penColor = 0x00FFFF;
  gr.fontSize = 10;
  gr.fontBold = false;
  gr.fontItalic = false;
  TextStyle style;
  style.pointSize = gr.fontSize;
  gr.textX = gr.width() - text->textWidth(note, style) - 8;
  gr.textY = 2;
  gr.print(*text, note);
}

void DrawTitle(Raster& gr, TextDrawer* text) {
  if (!text) return;
  gr.penColor = 0xFFFFFF;
  gr.textX = 10;
  gr.textY = 2;
  gr.fontSize = 12;
  gr.fontBold = true;
  gr.fontItalic = false;
  gr.print(*text, " Verdane  ");
  gr.textX = 2;
  gr.textY = gr.height() - 19;
  gr.fontSize = 10;
  gr.fontBold = false;
  gr.print(*text, "Quillon v4.0");
  gr.textX = gr.width() - 70;
  gr.textY = gr.height() - 18;
  gr.print(*text, std::to_string(gr.width()) + " X " + std::to_string(gr.height()));
}

// The frame preparation but for the black paint.
void ShowPictureAndRenewZbuf(ModelState& m, const DisplaySwitches& sw, ViewTickPanel& view, MessageBox* messages) {
  m.cam.perspective = sw.perspective;
  PictureBox& pic = view.pic1;
  pic.refresh();
  m.cam.pictureHidden = false;
  pic.setVisible(true);
  if (!RenewZbuf(m) && messages) messages->error("Ошибка при открытии Z-буфера");
}

// The 3D view over the sky (no loaded picture) draws its scenery through the kept layer.
bool SceneryKept(const PoolSettings& pool, const DisplaySwitches& sw) {
  return sw.perspective && !(sw.fonPersp && pool.Fon == 0);
}

}  // namespace

// Frame preparation: the picture shown and made visible, painted black, a fresh Zbuf. Without a
// depth buffer the frame draws without depth test.
void PrepareFrame(ModelState& m, const DisplaySwitches& sw, ViewTickPanel& view, MessageBox* messages) {
  ShowPictureAndRenewZbuf(m, sw, view, messages);
  Raster gr(view.pic1.surface());
  gr.fillBlack(0, 0, gr.width(), gr.height());
}

namespace {

// As PrepareFrameAndScenery, but a kept scenery's copy is left to later.
void PrepareFrameAndScenery(ModelState& m, const DisplaySwitches& sw, ViewTickPanel& view, MessageBox* messages,
                            SceneryCopy& later) {
  later = SceneryCopy();
  Surface& picture = view.pic1.surface();
  if (!SceneryKept(m, sw)) {
    PrepareFrame(m, sw, view, messages);
    DrawScenery(m, sw, picture, true);
    return;
  }
  // A kept scenery copied back writes every row of the picture, so the black paint is left to
  // the scenery layer, which paints it only when it draws.
  ShowPictureAndRenewZbuf(m, sw, view, messages);
  DrawBlankScenery3D(m, picture, sw.fonPersp && m.pool.Fon == 1, sw.zemlyaPersp, sw.basseinPersp, false, later);
}

}  // namespace

void PrepareFrameAndScenery(ModelState& m, const DisplaySwitches& sw, ViewTickPanel& view, MessageBox* messages) {
  SceneryCopy later;
  PrepareFrameAndScenery(m, sw, view, messages, later);
  later.rows(0, 1);
}

// Background, ground and pool (3D view) or pool and grid (plan), each under its menu item.
void DrawScenery(ModelState& m, const DisplaySwitches& sw, Surface& picture, bool pictureBlank) {
  // The scenery sets every pen and fill it uses and leaves them as it found them, so a raster
  // of its own on the view picture draws exactly as the view's.
  Raster gr(picture);
  gr.borrowFills(RenderContextOf(m).fills);
  m.cam.perspective = sw.perspective;
  if (pictureBlank && SceneryKept(m, sw)) {
    // The usual frame: its scenery is most often the last frame's, and is then copied back in.
    DrawBlankScenery3D(m, picture, sw.fonPersp && m.pool.Fon == 1, sw.zemlyaPersp, sw.basseinPersp);
  } else if (sw.perspective) {
    if (sw.fonPersp) {
      if (m.pool.Fon == 0)
        DrawFonPicture(m, gr);
      else if (m.pool.Fon == 1)
        DrawGorizont(m, gr, pictureBlank);
    }
    if (sw.zemlyaPersp) DrawZemlya(m, gr);
    if (sw.basseinPersp) DrawBassein3D(m, gr);
  } else {
    if (sw.basseinIzo) DrawBasseinPlan(m, gr);
    if (sw.koordSetka) DrawSetka(m, gr);
  }
}

void ShowStep(ModelState& m, TickPanels& panels, double P, SoundDevice* sound) {
  if (m.timecode.source != TcSource::None)
    SoundTrackStepAt(m, P, m.timecode.chaseMs, sound, panels.sound);
  else if (m.audio.FlagOpenWave)
    SoundTrackStep(m, P, sound, panels.sound);
  else
    BeatStep(m, panels.beat, panels.timeline);
  SceneTempo(m, P);
  TimelineStep(m, panels.timeline, P);
}

void NaporNasadki(ModelState& m) {
  ComputeHead(m);
  ExchangeHeadByte(m, Clamp<int>(m.frame.stchet, 0, kMaxNozzles - 1), m.frame.Hproz);
  m.frameHeads.push_back(NozzleHead{static_cast<Integer>(Clamp<Long>(m.group.Ngr, 0, kGroups - 1)), m.frame.stchet, m.frame.Hproz});
  NozzleExit(m);
}

std::string ThinnedNote(std::uint32_t thinned, bool english) {
  const std::string n = std::to_string(thinned);
  return english ? "Thinned: 1 drop of " + n : "Прорежено: 1 капля из " + n;
}

TickResult FrameTick(ModelState& m, const DisplaySwitches& sw, TickRasters rasters, TickPanels panels,
                     const Services& sv, FrameSinks* sinks) {
  // The budget runs from the start of the tick: the set-up of the jets counts against it too.
  DrawBudget budget;
  if (sw.drawBudgetMs > 0 && sv.clock) {
    budget.ms = sw.drawBudgetMs;
    budget.clock = sv.clock;
    budget.startMs = sv.clock->nowMs();
  }
  LinkStep(m, m.group.Nstr, m.frame.NstrCycle, panels.com, sv.serial);
  EndBeatFlash(panels.beat.Label29);
  if (m.frame.i > 99 || m.frame.i < 0) m.frame.i = 0;
  SeedDrops(m, sv.random);
  if (sw.cameraMotion) Kamera(m, panels.camera);

  if (sw.diagramOpen) rasters.diagram.clear();
  // The kept scenery's pixels are copied on the drawing threads beside the drops' computing:
  // nothing reads or writes the picture between the frame preparation and the jets' drawing.
  SceneryCopy sceneryLater;
  if (sw.viewOpen) PrepareFrameAndScenery(m, sw, panels.view, sv.messages, sceneryLater);

  ShowStep(m, panels, sw.period, sv.sound);

  m.render.heads.clear();
  m.frameHeads.clear();
  JetBatch::Prelude copyScenery;
  if (sceneryLater.keep) copyScenery = [&sceneryLater](size_t part, size_t parts) { sceneryLater.rows(part, parts); };
  const std::uint32_t thinned = DrawGroups(m, sw, rasters, panels, sv, budget, copyScenery);
  if (m.playback.Pusk) m.playback.CtKadrov += 1;
  DrawTitle(rasters.view, sv.text);
  if (sw.viewOpen) {
    DrawThinnedNote(rasters.view, sv.text, thinned, sw.english);
    // Only a front end that shows the picture reads the copy: a script or an export would hold
    // a second picture for nothing.
    if (panels.view.pic1.repainted) MakeScreenCopy(m, panels.view.pic1);
  }
  m.frame.i = static_cast<Integer>(m.frame.i + 1);
  if (sinks) sinks->deliver(FinishedFrameOf(m, sw, panels.view.pic1.surface()));

  TickResult result;
  result.pictureHidden = m.cam.pictureHidden;
  result.thinned = thinned;
  if (result.pictureHidden) panels.view.pic1.setVisible(false);
  return result;
}

}  // namespace quillon
