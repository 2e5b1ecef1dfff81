// SPDX-License-Identifier: GPL-3.0-or-later
// The live drops are the heart of the program. Every figure here is a ratio of two measurements
// taken in the same run, in turn, frame after frame (A B A B ...), so that a machine whose speed
// drifts moves both sides alike; the spread of the per-frame ratios is reported beside it.
//
//   Gain:      the program's drops on one thread against a frozen copy of the drop loop as it was
//              before the drops were split into computing and applying (frozen_drop_loop.h).
//   Threads:   the program's drops on T workers against one, T = 2, 4, 8 within the cores.
//   PixelPeer: the same drops with today's arithmetic on one thread, written by plain code of the
//              benchmark's own straight into a QImage's pixel buffer with a depth buffer of its
//              own, as a developer tuning this would.
//   FillRect:  the same, each drop painted with QPainter::fillRect.
//   ScanLine:  a plain renderer written apart from the program, float arithmetic from the jets'
//              portions on, on as many threads as ours (scanline_peer.h).
//   Floor:     one frame's fragments recorded, then written by that plain code into buffers of
//              its own: the depth test, the mixing and the boxes, no arithmetic of the drops and
//              no function of the renderer's. Nothing that draws these drops can do less.
// Every contender clears its picture and depth buffer inside its timed region, and each side's
// figure has the whole program's CPU time beside its wall time (NAME_cpu_ms).
//   Tick:      the whole frame tick, and its parts (clear, sky, ground, pool, drops) timed apart;
//              scenery is the sky, ground and pool as the tick draws them (copied back while
//              they repeat) on a blank picture; prepared is the frame preparation and the
//              scenery together as the tick makes them (one pass over the picture while the
//              scenery is copied back).
// Scenes, all at 800 x 600: 0 the start-up fountain; 1 eight groups of 16 type-5 nozzles;
// 2 sixteen groups of 64.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_tick.h"
#include "frozen_drop_loop.h"
#include "scanline_peer.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "support/ring_scene.h"
#include "render/draw_pool.h"
#include "render/jet_batch.h"
#include "render/jets.h"
#include "render/live_streams.h"
#include "render/raster.h"
#include "render/render_context.h"
#include "render/trajectory.h"
#include "scenery/background.h"
#include "scenery/pool.h"
#include "scenery/scenery_layer.h"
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
    // Shown as on the desktop: each frame also leaves its copy in the screen's order.
    f->frmGraph.pic1.repainted = [] {};
    f->frmGraph.resizePicture(kWidth, kHeight);
    hs.random.seed(12345);
    test::RingOfGroups(f->ms, groups, nozzles);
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

int Cores() {
  const unsigned c = std::thread::hardware_concurrency();
  return c == 0 ? 1 : static_cast<int>(c);
}
int MaxThreads() { return std::min(8, Cores()); }

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of a clock, ms: the whole process's (every thread of it) or the calling thread's own,
// the rest of the process's being its helpers'.
double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }

// Every jet of every shown group set up as the frame tick sets it up (head, exit velocity, stub
// tip, tip history, light), then handed to jet(); the frame's phase slot advances afterwards.
template <class Jet>
void ForEachJet(Fountain& f, Jet&& jet) {
  ModelState& m = f.ms;
  if (m.frame.i > 99) m.frame.i = 0;
  m.render.heads.clear();
  for (int g = m.group.NgrBeg; g <= Clamp<int>(m.group.NgrEnd, 0, kGroups - 1); ++g) {
    if (m.stores.GR(g, grp::GroupeView) != 1) continue;
    m.group.Ngr = g;
    LoadDrawGroup(m, false);
    for (int n = 0; n < NozzleLoopCount(m); ++n) {
      m.frame.stchet = static_cast<Integer>(n);
      NaporNasadki(f.ms);
      LoadNozzle(m);
      for (int j = 0; j < JetLoopCount(m); ++j) {
        m.render.NumStrui = static_cast<Integer>(j);
        SetupJet(m);
        jet();
      }
    }
  }
  m.group.Ngr = m.stores.ProjectRecord[prj::Ngr];
  m.frame.i = static_cast<Integer>(m.frame.i + 1);
}

// A new frame of drops: a fresh seed, an empty picture and depth buffer.
void FreshFrame(Fountain& f, std::uint64_t seed) {
  ModelState& m = f.ms;
  m.render.frameSeed = seed;
  m.render.jetsThisFrame = 0;
  frozen::FrozenRandom().seed(static_cast<std::uint32_t>(seed));
  Surface& s = f.frmGraph.pic1.surface();
  std::fill(s.pixels.begin(), s.pixels.end(), 0u);
  // The frozen loop writes the depth buffer behind the clear's back: clear all of it.
  std::fill(m.cam.Zbuf.begin(), m.cam.Zbuf.end(), 0);
  RenewZbuf(m);
}

// The picture and the depth buffer cleared as the frame tick clears them (the depth buffer's
// written part), inside the timed region of every contender: the peers clear theirs too.
void ClearAsTheTick(Fountain& f) {
  Surface& s = f.frmGraph.pic1.surface();
  std::fill(s.pixels.begin(), s.pixels.end(), 0u);
  RenewZbuf(f.ms);
}

// The program's drops of one frame on threads workers, as the frame tick draws them.
void OursFrame(Fountain& f, int threads) {
  ModelState& m = f.ms;
  ClearAsTheTick(f);
  JetBatch& batch = RenderContextOf(m).batch;
  ForEachJet(f, [&] {
    StubTip(m);
    KeepJetTip(m);
    WhiteLight(m);
    batch.add(m, true, false, false, true);
  });
  batch.draw(m, f.frmGraph.gr, threads);
}

// The frozen drop loop's frame, its stubs drawn aside.
void FrozenFrame(Fountain& f) {
  ModelState& m = f.ms;
  Surface& pic = f.frmGraph.pic1.surface();
  std::fill(pic.pixels.begin(), pic.pixels.end(), 0u);
  // The frozen loop writes the depth buffer behind the clear's back: all of it.
  std::fill(m.cam.Zbuf.begin(), m.cam.Zbuf.end(), 0);
  static Surface scratch;
  scratch.resize(kWidth, kHeight);
  Raster stubs(scratch);
  ForEachJet(f, [&] {
    DrawNasadka(m, stubs, false, true);
    KeepJetTip(m);
    WhiteLight(m);
    frozen::DrawLiveStream(m, f.frmGraph.gr);
  });
}

// The jet in hand as a live job, its new portion thrown as the frame tick throws it.
JetJob LiveJob(ModelState& m) {
  JetJob job = JetOf(m);
  job.live = true;
  ThrowPortion(m, job);
  return job;
}

// Today's drops of one frame, computed jet by jet on this thread as the program computes them,
// each jet's fragments handed to paint; the stubs drawn aside.
template <class Paint>
void TodaysDrops(Fountain& f, Paint&& paint) {
  ModelState& m = f.ms;
  static Surface scratch;
  scratch.resize(kWidth, kHeight);
  Raster stubs(scratch);
  const DropFrame frame = DropFrameOf(m);
  DropList list;
  ForEachJet(f, [&] {
    DrawNasadka(m, stubs, false, true);
    KeepJetTip(m);
    WhiteLight(m);
    const JetJob job = LiveJob(m);
    list.frags.clear();
    list.drops = 0;
    ComputeJetDrops(m, frame, m.render.dg, job, list);
    paint(list);
  });
}

// Fragments written by plain code of the benchmark's own, which shares nothing with the
// renderer: the depth test at a drop's pixel, its colour mixed with the pixel there by its
// factor (splashes half and half), its box filled by rows. Colour converts the model's colour
// (red in the low byte) to the target's.
template <class Colour>
struct PlainReplay {
  std::uint32_t* pixels;
  std::int32_t* depth;  // keys: smaller is nearer, 0 empty
  int W, H;
  Colour colour;
  int X = 0, Y = 0;
  bool visible = false;

  static std::uint32_t Mix(std::uint32_t drop, std::uint32_t under, float c) {
    if (c >= 0) return drop;
    const float a = c + 1, b = -c;
    std::uint32_t out = under & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      const float v = a * static_cast<float>((drop >> shift) & 255u) + b * static_cast<float>((under >> shift) & 255u);
      const int q = static_cast<int>(v + 0.5f);
      out |= static_cast<std::uint32_t>(q < 0 ? 0 : (q > 255 ? 255 : q)) << shift;
    }
    return out;
  }
  // The reaches (left, up, right, down) of the box of the list's drops that are not streaks.
  int reach[4] = {0, 0, 0, 0};
  // Calls paint(fragment, X, Y, splash) for every fragment that passes the depth test at its
  // pixel, a fragment behind the camera with the last one's pixel and verdict.
  template <class Paint>
  void visit(const DropList& l, Paint&& paint) {
    for (int q = 0; q < 4; ++q) reach[q] = static_cast<int>((l.box >> (8 * q)) & 255u);
    for (const DropFragment& f : l.frags) {
      const DropFragment::Kind kind = f.kind();
      if (kind == DropFragment::kOutside) {
        visible = false;
        continue;
      }
      if (kind == DropFragment::kDrop || kind == DropFragment::kSplash) {
        X = f.X;
        Y = f.Y;
        std::int32_t& cell = depth[static_cast<size_t>(Y) * static_cast<size_t>(W) + static_cast<size_t>(X)];
        visible = f.key < cell;
        if (visible) cell = f.key;
      }
      if (visible) paint(f, X, Y, kind == DropFragment::kSplash || kind == DropFragment::kAgainSplash);
    }
  }
  void run(const DropList& l) {
    visit(l, [this](const DropFragment& f, int x, int y, bool splash) {
      std::uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(W);
      const std::uint32_t drop = colour(f.colour());
      if (splash) {
        row[x] = Mix(drop, row[x], -0.5f);
        return;
      }
      const std::uint32_t fill = Mix(drop, row[x], f.c);
      int left = reach[0], up = reach[1], right = reach[2], down = reach[3];
      // A streak: one pixel either way, and its tail below.
      if (const std::uint32_t streak = f.colourKind >> 27) left = up = right = 1, down = static_cast<int>(streak);
      const int x0 = std::max(0, x - left), x1 = std::min(W - 1, x + right);
      const int y0 = std::max(0, y - up), y1 = std::min(H - 1, y + down);
      for (int r = y0; r <= y1; ++r) std::fill(pixels + static_cast<size_t>(r) * static_cast<size_t>(W) + x0,
                                               pixels + static_cast<size_t>(r) * static_cast<size_t>(W) + x1 + 1, fill);
    });
  }
};
struct SameColour {
  std::uint32_t operator()(std::uint32_t c) const { return c; }
};

// The middle value of a run's figures (the upper of the two middle ones).
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Runs a and b in turn once per iteration and reports their times and the ratio time(b) /
// time(a): how many times faster a is. The ratio is the median of the per-iteration ratios;
// its least and greatest show the noise.
template <class A, class B>
void Paired(benchmark::State& state, Fountain& f, A&& a, B&& b, const char* aName, const char* bName) {
  std::vector<double> ta, tb, ca, cb, ratio;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    FreshFrame(f, ++seed);
    double c0 = ProcessCpuMs(), t0 = Now();
    a();
    const double da = Now() - t0;
    ca.push_back(ProcessCpuMs() - c0);
    FreshFrame(f, ++seed);
    c0 = ProcessCpuMs();
    t0 = Now();
    b();
    const double db = Now() - t0;
    cb.push_back(ProcessCpuMs() - c0);
    ta.push_back(da);
    tb.push_back(db);
    ratio.push_back(db / da);
  }
  state.counters[std::string(aName) + "_ms"] = Median(ta);
  state.counters[std::string(bName) + "_ms"] = Median(tb);
  // The whole program's CPU for the same frames, every thread counted.
  state.counters[std::string(aName) + "_cpu_ms"] = Median(ca);
  state.counters[std::string(bName) + "_cpu_ms"] = Median(cb);
  state.counters["ratio"] = Median(ratio);
  state.counters["ratio_min"] = ratio.empty() ? 0 : *std::min_element(ratio.begin(), ratio.end());
  state.counters["ratio_max"] = ratio.empty() ? 0 : *std::max_element(ratio.begin(), ratio.end());
}

Fountain& SceneArg(benchmark::State& state) { return *SceneOf(static_cast<int>(state.range(0))).f; }

void BM_GainSingleThread(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  Paired(state, f, [&] { OursFrame(f, 1); }, [&] { FrozenFrame(f); }, "ours1", "frozen");
}

// The drop batches four lanes at a time against two, on one thread; where the processor has no
// wide lanes both run two.
void BM_WideLanes(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  const bool wide = live_detail::WideLanes();
  Paired(
      state, f,
      [&] {
        live_detail::UseWideLanes(wide);
        OursFrame(f, 1);
      },
      [&] {
        live_detail::UseWideLanes(false);
        OursFrame(f, 1);
      },
      "wide", "narrow");
  live_detail::UseWideLanes(wide);
  state.counters["has_wide"] = wide;
}

void BM_ThreadScaling(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  const int t = static_cast<int>(state.range(1));
  if (t > Cores()) {
    state.SkipWithError("more workers than cores");
    for (auto _ : state) {
    }
    return;
  }
  Paired(state, f, [&] { OursFrame(f, t); }, [&] { OursFrame(f, 1); }, "oursT", "ours1");
  state.counters["workers"] = t;
}

#if defined(QUILLON_HAVE_QT)
// Our colours are red in the low byte; a QImage's are blue.
struct ToQRgb {
  QRgb operator()(std::uint32_t c) const { return 0xFF000000u | ((c & 255u) << 16) | (c & 0xFF00u) | ((c >> 16) & 255u); }
};

// A developer tuning this by hand: today's drops, written straight into a QImage's scan lines
// with a depth buffer of its own, cleared in the timed region as ours are.
void BM_PixelPeer(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  const int t = static_cast<int>(state.range(1));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::vector<std::int32_t> z(static_cast<size_t>(kWidth) * kHeight);
  Paired(
      state, f, [&] { OursFrame(f, t); },
      [&] {
        image.fill(Qt::black);
        std::fill(z.begin(), z.end(), 0);
        PlainReplay<ToQRgb> p{reinterpret_cast<std::uint32_t*>(image.bits()), z.data(), kWidth, kHeight, {}};
        TodaysDrops(f, [&](const DropList& l) { p.run(l); });
      },
      "ours", "peer");
  state.counters["workers"] = t;
}

// The same drops through QPainter: each box a fillRect, each splash a one-pixel one.
void BM_FillRectPeer(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  const int t = static_cast<int>(state.range(1));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::vector<std::int32_t> z(static_cast<size_t>(kWidth) * kHeight);
  const ToQRgb qrgb;
  Paired(
      state, f, [&] { OursFrame(f, t); },
      [&] {
        image.fill(Qt::black);
        std::fill(z.begin(), z.end(), 0);
        QPainter painter(&image);
        // Only its depth test: the painter writes the pixels.
        PlainReplay<ToQRgb> p{nullptr, z.data(), kWidth, kHeight, {}};
        TodaysDrops(f, [&](const DropList& l) {
          p.visit(l, [&](const DropFragment& fr, int X, int Y, bool splash) {
            const QRgb under = reinterpret_cast<const QRgb*>(image.constScanLine(Y))[X];
            const QRgb fill = PlainReplay<ToQRgb>::Mix(qrgb(fr.colour()), under, splash ? -0.5f : fr.c);
            if (splash) {
              painter.fillRect(QRect(X, Y, 1, 1), QColor::fromRgb(fill));
            } else {
              const std::uint32_t box = fr.boxFrom(DropFragment::Box(p.reach[0], p.reach[1], p.reach[2], p.reach[3]));
              const int l = DropFragment::Left(box), u = DropFragment::Up(box);
              painter.fillRect(QRect(X - l, Y - u, l + DropFragment::Right(box) + 1, u + DropFragment::Down(box) + 1),
                               QColor::fromRgb(fill));
            }
          });
        });
        painter.end();
      },
      "ours", "fillrect");
  state.counters["workers"] = t;
}
#endif

// A plain renderer of the same drops written apart from the program (scanline_peer.h), on as
// many threads as ours; its set-up of the jets is inside its timed region, as ours is.
void BM_ScanLinePeer(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  ModelState& m = f.ms;
  const int t = static_cast<int>(state.range(1));
  bench::ScanLinePeer peer;
  std::vector<bench::PeerJet> jets;
  long long peerDrops = 0, oursDrops = 0;
  Paired(
      state, f,
      [&] {
        const long long before = m.render.dropsEvaluated;
        OursFrame(f, t);
        oursDrops = m.render.dropsEvaluated - before;
      },
      [&] {
        jets.clear();
        ForEachJet(f, [&] {
          StubTip(m);
          KeepJetTip(m);
          WhiteLight(m);
          const JetJob job = LiveJob(m);
          const DrawGroup& dg = m.render.dg;
          jets.push_back({HistVRow(m, job.g, job.stchet, job.NumStrui), m.render.HistA.row(job.g, job.NumStrui),
                          m.render.HistB.row(job.g, job.NumStrui), job.slot, static_cast<float>(job.Xend),
                          static_cast<float>(job.Yend), static_cast<float>(job.Zend), job.CosAz, job.SinAz,
                          static_cast<float>(job.Into), job.AzNasadki, static_cast<float>(dg.Kv2 * 3.0 / 1000),
                          static_cast<float>(dg.Ka2 / 10.0 * 2), static_cast<float>(dg.DopPic),
                          static_cast<int>(dg.TypeZapoln), dg.leftReach, dg.rightReach, dg.upReach, dg.downReach,
                          job.colorR, job.colorG, job.colorB});
        });
        const float tt = m.camera.t;
        const bench::PeerCamera cam{m.camera.CosUgolRot,
                                    m.camera.SinUgolRot,
                                    tt,
                                    std::sqrt(1 - tt * tt),
                                    static_cast<float>(m.camera.size),
                                    static_cast<float>(m.camera.KameraOrt),
                                    static_cast<float>(m.camera.KameraY),
                                    static_cast<float>(m.camera.KameraH),
                                    static_cast<float>(m.camera.PosXpic),
                                    static_cast<float>(m.camera.PosYpic),
                                    static_cast<int>(m.camera.GraphWidth),
                                    static_cast<int>(m.camera.GraphHeight),
                                    static_cast<float>(m.pool.SmZscr),
                                    m.playback.A};
        peer.draw(jets, cam, t);
        benchmark::DoNotOptimize(peer.picture.data());
        peerDrops = peer.drops;
      },
      "ours", "scanline");
  state.counters["workers"] = t;
  state.counters["scanline_drops"] = static_cast<double>(peerDrops);
  // The two draw as many drops, or the comparison is of different work.
  state.counters["ours_drops"] = static_cast<double>(oursDrops);
}

// The drops applied in bands of rows against the same frames applied by the calling thread
// alone, both on T workers: bands B of the T apply (and compute between items), the others only
// compute.
void BM_BandedApply(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  const int t = static_cast<int>(state.range(1)), bands = static_cast<int>(state.range(2));
  if (t > Cores()) {
    state.SkipWithError("fewer cores");
    return;
  }
  JetBatch& batch = RenderContextOf(f.ms).batch;
  Paired(
      state, f,
      [&] {
        batch.setBands(bands);
        OursFrame(f, t);
      },
      [&] {
        batch.setBands(0);
        OursFrame(f, t);
      },
      "bands", "serial");
  batch.setBands(0);
  state.counters["workers"] = t;
  state.counters["bands"] = batch.bandsUsed();
}

// One frame's fragments, computed by the program and kept, then written by the benchmark's own
// plain code (the depth test, the mixing and the boxes, no arithmetic of the drops, no function
// of the renderer's) into buffers of its own, cleared in the timed region. Nothing that draws
// these drops can do less.
void BM_Floor(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  ModelState& m = f.ms;
  const int t = static_cast<int>(state.range(1));
  std::vector<DropList> recorded;
  FreshFrame(f, 7);
  const DropFrame frame = DropFrameOf(m);
  ForEachJet(f, [&] {
    StubTip(m);
    KeepJetTip(m);
    WhiteLight(m);
    const JetJob job = LiveJob(m);
    recorded.emplace_back();
    ComputeJetDrops(m, frame, m.render.dg, job, recorded.back());
  });
  std::vector<std::uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  std::vector<std::int32_t> z(pixels.size());
  long long frags = 0;
  for (const DropList& l : recorded) frags += static_cast<long long>(l.frags.size());
  Paired(
      state, f,
      [&] {
        std::fill(pixels.begin(), pixels.end(), 0u);
        std::fill(z.begin(), z.end(), 0);
        PlainReplay<SameColour> p{pixels.data(), z.data(), kWidth, kHeight, {}};
        for (const DropList& l : recorded) p.run(l);
        benchmark::DoNotOptimize(pixels.data());
      },
      [&] { OursFrame(f, t); }, "floor", "ours");
  state.counters["workers"] = t;
  state.counters["fragments"] = static_cast<double>(frags);
}

// The whole tick against its own drops, and the tick's parts timed apart.
void BM_Tick(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  ModelState& m = f.ms;
  const int t = static_cast<int>(state.range(1));
  const bool keyPoints = state.range(2) != 0;
  m.render.drawThreads = t;
  if (keyPoints) f.frmMDI.mnuFastlVisual.choose();
  std::vector<double> tick, clear, sky, ground, pool, scenery, prepared, drops;
  double whileSetUp = 0;
  for (auto _ : state) {
    double t0 = Now();
    FrameTick(f);
    tick.push_back(Now() - t0);
    whileSetUp += RenderContextOf(m).batch.lastDrawn() == JetBatch::Drawn::WhileSetUp;
    t0 = Now();
    PrepareFrame(f);
    clear.push_back(Now() - t0);
    Raster gr(f.frmGraph.pic1.surface());
    t0 = Now();
    DrawGorizont(m, gr, true);  // after the frame preparation, as the tick draws it
    sky.push_back(Now() - t0);
    t0 = Now();
    DrawZemlya(m, gr);
    ground.push_back(Now() - t0);
    t0 = Now();
    DrawBassein3D(m, gr);
    pool.push_back(Now() - t0);
    // The same three as the tick draws them: recorded, and copied back while they repeat.
    PrepareFrame(f);
    t0 = Now();
    DrawBlankScenery3D(m, f.frmGraph.pic1.surface(), true, true, true);
    scenery.push_back(Now() - t0);
    // The frame preparation and the scenery as the tick makes them, over the picture as a frame
    // leaves it: painted black only where the scenery is drawn afresh.
    const DisplaySwitches sw = ReadDisplaySwitches(f);
    t0 = Now();
    PrepareFrameAndScenery(m, sw, f.frmGraph.tickPanel, f.sv.messages);
    prepared.push_back(Now() - t0);
    m.render.jetsThisFrame = 0;
    t0 = Now();
    OursFrame(f, t);
    drops.push_back(Now() - t0);
  }
  if (keyPoints) f.frmMDI.mnuRealVisual.choose();
  m.render.drawThreads = 0;
  state.counters["tick_ms"] = Median(tick);
  state.counters["ticks_drawn_while_set_up"] = whileSetUp / static_cast<double>(tick.empty() ? 1 : tick.size());
  state.counters["clear_ms"] = Median(clear);
  state.counters["sky_ms"] = Median(sky);
  state.counters["ground_ms"] = Median(ground);
  state.counters["pool_ms"] = Median(pool);
  state.counters["scenery_ms"] = Median(scenery);
  state.counters["prepared_ms"] = Median(prepared);
  state.counters["drops_ms"] = Median(drops);
  state.counters["tick_per_drops"] = Median(tick) / Median(drops);
  state.counters["workers"] = t;
}

// How long the pool's helpers take to arrive at a run, 5 ms after the last one (as a live frame
// finds them asleep): a run of 2000 items of 2 microseconds each on T threads, every thread
// noting when it took its first. The run lasts about 4 ms on one thread, so that every helper
// can arrive before it ends.
void BM_PoolWake(benchmark::State& state) {
  const int t = static_cast<int>(state.range(0));
  DrawPool pool;
  std::vector<double> firstArrival, lastArrival, arrived;
  static std::atomic<int> run{0};
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int me = ++run;
    std::vector<double> arrival(static_cast<size_t>(t), -1);
    std::atomic<int> count{0};
    const std::thread::id caller = std::this_thread::get_id();
    const double start = Now();
    pool.run(
        2000, t,
        [&](size_t, size_t) {
          thread_local int seen = 0;
          const double now = Now();
          if (seen != me) {
            seen = me;
            const int k = count.fetch_add(1);
            if (std::this_thread::get_id() != caller && k < t) arrival[static_cast<size_t>(k)] = now - start;
          }
          while (Now() - now < 0.002) {
          }
        },
        [](size_t, size_t) {});
    std::vector<double> helpers;
    for (double a : arrival)
      if (a >= 0) helpers.push_back(a * 1000);
    arrived.push_back(static_cast<double>(helpers.size()));
    if (helpers.empty()) continue;
    std::sort(helpers.begin(), helpers.end());
    firstArrival.push_back(helpers.front());
    lastArrival.push_back(helpers.back());
  }
  state.counters["first_helper_us"] = Median(firstArrival);
  state.counters["last_helper_us"] = Median(lastArrival);
  state.counters["helpers_arrived"] = Median(arrived);
  state.counters["workers"] = t;
}

// Whole ticks one after another on the same threads, as the live view runs them (the tick of
// Tick/parts follows the timing of its parts, which redraw the frame in between, and Cpu
// alternates thread counts): the median and the slowest tenth's bound, ms.
void BM_TickSteady(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  ModelState& m = f.ms;
  m.render.drawThreads = static_cast<int>(state.range(1));
  for (int k = 0; k < 3; ++k) FrameTick(f);
  std::vector<double> tick;
  for (auto _ : state) {
    const double t0 = Now();
    FrameTick(f);
    tick.push_back(Now() - t0);
  }
  m.render.drawThreads = 0;
  state.counters["tick_ms"] = Median(tick);
  std::sort(tick.begin(), tick.end());
  state.counters["tick_p90_ms"] = tick.empty() ? 0 : tick[tick.size() * 9 / 10];
  state.counters["workers"] = static_cast<double>(state.range(1));
}

// The whole program's CPU time (every thread of the process) and the wall time of whole ticks
// at T workers against one, ticks in turn (1, T, 1, T ...): the cost of the threads' coordination
// shows as CPU spent beyond the one thread's.
void BM_TickCpu(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  ModelState& m = f.ms;
  const int t = static_cast<int>(state.range(1));
  double cpu1 = 0, cpuT = 0, wall1 = 0, wallT = 0, callerT = 0;
  long long frames = 0;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      m.render.drawThreads = side == 0 ? 1 : t;
      const double w0 = Now(), c0 = ProcessCpuMs(), t0 = ThreadCpuMs();
      FrameTick(f);
      const double c = ProcessCpuMs() - c0, w = Now() - w0;
      (side == 0 ? cpu1 : cpuT) += c;
      (side == 0 ? wall1 : wallT) += w;
      if (side == 1) callerT += ThreadCpuMs() - t0;
    }
    ++frames;
  }
  m.render.drawThreads = 0;
  const double n = static_cast<double>(frames > 0 ? frames : 1);
  state.counters["cpu_T_over_1"] = cpu1 > 0 ? cpuT / cpu1 : 0;
  state.counters["cpu_ms_1"] = cpu1 / n;
  state.counters["cpu_ms_T"] = cpuT / n;
  state.counters["caller_ms_T"] = callerT / n;
  state.counters["wall_ms_1"] = wall1 / n;
  state.counters["wall_ms_T"] = wallT / n;
  state.counters["workers"] = t;
}

// Peak resident memory of the process so far, MB (VmHWM): run alone with a filter for one scene.
void BM_PeakMemory(benchmark::State& state) {
  Fountain& f = SceneArg(state);
  for (auto _ : state) FrameTick(f);
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) state.counters["peak_MB"] = std::stod(line.substr(6)) / 1024.0;
}

// The heaviest settings the panels allow (16 groups of 128 type-12 nozzles at density 1000) in
// the desktop's live view, on its 150 ms drawing budget: each frame's length against the budget
// and the share it drew. Drawn in full such a frame takes tens of seconds.
void BM_BudgetedHeaviest(benchmark::State& state) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  f.frmGraph.resizePicture(kWidth, kHeight);
  test::RingOfGroups(f.ms, 16, 128, 12, 1000);
  f.frmMDI.mnuFastlVisual.choose();
  for (int k = 0; k < 12; ++k) FrameTick(f);
  f.frmMDI.mnuRealVisual.choose();
  f.liveDrawBudgetMs = 150;
  std::vector<double> ms, thin, jet;
  ModelState& m = f.ms;
  DropList list;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    FrameTick(f);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    thin.push_back(f.lastThinned);
    // One jet of the frame in full, on this thread: the most the budget's check can overrun by.
    state.PauseTiming();
    const auto j0 = std::chrono::steady_clock::now();
    ComputeJetDrops(m, DropFrameOf(m), m.render.dg, JetOf(m), list);
    jet.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - j0).count());
    state.ResumeTiming();
  }
  // Frames past the budget and one jet, after the first ones that find the share.
  int over = 0;
  for (size_t k = std::min<size_t>(ms.size() / 2, 8); k < ms.size(); ++k) over += ms[k] > 150 + jet[k];
  state.counters["frames_over_budget_and_one_jet"] = over;
  // The first frames find the share; the figures are of the frames after them.
  const size_t settle = std::min<size_t>(ms.size() / 2, 8);
  std::vector<double> late(ms.begin() + static_cast<long>(settle), ms.end());
  std::vector<double> lateThin(thin.begin() + static_cast<long>(settle), thin.end());
  std::sort(late.begin(), late.end());
  std::sort(lateThin.begin(), lateThin.end());
  if (late.empty()) return;
  state.counters["tick_over_budget"] = late[late.size() / 2] / 150;
  state.counters["tick_over_budget_max"] = late.back() / 150;
  state.counters["first_tick_over_budget"] = ms.front() / 150;
  state.counters["thinned_1_in"] = lateThin[lateThin.size() / 2];
  state.counters["frames_counted"] = static_cast<double>(late.size());
}

int IterationsOf(int scene) { return scene == 2 ? 3 : (scene == 1 ? 10 : 60); }

void Register() {
  auto each = [](benchmark::internal::Benchmark* b) {
    // One iteration count per scene: the large one runs a second a frame.
    b->Unit(benchmark::kMillisecond);
    return b;
  };
  for (int s = 0; s < 3; ++s) {
    const int it = IterationsOf(s);
    each(benchmark::RegisterBenchmark("Gain/single_thread_vs_frozen", BM_GainSingleThread))->Args({s})->Iterations(it);
    each(benchmark::RegisterBenchmark("Lanes/four_vs_two", BM_WideLanes))->Args({s})->Iterations(it);
    for (int t : {2, 4, 8})
      if (t <= Cores()) each(benchmark::RegisterBenchmark("Threads/T_vs_1", BM_ThreadScaling))->Args({s, t})->Iterations(it);
#if defined(QUILLON_HAVE_QT)
    for (int t : {1, MaxThreads()}) {
      each(benchmark::RegisterBenchmark("Peer/pixel_buffer_vs_ours", BM_PixelPeer))->Args({s, t})->Iterations(it);
      each(benchmark::RegisterBenchmark("Peer/fillrect_vs_ours", BM_FillRectPeer))->Args({s, t})->Iterations(it);
      each(benchmark::RegisterBenchmark("Peer/scanline_vs_ours", BM_ScanLinePeer))->Args({s, t})->Iterations(it);
    }
#endif
    for (int t : {2, 4, 8})
      for (int bands : {std::max(1, t / 4), t})
        if (t <= Cores())
          each(benchmark::RegisterBenchmark("Apply/bands_vs_serial", BM_BandedApply))->Args({s, t, bands})->Iterations(it);
    for (int t : {1, MaxThreads()})
      each(benchmark::RegisterBenchmark("Floor/ours_vs_replay", BM_Floor))->Args({s, t})->Iterations(it);
    for (int t : {1, 2, 4, 8})
      if (t <= MaxThreads()) each(benchmark::RegisterBenchmark("Tick/parts", BM_Tick))->Args({s, t, 0})->Iterations(it);
    if (s == 2) each(benchmark::RegisterBenchmark("Tick/parts", BM_Tick))->Args({s, MaxThreads(), 1})->Iterations(it);
    for (int t : {1, MaxThreads()})
      each(benchmark::RegisterBenchmark("Tick/steady", BM_TickSteady))->Args({s, t})->Iterations(s == 2 && t == 1 ? 10 : 60);
    each(benchmark::RegisterBenchmark("Memory/peak", BM_PeakMemory))->Args({s})->Iterations(1);
    // 200 ticks a side; the large scene, a second a tick on one thread, 20.
    each(benchmark::RegisterBenchmark("Cpu/tick_T_vs_1", BM_TickCpu))->Args({s, MaxThreads()})->Iterations(s == 2 ? 20 : 200);
  }
  each(benchmark::RegisterBenchmark("Budget/heaviest_live_tick", BM_BudgetedHeaviest))->Iterations(108);
  for (int t : {2, 4, 8})
    if (t <= Cores()) each(benchmark::RegisterBenchmark("Pool/wake", BM_PoolWake))->Args({t})->Iterations(40);
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("cores %d, workers at most %d\n", Cores(), MaxThreads());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
