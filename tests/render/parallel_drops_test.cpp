// SPDX-License-Identifier: GPL-3.0-or-later
// The drops of a frame are computed on several threads and applied in the jets' order: the
// picture, the depth buffer and everything the frame leaves behind must not depend on the
// number of threads, and a seed must repeat a render exactly.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/camera.h"
#include "render/draw_pool.h"
#include "render/jet_random.h"
#include "render/jets.h"
#include "render/render_context.h"
#include "support/ring_scene.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// What a run of frames leaves: the picture, the depth keys, the last projection and the
// portion histories of the drawn groups.
struct Outcome {
  std::vector<std::uint32_t> pixels;
  std::vector<Long> zbuf;
  Long Xpic = 0, Ypic = 0;
  Boolean visible = 0;
  bool hidden = false;
  std::vector<float> histA;
  std::vector<float> histV0;  // group 0's speed rows of the first nozzles
  long long drops = 0;
  long long fragments = 0;  // applied in the last frame
};

// Four groups around the pool: multi-jet nozzles, a rotating nozzle and plain ones, with
// coloured light, so that stubs, drops and splashes of many jets interleave.
void Busy(Fountain& f) {
  ModelState& m = f.ms;
  const int types[4] = {5, 2, 0, 9};
  for (int g = 0; g < 4; ++g) {
    const double a = kTurnFine * g / 4;
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = 6;
    m.stores.GR(g, grp::TypeNasadki) = types[g];
    m.stores.GR(g, grp::Height) = 300 + 60 * g;
    m.stores.GR(g, grp::Rad) = 50;
    m.stores.GR(g, grp::Xbeg) = CLng(220 * std::cos(a));
    m.stores.GR(g, grp::Ybeg) = CLng(220 * std::sin(a));
  }
  m.stores.GR(2, grp::Angle) = 60;
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  f.frmMDI.mnuColorStreamPersp.choose();
}

Outcome Render(int threads, std::uint32_t seed, int frames, const std::function<void(Fountain&)>& setup,
               int width = 200, int height = 150) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  f.frmGraph.resizePicture(width, height);
  setup(f);
  f.ms.render.drawThreads = threads;
  hs.random.seed(seed);
  for (int k = 0; k < frames; ++k) FrameTick(f);
  Outcome o;
  const ModelState& m = f.ms;
  o.pixels = f.frmGraph.pic1.surface().pixels;
  o.zbuf = m.cam.Zbuf;
  o.Xpic = m.cam.Xpic;
  o.Ypic = m.cam.Ypic;
  o.visible = m.cam.FlagVisible;
  o.hidden = m.cam.pictureHidden;
  o.histA = m.render.HistA.flat();
  for (int n = 0; n < 6; ++n)
    for (int jet = 0; jet < 19; ++jet)
      if (const Single* row = HistVRowIfMade(m, 0, n, jet)) o.histV0.insert(o.histV0.end(), row, row + kHistSlots);
  o.drops = m.render.dropsEvaluated;
  o.fragments = RenderContextOf(m).batch.fragmentsApplied();
  return o;
}

int DifferingPixels(const Outcome& a, const Outcome& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int n = 0;
  for (size_t k = 0; k < a.pixels.size(); ++k) n += a.pixels[k] != b.pixels[k];
  return n;
}

int Lit(const Outcome& o) {
  int n = 0;
  for (std::uint32_t p : o.pixels) n += p != 0;
  return n;
}

void ExpectSame(const Outcome& a, const Outcome& b, const std::string& what) {
  EXPECT_EQ(DifferingPixels(a, b), 0) << what;
  EXPECT_TRUE(a.zbuf == b.zbuf) << what;
  EXPECT_EQ(a.Xpic, b.Xpic) << what;
  EXPECT_EQ(a.Ypic, b.Ypic) << what;
  EXPECT_EQ(a.visible, b.visible) << what;
  EXPECT_EQ(a.hidden, b.hidden) << what;
  EXPECT_TRUE(a.histA == b.histA) << what;
  EXPECT_TRUE(a.histV0 == b.histV0) << what;
  EXPECT_EQ(a.drops, b.drops) << what;
}

TEST(ParallelDrops, PictureIsTheSameForEveryThreadCount) {
  const Outcome one = Render(1, 4242, 30, Busy);
  // A busy picture, not an empty one that trivially agrees.
  ASSERT_GT(one.drops, 100000);
  ASSERT_GT(Lit(one), 3000);
  for (int threads : {2, 3, 8}) {
    const Outcome many = Render(threads, 4242, 30, Busy);
    ExpectSame(one, many, std::to_string(threads) + " threads");
    // With helpers the drops behind the one before them at their pixel are not applied at all,
    // and the picture is still the one thread's.
    EXPECT_LT(many.fragments, one.fragments) << threads << " threads";
  }
}

TEST(ParallelDrops, FewJetsSplitIntoPiecesGiveTheSamePicture) {
  // The start-up fountain has a handful of jets: with several workers each jet's portions are
  // shared out in ranges, whose lists must join into the jet's own.
  // Denser than it starts, so that its frames are worth the threads: a frame of a few thousand
  // drops runs on the calling thread alone.
  auto dense = [](Fountain& f) { f.frm1.hsbDopPic.setValue(150); };
  const Outcome one = Render(1, 11, 25, dense, 400, 300);
  ASSERT_GT(one.drops, 25 * 40000);
  for (int threads : {3, 8, 16}) ExpectSame(one, Render(threads, 11, 25, dense, 400, 300), std::to_string(threads) + " threads");
}

// The camera set by hand at distance y and height h, not aimed at the centre.
void CameraAt(Fountain& f, Long y, Long h) {
  f.ms.camera.KameraY = y;
  f.ms.camera.KameraH = h;
  f.ms.camera.KameraInCentr = 0;
  ChooseElevation(f.ms);
  DeriveCamera(f.ms);
}

TEST(ParallelDrops, CameraAmongTheJetsGivesTheSamePictureOnEveryThreadCount) {
  // The camera stands inside the fountain: drops behind it hide the picture and repeat the last
  // projection, which must be the same last projection whatever thread computed them.
  auto inside = [](Fountain& f) {
    Busy(f);
    CameraAt(f, 150, 200);
  };
  const Outcome one = Render(1, 7, 12, inside);
  ASSERT_TRUE(one.hidden);
  ExpectSame(one, Render(8, 7, 12, inside), "8 threads, camera inside");
}

// Wide jets of several groups crossing one another in front of the camera: their drop boxes
// (ellipses of up to 7 x 12 pixels) reach across many pixels either way, and drops of
// different jets fall on the same pixels, translucent over what is there, so that any drawing
// that splits the picture among threads (bands or tiles) paints boxes across its borders and
// must still give every pixel and depth cell its drops in the jets' order.
void Crossing(Fountain& f) {
  ModelState& m = f.ms;
  const int types[5] = {5, 0, 9, 2, 5};
  const int widths[5] = {6, 3, 5, 4, 2};
  for (int g = 0; g < 5; ++g) {
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = 5;
    m.stores.GR(g, grp::TypeNasadki) = types[g];
    m.stores.GR(g, grp::Height) = 250 + 40 * g;
    m.stores.GR(g, grp::Rad) = 40;
    m.stores.GR(g, grp::Dstrui) = widths[g];
    // Close together, so that their water overlaps on the picture.
    m.stores.GR(g, grp::Xbeg) = 30 * g - 60;
    m.stores.GR(g, grp::Ybeg) = 20 * (g % 2);
  }
  m.stores.GR(1, grp::Angle) = 45;
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  f.frmMDI.mnuColorStreamPersp.choose();
}

TEST(ParallelDrops, WideBoxesAcrossBandBordersGiveTheSamePicture) {
  // Among the jets the camera sees stubs run off the picture and points fall behind it, whose
  // drops repeat the last projection of whatever was drawn before them.
  auto cameraAmong = [](Fountain& f) {
    Crossing(f);
    CameraAt(f, 100, 180);
  };
  struct Case {
    const char* name;
    std::function<void(Fountain&)> setup;
  };
  const Case cases[] = {{"wide crossing jets", Crossing}, {"camera among them", cameraAmong}};
  for (const Case& c : cases) {
    const Outcome one = Render(1, 31, 14, c.setup, 240, 160);
    ASSERT_GT(one.drops, 50000) << c.name;
    ASSERT_GT(Lit(one), 4000) << c.name;
    for (int threads : {2, 3, 8})
      ExpectSame(one, Render(threads, 31, 14, c.setup, 240, 160), std::string(c.name) + ", " + std::to_string(threads) + " threads");
  }
}

// Enough jets that a frame is drawn while it is set up: ten groups on a ring, two of them
// rotating and plain nozzles among the multi-jet ones, whose jets' histories are written by the
// set-up of their group while the groups before it are computed.
void BigRing(Fountain& f) {
  ModelState& m = f.ms;
  test::RingOfGroups(m, 10, 40, 5);
  m.stores.GR(3, grp::TypeNasadki) = 2;
  m.stores.GR(7, grp::TypeNasadki) = 0;
  m.stores.GR(7, grp::Angle) = 50;
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  f.frmMDI.mnuColorStreamPersp.choose();
}

TEST(ParallelDrops, ABigFrameDrawnWhileItIsSetUpGivesTheOneThreadPicture) {
  // Frames after the first that a front end shows are drawn while they are set up; between the
  // third and the fourth two groups gain nozzles, so that the fourth outgrows what the third left
  // it and ends the frame drawn whole. Frames nobody shows are drawn after their set-up.
  struct Run {
    Outcome o;
    std::vector<JetBatch::Drawn> drawn;
  };
  auto run = [](int threads, bool shown) {
    HeadlessServices hs;
    Fountain f(hs.services());
    f.load();
    f.frmGraph.resizePicture(200, 150);
    if (shown) f.frmGraph.pic1.repainted = [] {};
    BigRing(f);
    f.ms.render.drawThreads = threads;
    hs.random.seed(77);
    Run r;
    for (int k = 0; k < 5; ++k) {
      if (k == 3) {
        f.ms.stores.GR(1, grp::Nstr) = 64;
        f.ms.stores.GR(8, grp::Nstr) = 64;
        GeomAllGroupes(f.ms);
        StruiAllGroupes(f.ms);
      }
      FrameTick(f);
      r.drawn.push_back(RenderContextOf(f.ms).batch.lastDrawn());
    }
    const ModelState& m = f.ms;
    r.o.pixels = f.frmGraph.pic1.surface().pixels;
    r.o.zbuf = m.cam.Zbuf;
    r.o.Xpic = m.cam.Xpic;
    r.o.Ypic = m.cam.Ypic;
    r.o.visible = m.cam.FlagVisible;
    r.o.hidden = m.cam.pictureHidden;
    r.o.histA = m.render.HistA.flat();
    r.o.drops = m.render.dropsEvaluated;
    return r;
  };
  using D = JetBatch::Drawn;
  const Run one = run(1, true);
  ASSERT_GT(Lit(one.o), 3000);
  for (D d : one.drawn) EXPECT_EQ(d, D::Whole);
  auto kinds = [](const Run& r) {
    std::string s;
    for (D d : r.drawn) s += std::to_string(static_cast<int>(d));
    return s;
  };
  for (int threads : {3, 8}) {
    const Run many = run(threads, true);
    ExpectSame(one.o, many.o, std::to_string(threads) + " threads");
    const std::vector<D> expected = {D::Whole, D::WhileSetUp, D::WhileSetUp, D::WhileSetUpThenWhole, D::WhileSetUp};
    EXPECT_TRUE(many.drawn == expected) << threads << " threads: " << kinds(many);
  }
  const Run unseen = run(8, false);
  ExpectSame(one.o, unseen.o, "8 threads, not shown");
  EXPECT_TRUE(unseen.drawn == std::vector<D>(5, D::Whole)) << kinds(unseen);
}

TEST(ParallelDrops, SeedRepeatsARenderAndAnotherSeedDoesNot) {
  const Outcome a = Render(8, 99, 20, Busy), b = Render(8, 99, 20, Busy), c = Render(8, 100, 20, Busy);
  ExpectSame(a, b, "same seed");
  EXPECT_GT(DifferingPixels(a, c), 100);
}

TEST(ParallelDrops, ThreadCountsResolveWithinBounds) {
  const int d = DefaultDrawThreads();
  EXPECT_GE(d, 1);
  EXPECT_LE(d, 64);
  EXPECT_EQ(ResolveDrawThreads(0), d);
  EXPECT_EQ(ResolveDrawThreads(-3), d);
  EXPECT_EQ(ResolveDrawThreads(1), 1);
  EXPECT_EQ(ResolveDrawThreads(6), 6);
  EXPECT_EQ(ResolveDrawThreads(1000), 64);
}

TEST(ParallelDrops, PoolAppliesInOrderWhateverFinishesFirst) {
  // Items that finish out of order (the early ones are the slow ones) are still applied 0, 1, 2...
  DrawPool pool;
  std::vector<size_t> applied;
  std::vector<int> computed(200, 0);
  for (int threads : {1, 2, 8}) {
    applied.clear();
    std::fill(computed.begin(), computed.end(), 0);
    pool.run(
        200, threads,
        [&](size_t k, size_t) {
          volatile double x = 0;
          for (size_t r = 0; r < (200 - k) * 200; ++r) x = x + std::sqrt(static_cast<double>(r));
          computed[k] += 1;
        },
        [&](size_t k, size_t) {
          ASSERT_EQ(computed[k], 1) << k;
          applied.push_back(k);
        });
    ASSERT_EQ(applied.size(), 200u) << threads;
    for (size_t k = 0; k < applied.size(); ++k) ASSERT_EQ(applied[k], k) << threads;
  }
}

TEST(ParallelDrops, PoolRunsBackToBackWithASlowPainterFinishEveryItem) {
  // A painter slower than the computing fills the window: helpers fall asleep for want of room
  // and are woken by one another, runs follow one another at once with other thread counts, and
  // each must still compute every item once and apply it in order.
  DrawPool pool;
  std::vector<std::atomic<int>> computed(400);
  int runs = 0;
  for (int round = 0; round < 40; ++round) {
    const int threads = 2 + round * 5 % 7;
    const size_t n = static_cast<size_t>(round * 37 % 400);
    for (size_t k = 0; k < n; ++k) computed[k].store(0);
    size_t next = 0;
    pool.run(
        n, threads, [&](size_t k, size_t) { computed[k].fetch_add(1); },
        [&](size_t k, size_t) {
          ASSERT_EQ(k, next) << "round " << round;
          ASSERT_EQ(computed[k].load(), 1) << "round " << round << " item " << k;
          ++next;
          const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(k % 3 == 0 ? 40 : 2);
          while (std::chrono::steady_clock::now() < until) {
          }
        });
    ASSERT_EQ(next, n) << "round " << round;
    for (size_t k = 0; k < n; ++k) ASSERT_EQ(computed[k].load(), 1) << "round " << round << " item " << k;
    ++runs;
  }
  EXPECT_EQ(runs, 40);
}

TEST(ParallelDrops, PoolTakesItemsThatArriveWhileItRuns) {
  // Items are handed over in bursts while the caller does work of its own, the caller applies
  // what the helpers have computed between the bursts, and finish() applies the rest: every item
  // is computed once and applied in order, none before it is handed over, and what is computed
  // when the caller comes is applied then.
  DrawPool pool;
  for (int threads : {2, 3, 8}) {
    const size_t total = 300, burst = 5;  // a burst fits in the window of any thread count
    std::vector<std::atomic<int>> computed(total);
    for (auto& c : computed) c.store(0);
    size_t handed = 0, next = 0;
    const std::function<void(size_t, size_t)> compute = [&](size_t k, size_t) {
      volatile double x = 0;
      for (size_t r = 0; r < (k % 7) * 300; ++r) x = x + std::sqrt(static_cast<double>(r));
      computed[k].fetch_add(1);
    };
    const std::function<void(size_t, size_t)> apply = [&](size_t k, size_t) {
      ASSERT_EQ(k, next) << threads;
      ASSERT_LT(k, handed) << threads;
      ASSERT_EQ(computed[k].load(), 1) << threads << " item " << k;
      ++next;
    };
    pool.begin(threads, compute);
    while (handed < total / 2) {
      handed += burst;
      pool.extend(handed);
      // The caller's own work: here, waiting until the helpers have computed the burst.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (computed[handed - 1].load() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
      for (size_t k = next; k < handed; ++k)
        while (computed[k].load() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
      // An item counts as computed a moment after its function returns: what is ready is
      // applied at each call, and the calls go on until the burst is in.
      do pool.applyReady(apply);
      while (next < handed && std::chrono::steady_clock::now() < giveUp && (std::this_thread::yield(), true));
      EXPECT_EQ(next, handed) << threads;
    }
    // The rest at once, applied by finish() with the caller computing too.
    handed = total;
    pool.finish(total, apply);
    EXPECT_EQ(next, total) << threads;
    for (size_t k = 0; k < total; ++k) ASSERT_EQ(computed[k].load(), 1) << threads << " item " << k;
  }
}

TEST(ParallelDrops, JetStreamsDependOnSeedAndJetOnly) {
  JetRandom a(5, 17), b(5, 17), c(5, 18), d(6, 17);
  int sameC = 0, sameD = 0;
  for (int k = 0; k < 1000; ++k) {
    const float x = a.next();
    ASSERT_EQ(x, b.next());
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    sameC += x == c.next();
    sameD += x == d.next();
  }
  EXPECT_LT(sameC, 3);
  EXPECT_LT(sameD, 3);
}

}  // namespace
