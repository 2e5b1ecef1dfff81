// SPDX-License-Identifier: GPL-3.0-or-later
// What the show adds to a frame tick while it plays by beats: the beat step, the current
// scene's tempo and first frame, the timeline's current-scene bar and cursor, and the scene zoom
// redrawn from scratch. Reported three ways:
//   Ours:  the tick's show step as the program runs it (engine ShowStep, the beat label's flash
//          reset and the frame advance);
//   Floor: the one write every tick must make, the scene zoom's 377 x 44 pixels repainted in its
//          colour: a lower bound of any step that redraws the zoom;
//   Peer:  the same zoom drawn with QPainter on a QImage (fill, then the pass, beat and frame
//          lines), what a Qt program would write, plus the same position arithmetic (with Qt).
// Programs: the start-up program (one scene of 100 frames) and 100 scenes of 320 frames, the
// show standing in the last scene, so that the scene starts are summed over 99 scenes a tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/frame_tick.h"
#include "platform/headless.h"
#include "show/playback.h"
#include "show/program_ops.h"
#include "show/timeline.h"
#include "ui/fountain.h"
#include "ui/program_editor_window.h"

#if defined(QUILLON_HAVE_QT)
#include <QImage>
#include <QPainter>
#endif

using namespace quillon;

namespace {

struct Program {
  HeadlessServices hs;
  std::unique_ptr<Fountain> f;
  explicit Program(int which) {
    f = std::make_unique<Fountain>(hs.services());
    f->load();
    f->frmGraph.resizePicture(800, 600);
    ModelState& m = f->ms;
    if (which == 1) {
      for (int s = 0; s < kScenes; ++s) {
        m.stores.Scen(s, scen::length, 0) = 8;
        m.stores.Scen(s, scen::NumRepeat, 0) = 4;
        m.stores.Scen(s, scen::temp, 0) = 400;
        m.stores.Scen(s, scen::EndProgr, 0) = 0;
      }
      m.stores.Scen(kScenes - 1, scen::EndProgr, 0) = 1;
      BigIndicator(*f);
      f->frmParam.hsbCtScen.setValue(kScenes - 1);
    }
    f->frmProgram.optPuskProgr.setValue(true);
  }
};

Program& ProgramOf(int which) {
  static Program* programs[2] = {};
  if (!programs[which]) programs[which] = new Program(which);
  return *programs[which];
}

void BM_ShowStepOurs(benchmark::State& state) {
  Fountain& f = *ProgramOf(static_cast<int>(state.range(0))).f;
  ModelState& m = f.ms;
  ProgramEditorWindow& ed = f.frmParam;
  TickPanels panels{f.frmNasadki.tickPanel,  f.frmGraph.tickPanel, ed.beatPanel,      ed.timelinePanel,
                    f.frmProgrKam.tickPanel, ed.sound.tickPanel(), f.frmDmx.tickPanel, f.frmMDI.exportPanel,
                    f.frmCom.tickPanel()};
  const double P = f.period();
  for (auto _ : state) {
    EndBeatFlash(ed.beatPanel.Label29);
    ShowStep(m, panels, P, f.sv.sound);
    if (m.playback.Pusk) m.playback.CtKadrov += 1;
    benchmark::DoNotOptimize(m.playback.KadrPos);
  }
  state.counters["frames"] = static_cast<double>(m.playback.TotalKadrInProgr);
}

void BM_ShowStepFloor(benchmark::State& state) {
  Fountain& f = *ProgramOf(static_cast<int>(state.range(0))).f;
  Surface& zoom = f.frmParam.Picture2.surface();
  for (auto _ : state) {
    std::fill(zoom.pixels.begin(), zoom.pixels.end(), static_cast<std::uint32_t>(kZoomPink));
    benchmark::ClobberMemory();
  }
}

#if defined(QUILLON_HAVE_QT)
void BM_ShowStepPeer(benchmark::State& state) {
  Fountain& f = *ProgramOf(static_cast<int>(state.range(0))).f;
  ModelState& m = f.ms;
  const double P = f.period();
  QImage image(377, 44, QImage::Format_RGB32);
  for (auto _ : state) {
    // The position arithmetic the step needs whatever draws it.
    m.playback.KadrovVDole = CSng(m.stores.Scen(m.playback.CtScen, scen::temp, 0) / P);
    BasePosition(m, P);
    KadrPosition(m);
    const int s = m.playback.CtScen;
    const double L = m.stores.Scen(s, scen::length, 0), R = m.stores.Scen(s, scen::NumRepeat, 0), k = m.playback.KadrovVDole;
    const double W = image.width(), LR = L * R;
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(255, 128, 255));
    p.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < R; ++i) p.drawLine(QPointF(W * i / R, 0), QPointF(W * i / R, 12));
    for (int b = 0; b < LR; ++b) p.drawLine(QPointF(W * b / LR, 13), QPointF(W * b / LR, 27));
    p.setPen(QPen(Qt::black, 1));
    const int frames = static_cast<int>(CLng(k - 1)) + 1;
    for (int b = 0; b < LR; ++b)
      for (int n = 0; n < frames; ++n) {
        const double x = W * b / LR + n * W / (k * LR);
        p.drawLine(QPointF(x, 27), QPointF(x, 42));
      }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
#endif

// 0: the start-up program; 1: 100 scenes of 320 frames (32000 frames), the show in scene 99.
void Programs(benchmark::internal::Benchmark* b) {
  b->ArgName("program")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(BM_ShowStepOurs)->Apply(Programs);
BENCHMARK(BM_ShowStepFloor)->Apply(Programs);
#if defined(QUILLON_HAVE_QT)
BENCHMARK(BM_ShowStepPeer)->Apply(Programs);
#endif

BENCHMARK_MAIN();
