// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "render/jets.h"
#include "show/modulation.h"
#include "show/program_ops.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

// A started program with group 0 turned into a ring (or line) of N nozzles of head factor 1,
// at scene 0 and the given position; the scene's parameters come from ScenStore as the frame
// tick loads them.
struct Scene {
  HeadlessServices hs;
  Fountain f{hs.services()};
  ModelState& m = f.ms;
  struct Param {
    int p;
    Long v;
  };

  Scene(int nozzles, std::vector<Param> params, int geometry = 0) {
    f.load();
    m.stores.GR(0, grp::Nstr) = nozzles;
    m.stores.GR(0, grp::TypeGroupeGeom) = geometry;
    for (int n = 0; n < kMaxNozzles; ++n) m.stores.Nas(0, n, 4) = 1.0f;
    for (const Param& q : params) m.stores.Scen(0, q.p, 0) = q.v;
    m.group.Ngr = 0;
    m.playback.CtScen = 0;
    VarProgFount(m, 40);  // 12.5 frames per beat
    LoadDrawGroup(m, false);
  }
  // Head of nozzle n at beat b, frame k of the beat.
  double head(int n, int b = 0, int k = 0) {
    m.playback.CtLength = b;
    m.playback.CtKadrov = k;
    m.frame.stchet = static_cast<Integer>(n);
    ComputeHead(m);
    return m.frame.Hproz;
  }
};

constexpr double kTol = 1e-3;
// The turn is 6.28, not 2 pi: a sine a half turn on is sin(3.14) = 0.0016, not 0, which moves a
// head of amplitude 40 by 0.064.
constexpr double kTurnTol = 0.15;

TEST(Modulation, DefaultSceneGivesFullHeadTimesFactor) {
  Scene s(4, {});
  const float factors[] = {1.0f, 0.5f, 0.25f, 0.0f};
  for (int n = 0; n < 4; ++n) s.m.stores.Nas(0, n, 4) = factors[n];
  for (int b = 0; b < 8; b += 3)
    for (int n = 0; n < 4; ++n) EXPECT_FLOAT_EQ(s.head(n, b, 5), 99.0f * factors[n]) << "nozzle " << n << " beat " << b;
}

TEST(Modulation, HeadChannelRestartsInItsWindowAtItsPhase) {
  // A sine of 4 beats, amplitude 40 around 50, starting a quarter turn in, inside beats 2..3.
  Scene s(1, {{scen::SmSm, 50}, {scen::ASm, 40}, {scen::FSm, 4}, {scen::SmFaza, 1}, {scen::SmDelay, 2},
              {scen::SmLength, 2}});
  struct Case {
    int beat, frame;
    double head;
  } cases[] = {
      {1, 0, 50},          // before the window: the base value
      {2, 0, 90},          // first beat of the window: sin(quarter turn) = 1
      {3, 0, 50.0637},     // one beat on: sin(1.57 + 1.57)
      {2, 6, 79.191},      // 6 of 12.5 frames into the first beat: sin(1.57 + 0.7536)
      {4, 0, 50},          // after the window
  };
  for (const Case& c : cases) EXPECT_NEAR(s.head(0, c.beat, c.frame), c.head, kTol) << "beat " << c.beat;
  s.head(0, 3, 0);
  EXPECT_EQ(s.m.playback.CtSm[0], 1);  // beats since the window opened
}

// Each channel keeps to its own window. The head channel is left open for the whole pass, so a
// channel that borrowed its window would be modulated where its own window is shut.
TEST(Modulation, WaveAmplitudeFollowsItsOwnWindow) {
  // Wave amplitude 20 around 10, period 4, starting a quarter turn in, inside beats 2..3; the
  // phase channel's base of 25 % puts the single nozzle's wave at its crest: head = 50 + TekA.
  Scene s(1, {{scen::SmSm, 50}, {scen::SmA, 10}, {scen::AA, 20}, {scen::FA, 4}, {scen::AFaza, 1},
              {scen::ADelay, 2}, {scen::ALength, 2}, {scen::SmF, 25}, {scen::Vector, 1}});
  ASSERT_EQ(s.m.playback.SmDelay, 0);
  ASSERT_EQ(s.m.playback.SmLength, 8);
  struct Case {
    int beat, frame;
    double head;
  } cases[] = {
      {0, 0, 60},       // before the window: the base amplitude 10
      {1, 6, 60},       // still before it, whatever the frame
      {2, 0, 80},       // first beat of the window: 20 sin(quarter turn) + 10
      {2, 6, 74.5955},  // 6 of 12.5 frames on: 20 sin(1.57 + 0.7536) + 10
      {3, 0, 60.0319},  // one beat on: 20 sin(3.14) + 10
      {4, 0, 60},       // after the window
  };
  for (const Case& c : cases) EXPECT_NEAR(s.head(0, c.beat, c.frame), c.head, kTol) << "beat " << c.beat;
  s.head(0, 3, 0);
  EXPECT_EQ(s.m.playback.CtA[0], 1) << "beats since the amplitude window opened";
  EXPECT_NEAR(s.m.playback.TekA, 10.0319, kTol);
}

TEST(Modulation, WavePhaseKeepsItsBaseOutsideItsWindow) {
  // A standing wave of amplitude 30 around 50; the phase channel has base 25 %, amplitude 25 %,
  // period 4 and its window at beats 4..5. Base alone: a quarter turn, the crest, head 80.
  Scene s(1, {{scen::SmSm, 50}, {scen::SmA, 30}, {scen::Vector, 1}, {scen::SmF, 25}, {scen::AF, 25},
              {scen::FF, 4}, {scen::FDelay, 4}, {scen::FLength, 2}});
  struct Case {
    int beat;
    double head, phase;
  } cases[] = {
      {0, 80, 1.57},       // before the window the base still turns the wave: 6.28 / 100 x 25
      {3, 80, 1.57},
      {4, 80, 1.57},       // first beat of the window: 25 sin(0) + 25
      {5, 50.0478, 3.14},  // one beat on: 25 sin(1.57) + 25 = 50 %, half a turn
      {6, 80, 1.57},       // after the window
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(s.head(0, c.beat), c.head, kTol) << "beat " << c.beat;
    EXPECT_NEAR(s.m.playback.TekF, c.phase, 1e-5) << "beat " << c.beat;
  }
  EXPECT_EQ(s.m.playback.CtF[0], 1) << "set on the window's last beat, then left alone";
}

TEST(Modulation, WaveRunsOnlyInsideTheMovementWindow) {
  // A forward wave of 4 beats a wavelength, amplitude 30 around 50, moving in beats 2..3 only.
  Scene s(1, {{scen::SmSm, 50}, {scen::SmA, 30}, {scen::Ext, 10}, {scen::Vector, 2}, {scen::TRot, 4},
              {scen::RotDelay, 2}, {scen::RotLength, 2}});
  struct Case {
    int beat, frame;
    double head;
  } cases[] = {
      {1, 0, 50},
      {1, 5, 50},       // before the window the wave stands, whatever the frame
      {2, 0, 50},       // the window opens with the counter at 0
      {2, 5, 67.6258},  // 5 of 12.5 frames on: sin(5 x 0.5024 / 4)
      {3, 0, 80},       // one beat on: a quarter wavelength
      {3, 5, 74.2902},
      {4, 5, 50},       // after the window it stands again
  };
  for (const Case& c : cases)
    EXPECT_NEAR(s.head(0, c.beat, c.frame), c.head, kTol) << "beat " << c.beat << " frame " << c.frame;
  EXPECT_EQ(s.m.playback.CtRot[0], 1) << "outside its window the movement counter is not touched";
}

TEST(Modulation, OnePeriodAdvancesBySixPointTwoEightNotTwoPi) {
  Scene s(1, {{scen::SmSm, 50}, {scen::ASm, 40}, {scen::FSm, 4}});
  EXPECT_NEAR(s.head(0, 0), 50, 1e-6);
  // sin(6.28) = -0.0031853: the value does not return exactly to where it started.
  EXPECT_NEAR(s.head(0, 4), 50 - 40 * 0.0031853, 1e-4);
}

TEST(Modulation, WindowBeyondThePassKeepsTheBase) {
  Scene s(1, {{scen::SmSm, 60}, {scen::ASm, 30}, {scen::SmDelay, 8}, {scen::SmA, 0}});
  for (int b = 0; b < 8; ++b) EXPECT_FLOAT_EQ(s.head(0, b, 3), 60.0f);
}

TEST(Modulation, WaveAcrossTheGroup) {
  struct Case {
    const char* what;
    int nozzles, geometry, ext, vector, phasePct;
    int beat;
    std::vector<double> heads;
  } cases[] = {
      // A standing wave of amplitude 30 around 50: a ring of 4 spreads one turn around it.
      {"ring, Ext 10", 4, 0, 10, 1, 0, 0, {50, 80, 50, 20}},
      {"ring, Ext 0: in phase", 4, 0, 0, 1, 0, 0, {50, 50, 50, 50}},
      // An open line of 5: the first and last nozzle are one turn apart.
      {"line, Ext 10", 5, 1, 10, 1, 0, 0, {50, 80, 50, 20, 50}},
      {"single nozzle of a line", 1, 1, 10, 1, 0, 0, {50}},
      // The phase channel in percent of a turn: 25 % moves every nozzle a quarter turn.
      {"phase 25 %", 2, 0, 0, 1, 25, 0, {80, 80}},
      // A running wave of 4 beats a wavelength: one beat on, a quarter turn, in either direction.
      {"running forward", 1, 0, 10, 2, 0, 1, {80}},
      {"running back", 1, 0, 10, 0, 0, 1, {20}},
      {"standing, one beat on", 1, 0, 10, 1, 0, 1, {50}},
  };
  for (const Case& c : cases) {
    Scene s(c.nozzles,
            {{scen::SmSm, 50}, {scen::SmA, 30}, {scen::Ext, c.ext}, {scen::Vector, c.vector}, {scen::TRot, 4},
             {scen::SmF, c.phasePct}},
            c.geometry);
    for (int n = 0; n < c.nozzles; ++n)
      EXPECT_NEAR(s.head(n, c.beat), c.heads[static_cast<size_t>(n)], kTurnTol) << c.what << " nozzle " << n;
  }
}

TEST(Modulation, TriggerAndClamp) {
  // A ring of 12 with a wave of amplitude 1 around 50: nozzle 1 computes about 50.5, nozzle 3
  // 51; the trigger at 50 opens above 50.99 only.
  Scene trig(12, {{scen::SmSm, 50}, {scen::SmA, 1}, {scen::Ext, 10}, {scen::Vector, 1}, {scen::Trigger, 1},
                  {scen::TrgTop, 50}});
  EXPECT_EQ(trig.head(1), 0.0f);
  EXPECT_EQ(trig.head(3), 99.0f);
  // A wave too large for the range is clipped at 99 and 0 before the head factor.
  Scene clip(4, {{scen::SmSm, 50}, {scen::SmA, 70}, {scen::Ext, 10}, {scen::Vector, 1}});
  clip.m.stores.Nas(0, 1, 4) = 0.5f;
  EXPECT_FLOAT_EQ(clip.head(1), 49.5f);
  EXPECT_FLOAT_EQ(clip.head(3), 0.0f);
}

TEST(Modulation, GroupControlIsAPlainSineOfTheHead) {
  // Windows, phase, wave and trigger are all set, and all ignored.
  Scene s(4, {{scen::ControlGroupe, 1}, {scen::SmSm, 50}, {scen::ASm, 40}, {scen::FSm, 4}, {scen::SmFaza, 1},
              {scen::SmDelay, 5}, {scen::SmA, 30}, {scen::Trigger, 1}, {scen::TrgTop, 80}});
  for (int n = 0; n < 4; ++n) EXPECT_NEAR(s.head(n, 2), 50, kTol);
  s.m.playback.CtSm[0] = 1;  // as playback leaves it
  for (int n = 0; n < 4; ++n) EXPECT_NEAR(s.head(n, 2), 90, kTol);
  EXPECT_EQ(s.m.playback.CtSm[0], 1);
}

TEST(Modulation, ZeroPeriodFromAFileStandsStill) {
  Scene s(2, {{scen::SmSm, 50}, {scen::ASm, 40}, {scen::FSm, 0}, {scen::SmA, 30}, {scen::TRot, 0},
              {scen::Vector, 1}, {scen::Ext, 0}});
  EXPECT_FLOAT_EQ(s.head(0, 3, 7), 50.0f);
  EXPECT_FLOAT_EQ(s.head(1, 3, 7), 50.0f);
}

TEST(Modulation, ProgFountGroupeWrapsEachCounterAtItsPeriod) {
  Scene s(1, {{scen::FSm, 3}, {scen::FA, 2}, {scen::FF, 5}, {scen::TRot, 1}});
  s.m.stores.Scen(0, scen::FSm, 7) = 2;
  std::vector<int> sm, a, fph, rot, sm7;
  for (int beat = 0; beat < 4; ++beat) {
    ProgFountGroupe(s.m);
    sm.push_back(s.m.playback.CtSm[0]);
    a.push_back(s.m.playback.CtA[0]);
    fph.push_back(s.m.playback.CtF[0]);
    rot.push_back(s.m.playback.CtRot[0]);
    sm7.push_back(s.m.playback.CtSm[7]);
  }
  EXPECT_EQ(sm, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(a, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(fph, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(rot, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(sm7, (std::vector<int>{1, 0, 1, 0}));
}

}  // namespace
