// The live-drop loop is the heart of the program. This program renders fixed scenes and reports
// the cost of a drop three ways:
//   Ours:  the program's drawing (projection with depth test, colour mixing, small ellipse);
//   Floor: the same flight and projection arithmetic, the drop's pixels written straight, no
//          depth test and no mixing: what the arithmetic alone costs;
//   Peer:  the same drops drawn with QPainter::drawEllipse on a QImage (with Qt only);
// and the whole frame tick of each scene. Scenes: the start-up fountain, eight groups of 16
// type-5 nozzles, sixteen groups of 64, all at 800 x 600.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/jets.h"
#include "engine/frame_tick.h"
#include "render/live_streams.h"
#include "render/raster.h"
#include "render/trajectory.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/view_scenery.h"

#if defined(QUILLON_HAVE_QT)
#include <QImage>
#include <QPainter>
#endif

using namespace quillon;

namespace {

constexpr int kWidth = 800, kHeight = 600;

// A running program with one of the scenes. Its histories are filled by 50 frames (the flight
// of the scenes' jets) drawn as key points, one drop a portion, so that the large scene is ready
// in seconds; the portions thrown are the same whatever the density.
struct Scene {
  HeadlessServices hs;
  std::unique_ptr<Fountain> f;

  Scene(int groups, int nozzles) {
    f = std::make_unique<Fountain>(hs.services());
    f->load();
    f->frmGraph.resizePicture(kWidth, kHeight);
    hs.random.seed(12345);
    ModelState& m = f->ms;
    for (int g = 0; g < groups; ++g) {
      // Groups on a ring inside the pool, each a ring of nozzles.
      const double a = kTurnFine * g / groups;
      m.GR(g, grp::GroupeView) = 1;
      m.GR(g, grp::Nstr) = nozzles;
      m.GR(g, grp::TypeNasadki) = 5;
      m.GR(g, grp::Height) = 400;
      m.GR(g, grp::Rad) = 60;
      m.GR(g, grp::Xbeg) = CLng(250 * std::cos(a));
      m.GR(g, grp::Ybeg) = CLng(250 * std::sin(a));
    }
    if (groups > 0) {
      GeomAllGroupes(m);
      StruiAllGroupes(m);
    }
    f->frmMDI.mnuFastlVisual.choose();
    for (int k = 0; k < 50; ++k) FrameTick(*f);
    f->frmMDI.mnuRealVisual.choose();
  }
};

Scene& SceneOf(int which) {
  static Scene* scenes[3] = {};
  static const int shape[3][2] = {{0, 0}, {8, 16}, {16, 64}};
  if (!scenes[which]) scenes[which] = new Scene(shape[which][0], shape[which][1]);
  return *scenes[which];
}

// Every jet of every shown group, set up as the frame tick sets it up (head, exit velocity,
// stub tip), then handed to draw.
template <class Draw>
void ForEachJet(Fountain& f, Draw&& draw) {
  ModelState& m = f.ms;
  if (m.i > 99) m.i = 0;
  Surface scratch;
  scratch.resize(kWidth, kHeight);
  Raster stubs(scratch);
  m.render.heads.clear();
  for (int g = m.NgrBeg; g <= Clamp<int>(m.NgrEnd, 0, kGroups - 1); ++g) {
    if (m.GR(g, grp::GroupeView) != 1) continue;
    m.Ngr = g;
    LoadDrawGroup(m, false);
    for (int n = 0; n < NozzleLoopCount(m); ++n) {
      m.stchet = static_cast<Integer>(n);
      NaporNasadki(f.ms);
      LoadNozzle(m);
      for (int j = 0; j < JetLoopCount(m); ++j) {
        m.render.NumStrui = static_cast<Integer>(j);
        SetupJet(m);
        DrawNasadka(m, stubs, false, true);
        KeepJetTip(m);
        WhiteLight(m);
        draw();
      }
    }
  }
  m.Ngr = m.ProjectRecord[prj::Ngr];
  m.i = static_cast<Integer>(m.i + 1);
}

// The perspective projection's arithmetic as the program does it, without the depth test.
struct RawProjection {
  const ModelState& m;
  double c;
  explicit RawProjection(const ModelState& ms) : m(ms), c(std::sqrt(1 - static_cast<double>(ms.t) * ms.t)) {}
  bool operator()(Long x, Long y, Long z, int& X, int& Y) const {
    const Long xr = CLng(m.CosUgolRot * static_cast<double>(x) - m.SinUgolRot * static_cast<double>(y));
    const Long yr = CLng(m.SinUgolRot * static_cast<double>(x) + m.CosUgolRot * static_cast<double>(y));
    const double t = m.t;
    const Long D = CLng(yr * c - t * z) - m.KameraOrt;
    if (D <= 0) return false;
    const Long v = CLng(t * yr + z * c - t * m.KameraY - m.KameraH * c);
    const double mm = CSng(1 - static_cast<double>(m.size) / D);
    const Long px = CLng(xr - mm * xr), py = CLng(v - mm * v);
    X = Clamp<Long>(CLng(px / 5000.0 * m.GraphHeight + m.GraphWidth / 2.0 + m.PosXpic), -32000, 32000);
    Y = Clamp<Long>(CLng((0.5 - py / 5000.0) * m.GraphHeight - m.PosYpic), -32000, 32000);
    return X >= 1 && X <= m.GraphWidth - 2 && Y >= 1 && Y <= m.GraphHeight - 2;
  }
};

struct FloorPainter {
  RawProjection proj;
  Surface& s;
  bool project(Long x, Long y, Long z, int& X, int& Y) { return proj(x, y, z, X, Y); }
  void drop(int, int, Long colour, Single, int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, s.height); ++y)
      for (int x = std::max(left, 0); x < std::min(right, s.width); ++x)
        s.row(y)[x] = static_cast<std::uint32_t>(colour);
  }
  void splashPixel(int X, int Y, Long colour) { s.row(Y)[X] = static_cast<std::uint32_t>(colour); }
};

void Report(benchmark::State& state, long long drops) {
  state.counters["drops"] = benchmark::Counter(static_cast<double>(drops), benchmark::Counter::kAvgIterations);
  // Seconds per drop (shown with its SI prefix, n for nanoseconds).
  state.counters["per_drop"] =
      benchmark::Counter(static_cast<double>(drops), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Tick(benchmark::State& state) {
  Fountain& f = *SceneOf(static_cast<int>(state.range(0))).f;
  const long long before = f.ms.render.dropsEvaluated;
  for (auto _ : state) FrameTick(f);
  Report(state, f.ms.render.dropsEvaluated - before);
}

void BM_DropsOurs(benchmark::State& state) {
  Fountain& f = *SceneOf(static_cast<int>(state.range(0))).f;
  long long drops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareFrame(f);
    const long long before = f.ms.render.dropsEvaluated;
    state.ResumeTiming();
    ForEachJet(f, [&] { DrawLiveStream(f.ms, f.frmGraph.gr); });
    drops += f.ms.render.dropsEvaluated - before;
  }
  Report(state, drops);
}

void BM_DropsFloor(benchmark::State& state) {
  Fountain& f = *SceneOf(static_cast<int>(state.range(0))).f;
  Surface& s = f.frmGraph.pic1.surface();
  long long drops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(s.pixels.begin(), s.pixels.end(), 0u);
    const long long before = f.ms.render.dropsEvaluated;
    state.ResumeTiming();
    FloorPainter p{RawProjection(f.ms), s};
    ForEachJet(f, [&] { live_detail::LiveStreamLoop(f.ms, p); });
    drops += f.ms.render.dropsEvaluated - before;
  }
  Report(state, drops);
}

#if defined(QUILLON_HAVE_QT)
struct QtPainter {
  RawProjection proj;
  QPainter& p;
  bool project(Long x, Long y, Long z, int& X, int& Y) { return proj(x, y, z, X, Y); }
  static QColor Colour(Long c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
  void drop(int, int, Long colour, Single, int left, int top, int right, int bottom) {
    p.setBrush(Colour(colour));
    p.drawEllipse(QRect(left, top, right - left, bottom - top));
  }
  void splashPixel(int X, int Y, Long colour) { p.fillRect(X, Y, 1, 1, Colour(colour)); }
};

void BM_DropsPeer(benchmark::State& state) {
  Fountain& f = *SceneOf(static_cast<int>(state.range(0))).f;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  long long drops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    image.fill(Qt::black);
    const long long before = f.ms.render.dropsEvaluated;
    state.ResumeTiming();
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QtPainter p{RawProjection(f.ms), painter};
    ForEachJet(f, [&] { live_detail::LiveStreamLoop(f.ms, p); });
    painter.end();
    drops += f.ms.render.dropsEvaluated - before;
  }
  Report(state, drops);
}
#endif

// 0: the start-up fountain; 1: eight groups of 16 type-5 nozzles; 2: sixteen groups of 64.
void Scenes(benchmark::internal::Benchmark* b) {
  b->ArgName("scene")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
  // On a shared machine the least of several runs is the steadiest figure.
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(BM_Tick)->Apply(Scenes);
BENCHMARK(BM_DropsOurs)->Apply(Scenes);
BENCHMARK(BM_DropsFloor)->Apply(Scenes);
#if defined(QUILLON_HAVE_QT)
BENCHMARK(BM_DropsPeer)->Apply(Scenes);
#endif

BENCHMARK_MAIN();
