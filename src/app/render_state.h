// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Working state of the renderer kept in ModelState between frames: the open flags of the two
// drawn windows, the drawing copy of the group in hand, the values of the nozzle and jet in hand,
// and the remembered portions of water that the live jets fly.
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
    static constexpr int kRowsPerBlock = 128;
    static constexpr std::int32_t kNotMade = -1;  // every slot reads 0
    static constexpr std::int32_t kOnes = -2;     // every slot reads 1 until the row is made
    std::vector<std::int32_t> rowAt;                 // per middle index: its row, kNotMade or kOnes
    std::vector<std::unique_ptr<float[]>> blocks;  // rows of 100 slots, kRowsPerBlock a block
    std::int32_t rows = 0;                         // rows made
  };
  std::array<SpeedHistory, 16> HistV;
  std::vector<float> HistA, HistB, HistRot;                      // 16 x 128 x 100 each (HistRot once a nozzle turns)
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
