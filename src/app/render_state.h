// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Working state of the renderer kept in ModelState between frames: the open flags of the two
// drawn windows, the drawing copy of the group in hand, the values of the nozzle and jet in hand,
// and the remembered portions of water that the live jets fly.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/numbers.h"
#include "app/records.h"

namespace quillon {

struct RenderContext;  // render/render_context.h
struct RenderContextDeleter {
  void operator()(RenderContext* c) const;
};

// The values of one group record that the drawing reads, copied at the start of the group so
// that the group window's working copy is never touched by a frame.
struct DrawGroup {
  // The drawn fields of the group record; units and ranges in app/records.h. DopPic is bounded
  // 0..500 and Dstrui 1..50 here, as loop counts of the drawing.
#define QUILLON_DRAW_MEMBER(pos, name, type, def, start, drawn, drawDef) \
  QUILLON_DRAW_MEMBER_##drawn(type, name, drawDef)
#define QUILLON_DRAW_MEMBER_1(type, name, drawDef) type name = drawDef;
#define QUILLON_DRAW_MEMBER_0(type, name, drawDef)
  QUILLON_GROUP_FIELDS(QUILLON_DRAW_MEMBER)
#undef QUILLON_DRAW_MEMBER
#undef QUILLON_DRAW_MEMBER_1
#undef QUILLON_DRAW_MEMBER_0
  // Drop box reaches in pixels, derived from Dstrui.
  int leftReach = 1, rightReach = 1, upReach = 1, downReach = 1;
};

constexpr int kHistSlots = 100;  // portions remembered per jet, one per frame

// kHistSlots values per (group, jet) of the 16 x 128, a row made when its jet is first written;
// until then it reads `fill`. The rows stay where they are made (blocks of a few rows), so a
// pointer to one holds while others are made; each group has blocks of its own, so that rows of
// the group being set up are made while the drawing threads read those of the groups before.
class JetSlotRows {
 public:
  static constexpr int kJets = 128;
  explicit JetSlotRows(float fill) : fill_(fill) { fillRow_.fill(fill); }
  // Row (g, jet) for writing, made (at the fill value) on first use.
  float* row(int g, int jet) {
    const size_t i = index(g, jet);
    Group& own = groups_[i / kJets];
    std::int32_t& at = rowAt_[i];
    if (at < 0) {
      if (own.rows % kRowsPerBlock == 0) own.blocks.emplace_back(new float[static_cast<size_t>(kRowsPerBlock) * kHistSlots]);
      at = own.rows++;
      std::fill(rowOf(own, at), rowOf(own, at) + kHistSlots, fill_);
    }
    return rowOf(own, at);
  }
  // Row (g, jet) for reading: the fill value's row while it is not made.
  const float* read(int g, int jet) const {
    const size_t i = index(g, jet);
    const std::int32_t at = rowAt_[i];
    return at < 0 ? fillRow_.data() : rowOf(groups_[i / kJets], at);
  }
  float at(int g, int jet, int slot) const { return read(g, jet)[slot < 0 ? 0 : slot >= kHistSlots ? kHistSlots - 1 : slot]; }
  bool empty() const {
    return std::all_of(groups_.begin(), groups_.end(), [](const Group& own) { return own.rows == 0; });
  }
  // Every row as it reads, (group, jet, slot) in order: for comparing two runs.
  std::vector<float> flat() const {
    std::vector<float> all;
    all.reserve(static_cast<size_t>(16) * kJets * kHistSlots);
    for (int g = 0; g < 16; ++g)
      for (int jet = 0; jet < kJets; ++jet) all.insert(all.end(), read(g, jet), read(g, jet) + kHistSlots);
    return all;
  }
  // Every row reads the fill value again, and their memory is let go.
  void clear() {
    rowAt_.fill(-1);
    for (Group& own : groups_) {
      std::vector<std::unique_ptr<float[]>>().swap(own.blocks);
      own.rows = 0;
    }
  }

 private:
  static constexpr int kRowsPerBlock = 8;
  struct Group {
    std::vector<std::unique_ptr<float[]>> blocks;
    std::int32_t rows = 0;
  };
  static size_t index(int g, int jet) {
    return static_cast<size_t>(g < 0 ? 0 : g > 15 ? 15 : g) * kJets + static_cast<size_t>(jet < 0 ? 0 : jet >= kJets ? kJets - 1 : jet);
  }
  static float* rowOf(const Group& own, std::int32_t r) {
    return own.blocks[static_cast<size_t>(r / kRowsPerBlock)].get() + static_cast<size_t>(r % kRowsPerBlock) * kHistSlots;
  }
  float fill_;
  std::array<float, kHistSlots> fillRow_{};
  std::array<std::int32_t, 16 * kJets> rowAt_ = MadeNone();
  std::array<Group, 16> groups_;
  static std::array<std::int32_t, 16 * kJets> MadeNone() {
    std::array<std::int32_t, 16 * kJets> a{};
    a.fill(-1);
    return a;
  }
};

struct RenderState {
  int redrawGraph = 0;       // `flag` of the view window: 1 while it is open and drawn
  int redrawDiagram = 0;     // `flag` of the head diagram: 1 while it is open and drawn
  std::vector<float> heads;  // Hproz of every nozzle the last tick computed, in computing order

  DrawGroup dg;  // drawing copy of the group being drawn

  // The nozzle and jet in hand (the frame tick and the jet setup write them).
  Integer NumStrui = 0;                     // jet within its nozzle
  Single Vnasadki = 0;                      // exit velocity of the nozzle, cm/s
  Single AngleReal = 0, AngleBetaReal = 0;  // the group's angles as reals, for the plain nozzle
  Long XNas = 0, YNas = 0, ZNas = 0;        // nozzle relative to the group centre, cm
  Single AzNasadki = 0;                     // nozzle azimuth, radians
  Long Xstrui = 0, Ystrui = 0, Zstrui = 0;  // jet exit point, cm
  Single UgolA = 0, UgolB = 0;              // jet angles, 1/1.1 degree
  Single SinAz = 0, CosAz = 1;              // jet azimuth
  Long Xend = 0, Yend = 0, Zend = 0;        // stub tip: origin of the flight, cm

  // Portion histories, slot s of middle index m of group g at m * 100 + s of the group's row.
  // HistV holds a row of 100 slots per middle index (nozzle * 128 + jet) that has been drawn,
  // so that a fountain holds the rows of the jets its nozzles have, not 128 per nozzle; rows
  // not yet made read 0.
  struct SpeedHistory {
    // Small blocks: a group's last block is made whole, and most of a large one would be unused.
    static constexpr int kRowsPerBlock = 8;
    static constexpr std::int32_t kNotMade = -1;  // every slot reads 0
    static constexpr std::int32_t kOnes = -2;     // every slot reads 1 until the row is made
    // Per middle index: its row, kNotMade or kOnes. A group has at most 128 x 128 rows.
    std::vector<std::int16_t> rowAt;
    static_assert(kMaxNozzles * 128 <= 32767, "a group's rows are counted in 16 bits");
    std::vector<std::unique_ptr<float[]>> blocks;  // rows of 100 slots, kRowsPerBlock a block
    std::int32_t rows = 0;                         // rows made
  };
  std::array<SpeedHistory, 16> HistV;
  // The angles of every portion (A, and 99 minus B) and the turns of rotating nozzles, per
  // (group, jet): rows for the jets the groups really throw from, not 128 per group.
  JetSlotRows HistA{1.0f}, HistB{1.0f}, HistRot{0.0f};
  bool liveStreams = false;  // InitLiveStreams has run: the angles are kept from then on
  std::array<std::vector<std::int32_t>, 16> HistXend, HistYend;  // 1280 x 100 per group, on demand

  // The drops' random numbers: each jet draws from a stream keyed by the frame's seed (taken from
  // the program's generator once a frame) and the jet's place in the frame (render/jet_random.h).
  std::uint64_t frameSeed = 0x9E3779B97F4A7C15ull;
  std::uint32_t jetsThisFrame = 0;  // jets that have taken a stream this frame

  // Threads that compute the drops: 0 takes the machine's cores, at most 8 (QUILLON_THREADS
  // overrides that), 1 computes everything on the calling thread. The picture is the same for
  // every count.
  int drawThreads = 0;

  long long dropsEvaluated = 0;  // drops the live jets have computed since start, for measuring

  // The drawing's threads and kept buffers, this program's own (render/render_context.h); made
  // on first use. A cache: drawing through a const state may make it.
  mutable std::unique_ptr<RenderContext, RenderContextDeleter> context;
};

}  // namespace quillon
