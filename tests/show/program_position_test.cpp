// SPDX-License-Identifier: GPL-3.0-or-later
// The position within the program of a frame number, as the timeline's pick finds it.
#include <gtest/gtest.h>

#include "show/program_ops.h"
#include "show/program_position.h"

namespace quillon {
namespace {

TEST(ProgramPosition, FindsSceneBeatAndFrameOfAFrameNumber) {
  ModelState m;
  InitShowStores(m);
  // Scene 0: 2 passes of 8 beats of 500 ms (12.5 frames a beat); scene 1: 4 beats of 410 ms
  // (10.25 frames, its last beat frames 230..240); scene 1 is the end scene.
  m.stores.Scen(0, scen::NumRepeat, 0) = 2;
  m.stores.Scen(0, scen::EndProgr, 0) = 0;
  m.stores.Scen(1, scen::length, 0) = 4;
  m.stores.Scen(1, scen::temp, 0) = 410;
  m.stores.Scen(1, scen::EndProgr, 0) = 1;
  struct Case {
    Long frame, sc, pov, chetv, kadr, global;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},      {11, 0, 0, 0, 11, 11},   {12, 0, 0, 1, 0, 12},   {58, 0, 0, 4, 8, 58},
      {100, 0, 1, 0, 0, 100},  {199, 0, 1, 7, 12, 199}, {200, 1, 0, 0, 0, 200}, {210, 1, 0, 1, 0, 210},
      {240, 1, 0, 3, 10, 240}, {500, 1, 0, 3, 10, 240},  // beyond the program: its last frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Long sc = -1, pov = -1, chetv = -1, kadr = -1, global = -1;
    vrdFullPosition(m, 1, 40, c.frame, sc, pov, chetv, kadr, global);
    EXPECT_EQ(sc, c.sc);
    EXPECT_EQ(pov, c.pov);
    EXPECT_EQ(chetv, c.chetv);
    EXPECT_EQ(kadr, c.kadr);
    EXPECT_EQ(global, c.global);
  }
}

}  // namespace
}  // namespace quillon
