#pragma once
// Working state of the renderer kept in ModelState between frames: the open flags of the two
// drawn windows, the drawing copy of the group in hand, the values of the nozzle and jet in hand,
// and the remembered portions of water that the live jets fly.
#include <array>
#include <cstdint>
#include <vector>

#include "app/numbers.h"
#include "app/records.h"

namespace quillon {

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

// A small uniform generator in [0, 1) for the drops (xorshift64, 24 bits a number): seeded from
// the program's generator once per frame, so renders repeat after a seed while the drop loop
// calls nothing virtual. next2 gives two numbers from one step, halving the chain of dependent
// steps through the drop loop.
struct DropRandom {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  void seed(std::uint32_t s) {
    state = s ? (static_cast<std::uint64_t>(s) << 32) ^ s ^ 0x9E3779B97F4A7C15ull : 0x9E3779B97F4A7C15ull;
  }
  void step() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
  }
  float next() {
    step();
    return static_cast<float>(state >> 40) * (1.0f / 16777216.0f);
  }
  void next2(float& a, float& b) {
    step();
    a = static_cast<float>(state >> 40) * (1.0f / 16777216.0f);
    b = static_cast<float>((state >> 8) & 0xFFFFFFu) * (1.0f / 16777216.0f);
  }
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
  // HistV grows on demand by rows of 128 middle indexes (nozzle * 128 + jet) so that a small
  // fountain does not hold the full 16 x 16384 x 100 table; rows not yet grown read 0.
  std::array<std::vector<float>, 16> HistV;
  std::vector<float> HistA, HistB, HistRot;                      // 16 x 128 x 100 each
  std::array<std::vector<std::int32_t>, 16> HistXend, HistYend;  // 1280 x 100 per group, on demand

  DropRandom rnd;
  long long dropsEvaluated = 0;  // drops the live jets have computed since start, for measuring
};

}  // namespace quillon
