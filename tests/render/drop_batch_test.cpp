// SPDX-License-Identifier: GPL-3.0-or-later
// The drop loop works eight drops at a time, two or four lanes per instruction, wherever every rounding
// of a jet is proved in range. Its fragments must be exactly those of the drop-by-drop loop with
// every rounding checked: same kinds, pixels, depth keys, colours, factors and boxes, in the same
// order, on every kind of jet and view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "engine/frame_tick.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/jets.h"
#include "render/live_streams.h"
#include "render/trajectory.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// Groups around the pool with plain, multi-jet and rotating nozzles.
void Groups(Fountain& f) {
  ModelState& m = f.ms;
  const int types[4] = {5, 2, 0, 9};
  for (int g = 0; g < 4; ++g) {
    const double a = kTurnFine * g / 4;
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = 5;
    m.stores.GR(g, grp::TypeNasadki) = types[g];
    m.stores.GR(g, grp::Height) = 300 + 60 * g;
    m.stores.GR(g, grp::Rad) = 50;
    m.stores.GR(g, grp::Xbeg) = CLng(220 * std::cos(a));
    m.stores.GR(g, grp::Ybeg) = CLng(220 * std::sin(a));
    m.stores.GR(g, grp::DopPic) = 7 + 4 * g;  // drop counts of every remainder by eight
    m.stores.GR(g, grp::TypeZapoln) = g % 3;
  }
  m.stores.GR(2, grp::Angle) = 60;
  GeomAllGroupes(m);
  StruiAllGroupes(m);
}

struct Case {
  const char* name;
  std::function<void(Fountain&)> setup;
  int width = 200, height = 150;
  bool coloured = false;
  std::uint32_t thin = 1;
  // What the case is there to reach.
  bool splashes = false, behind = false, outside = false;
};

struct Seen {
  long long drops = 0, frags = 0, jets = 0, oddJets = 0, splashes = 0, again = 0, outside = 0;
  bool hid = false;
};

bool SameFragment(const DropFragment& a, const DropFragment& b) {
  return a.key == b.key && a.X == b.X && a.Y == b.Y && a.colourKind == b.colourKind &&
         std::memcmp(&a.c, &b.c, sizeof a.c) == 0;
}

std::string Describe(const DropFragment& f) {
  std::ostringstream s;
  s << "kind " << f.kind() << " at (" << f.X << "," << f.Y << ") key " << f.key << " colour " << std::hex << f.colour()
    << std::dec << " c " << f.c << " streak " << (f.colourKind >> 27);
  return s.str();
}

// Compares the two loops on one jet's portions k0 up to k1; answers false at the first difference.
bool Compare(const ModelState& m, const DropFrame& frame, const JetJob& job, int k0, int k1, Seen& seen,
             const std::string& where) {
  DropList batched, plain;
  ComputeJetDrops(m, frame, m.render.dg, job, batched, k0, k1);
  live_detail::ComputeJetDropsOneByOne(m, frame, m.render.dg, job, plain, k0, k1);
  EXPECT_EQ(batched.drops, plain.drops) << where;
  EXPECT_EQ(batched.hidPicture, plain.hidPicture) << where;
  EXPECT_EQ(batched.frags.size(), plain.frags.size()) << where;
  const size_t n = std::min(batched.frags.size(), plain.frags.size());
  for (size_t k = 0; k < n; ++k) {
    if (!SameFragment(batched.frags[k], plain.frags[k])) {
      ADD_FAILURE() << where << ": fragment " << k << " is " << Describe(batched.frags[k]) << ", drop by drop "
                    << Describe(plain.frags[k]);
      return false;
    }
  }
  seen.drops += plain.drops;
  seen.frags += static_cast<long long>(plain.frags.size());
  seen.oddJets += plain.drops % 2;
  seen.hid = seen.hid || plain.hidPicture;
  for (const DropFragment& f : plain.frags) {
    seen.splashes += f.kind() == DropFragment::kSplash || f.kind() == DropFragment::kAgainSplash;
    seen.again += f.kind() == DropFragment::kAgain || f.kind() == DropFragment::kAgainSplash;
    seen.outside += f.kind() == DropFragment::kOutside;
  }
  return batched.drops == plain.drops && batched.frags.size() == plain.frags.size() &&
         batched.hidPicture == plain.hidPicture;
}

// Every jet of a frame set up as the tick sets it up, after frames of flight, compared whole and
// in two ranges of portions (as the workers share out a jet).
Seen CompareFrame(const Case& c) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  f.frmGraph.resizePicture(c.width, c.height);
  c.setup(f);
  hs.random.seed(777);
  for (int k = 0; k < 40; ++k) FrameTick(f);
  ModelState& m = f.ms;
  m.render.frameSeed = 0x5EED;
  m.render.jetsThisFrame = 0;
  DropFrame frame = DropFrameOf(m);
  frame.thin = c.thin;
  Seen seen;
  if (m.frame.i > 99) m.frame.i = 0;
  for (int g = m.group.NgrBeg; g <= Clamp<int>(m.group.NgrEnd, 0, kGroups - 1); ++g) {
    if (m.stores.GR(g, grp::GroupeView) != 1) continue;
    m.group.Ngr = g;
    LoadDrawGroup(m, false);
    for (int n = 0; n < NozzleLoopCount(m); ++n) {
      m.frame.stchet = static_cast<Integer>(n);
      NaporNasadki(m);
      LoadNozzle(m);
      for (int j = 0; j < JetLoopCount(m); ++j) {
        m.render.NumStrui = static_cast<Integer>(j);
        SetupJet(m);
        StubTip(m);
        KeepJetTip(m);
        WhiteLight(m);
        if (c.coloured) SetColorCycle(m);
        JetJob job = JetOf(m);
        job.live = true;
        ThrowPortion(m, job);
        ++seen.jets;
        const std::string where = std::string(c.name) + ", group " + std::to_string(g) + " nozzle " +
                                  std::to_string(n) + " jet " + std::to_string(j);
        if (!Compare(m, frame, job, 0, kHistSlots, seen, where)) return seen;
        Seen parts;
        if (!Compare(m, frame, job, 0, 37, parts, where + ", portions 0..36")) return seen;
        if (!Compare(m, frame, job, 37, kHistSlots, parts, where + ", portions 37..99")) return seen;
      }
    }
  }
  return seen;
}

TEST(DropBatches, SunkPortionsAreThoseOfTheOneByOneVerdict) {
  // A sunk portion is skipped whole, so a wrong verdict in lanes would drop water unseen by the
  // fragment comparison: the verdicts of every width against the scalar one, on speeds, steps and
  // mirrors around the edge of sinking.
  const bool wideByDefault = live_detail::WideLanes();
  std::uint64_t state = 12345;
  auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  int sunk = 0, flying = 0;
  for (int trial = 0; trial < 400; ++trial) {
    double vb[kHistSlots];
    for (double& v : vb) v = next() < 0.1 ? 0 : next() * 900;
    const double dt = trial % 50 == 0 ? 0.0 : 0.005 + next() * 0.05;
    const Long mirror = static_cast<Long>(next() * 400) - 300;
    const int k0 = trial % 7, kEnd = kHistSlots - trial % 5;
    bool want[kHistSlots] = {};
    for (int k = k0; k < kEnd && dt > 0; ++k)
      want[k] =
          live_detail::PortionSunkOne(vb[k], k * dt * (1 - 1e-6) - 1e-9, (k + 1) * dt * (1 + 1e-6) + 1e-9, mirror);
    for (const bool wide : {true, false}) {
      if (live_detail::UseWideLanes(wide) != wide) continue;
      bool got[kHistSlots];
      live_detail::PortionsSunk(vb, k0, kEnd, dt, mirror, got);
      for (int k = 0; k < kEnd; ++k)
        ASSERT_EQ(got[k], want[k]) << "trial " << trial << " portion " << k << (wide ? ", four lanes" : ", two lanes");
    }
    for (int k = k0; k < kEnd; ++k) (want[k] ? sunk : flying) += 1;
  }
  live_detail::UseWideLanes(wideByDefault);
  EXPECT_GT(sunk, 1000);
  EXPECT_GT(flying, 1000);
}

TEST(DropBatches, FragmentsAreThoseOfTheDropByDropLoop) {
  const Case cases[] = {
      {"perspective", Groups, 200, 150, false, 1, true, false, false},
      {"coloured light", Groups, 200, 150, true, 1, true, false, false},
      {"picture border", Groups, 90, 60, false, 1, true, false, true},
      {"camera among the jets",
       [](Fountain& f) {
         Groups(f);
         f.ms.camera.KameraY = 150;
         f.ms.camera.KameraH = 200;
         f.ms.camera.KameraInCentr = 0;
         ChooseElevation(f.ms);
         DeriveCamera(f.ms);
       },
       200, 150, false, 1, false, true, false},
      {"turned scene",
       [](Fountain& f) {
         Groups(f);
         f.ms.camera.CosUgolRot = static_cast<Single>(std::cos(0.7));
         f.ms.camera.SinUgolRot = static_cast<Single>(std::sin(0.7));
       },
       200, 150, false, 1, true, false, false},
      {"plan",
       [](Fountain& f) {
         Groups(f);
         f.frmMDI.mnuVievIzo.choose();
       },
       200, 150, false, 1, false, false, false},
      {"wide scatter",
       [](Fountain& f) {
         // Scatter of up to 0.4 radians, past the small turns, and dense enough that a turn a few
         // parts in 1e7 off moves some drop by a pixel.
         Groups(f);
         for (int g = 0; g < 4; ++g) {
           f.ms.stores.GR(g, grp::Ka2) = 100;
           f.ms.stores.GR(g, grp::Kv2) = 100;
           f.ms.stores.GR(g, grp::DopPic) = 301 + 2 * g;
         }
       },
       200, 150, false, 1, true, false, false},
      {"thinned frame", Groups, 200, 150, false, 3, true, false, false},
  };
  // Both widths of batch where the processor has the wide one; the default is left as it was.
  const bool wideByDefault = live_detail::WideLanes();
  struct Restore {
    bool wide;
    ~Restore() { live_detail::UseWideLanes(wide); }
  } restore{wideByDefault};
  for (const bool wide : {true, false}) {
    if (live_detail::UseWideLanes(wide) != wide) {
      std::printf("no wide lanes on this processor: only the two-lane batches are compared\n");
      continue;
    }
    for (Case c : cases) {
      const std::string name = std::string(c.name) + (wide ? ", four lanes" : ", two lanes");
      c.name = name.c_str();
      const Seen seen = CompareFrame(c);
      if (HasFailure()) return;
      // Each case reaches what it is there for: many drops, partial batches, and its own kind of
      // fragment.
      EXPECT_GT(seen.drops, 10000) << c.name;
      EXPECT_GT(seen.oddJets, 0) << c.name;
      if (c.splashes) {
        EXPECT_GT(seen.splashes, 0) << c.name;
      }
      if (c.behind) {
        EXPECT_TRUE(seen.hid) << c.name;
        EXPECT_GT(seen.again, 0) << c.name;
      }
      if (c.outside) {
        EXPECT_GT(seen.outside, 0) << c.name;
      }
    }
  }
}

}  // namespace
