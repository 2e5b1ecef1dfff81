// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs in one process draw with contexts of their own: ticked in turn on one thread or
// side by side on two, each gives frame for frame the pictures it gives alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/camera.h"
#include "render/render_context.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

std::uint64_t Fnv(std::uint64_t h, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t k = 0; k < bytes; ++k) h = (h ^ p[k]) * 1099511628211ull;
  return h;
}

// A program set up as a user would leave it, ticked frame by frame; each frame's picture and
// depth buffer go into one hash.
struct Program {
  struct Kind {
    const char* name;
    int width, height, threads;
    std::uint32_t seed;
    std::function<void(Fountain&)> setup;
    std::function<void(Fountain&, int)> beforeFrame;  // may be empty
  };

  explicit Program(const Kind& kind) : k(kind), f(hs.services()) {
    f.load();
    f.frmGraph.resizePicture(k.width, k.height);
    if (k.setup) k.setup(f);
    f.ms.render.drawThreads = k.threads;
    hs.random.seed(k.seed);
  }
  void tick() {
    if (k.beforeFrame) k.beforeFrame(f, frame);
    FrameTick(f);
    ++frame;
    const Surface& s = f.frmGraph.pic1.surface();
    std::uint64_t h = Fnv(1469598103934665603ull, s.pixels.data(), s.pixels.size() * sizeof(std::uint32_t));
    h = Fnv(h, f.ms.cam.Zbuf.data(), f.ms.cam.Zbuf.size() * sizeof(Long));
    hashes.push_back(h);
    lit = 0;
    for (std::uint32_t p : s.pixels) lit += p != 0;
  }

  Kind k;
  HeadlessServices hs;
  Fountain f;
  int frame = 0;
  int lit = 0;
  std::vector<std::uint64_t> hashes;
};

// Several groups of multi-jet, rotating and plain nozzles in coloured light.
void Groups(Fountain& f) {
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
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  f.frmMDI.mnuColorStreamPersp.choose();
}

// The camera walks round: the horizon, ground and pool are drawn afresh every frame (their
// fills and projected corners), and the pixel tables stay.
void Walk(Fountain& f, int frame) {
  f.ms.camera.KameraY = 900 + 15 * frame;
  f.ms.camera.KameraH = 150 + 4 * frame;
  f.ms.camera.KameraInCentr = 0;
  ChooseElevation(f.ms);
  DeriveCamera(f.ms);
}

const Program::Kind kKinds[] = {
    {"groups on 3 threads", 200, 150, 3, 4242, Groups, {}},
    {"start-up fountain, camera walking, 2 threads", 320, 240, 2, 77, {}, Walk},
    {"groups in plan, 1 thread", 160, 120, 1, 5,
     [](Fountain& f) {
       Groups(f);
       f.frmMDI.mnuVievIzo.choose();
     },
     {}},
};
constexpr int kFrames = 14;

std::vector<std::uint64_t> Alone(const Program::Kind& kind) {
  Program p(kind);
  for (int k = 0; k < kFrames; ++k) p.tick();
  return p.hashes;
}

TEST(RenderContext, ProgramsSideBySideDrawAsEachDoesAlone) {
  std::vector<std::vector<std::uint64_t>> alone;
  for (const Program::Kind& kind : kKinds) {
    alone.push_back(Alone(kind));
    Program probe(kind);
    probe.tick();
    // A picture with water and scenery in it, not a blank one that agrees trivially.
    ASSERT_GT(probe.lit, kind.width * kind.height / 20) << kind.name;
  }
  // The frames of one program differ from one another and from the other programs'.
  for (size_t a = 0; a < alone.size(); ++a) {
    EXPECT_NE(alone[a].front(), alone[a].back()) << kKinds[a].name;
    for (size_t b = a + 1; b < alone.size(); ++b) EXPECT_NE(alone[a], alone[b]) << kKinds[a].name;
  }

  // In turn on this thread: each program's tick between two of another's.
  {
    std::vector<std::unique_ptr<Program>> ps;
    for (const Program::Kind& kind : kKinds) ps.push_back(std::make_unique<Program>(kind));
    for (int k = 0; k < kFrames; ++k)
      for (auto& p : ps) p->tick();
    for (size_t a = 0; a < ps.size(); ++a) EXPECT_EQ(ps[a]->hashes, alone[a]) << "in turn: " << kKinds[a].name;
  }

  // At the same time on threads of their own, each with its drawing threads.
  {
    std::vector<std::unique_ptr<Program>> ps;
    for (const Program::Kind& kind : kKinds) ps.push_back(std::make_unique<Program>(kind));
    std::vector<std::thread> runs;
    for (auto& p : ps)
      runs.emplace_back([&p] {
        for (int k = 0; k < kFrames; ++k) p->tick();
      });
    for (std::thread& t : runs) t.join();
    for (size_t a = 0; a < ps.size(); ++a) EXPECT_EQ(ps[a]->hashes, alone[a]) << "side by side: " << kKinds[a].name;
  }
}

TEST(RenderContext, EachProgramHasItsOwnContext) {
  HeadlessServices ha, hb;
  Fountain a(ha.services()), b(hb.services());
  RenderContext& ca = RenderContextOf(a.ms);
  EXPECT_EQ(&ca, &RenderContextOf(a.ms));
  EXPECT_NE(&ca, &RenderContextOf(b.ms));
  EXPECT_NE(&ca.pool, &RenderContextOf(b.ms).pool);
}

}  // namespace
