// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/started_program.h"
#include "platform/headless.h"
#include "show/audio_sync.h"
#include "show/program_ops.h"
#include "show/timeline.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

struct Position {
  Long sc, pov, chetv, kadr, global;
  bool operator==(const Position& o) const {
    return sc == o.sc && pov == o.pov && chetv == o.chetv && kadr == o.kadr && global == o.global;
  }
};
std::ostream& operator<<(std::ostream& os, const Position& p) {
  return os << p.sc << " : " << p.pov << " : " << p.chetv << " : " << p.kadr << " - " << p.global;
}

Position Find(const Stores& st, Long total, double P, Long f) {
  Position p{};
  vrdFullPosition(st, total, P, f, p.sc, p.pov, p.chetv, p.kadr, p.global);
  return p;
}

// The plain walk, frame by frame: the reference the arithmetic of
// vrdFullPosition must match.
Position Walk(const Stores& st, Long total, double P, Long f) {
  Position o{};
  Long base = 0;
  for (Long s = 0; s <= total; ++s) {
    if (s > 0) {
      const Single k = CSng(st.Scen(s - 1, scen::temp, 0) / P);
      base = CLng(static_cast<double>(k) *
                      (static_cast<double>(st.Scen(s - 1, scen::length, 0)) * st.Scen(s - 1, scen::NumRepeat, 0)) +
                  base);
    }
    const Long L = st.Scen(s, scen::length, 0), R = st.Scen(s, scen::NumRepeat, 0), T = st.Scen(s, scen::temp, 0);
    for (Long pov = 0; pov < R; ++pov)
      for (Long ch = 0; ch < L; ++ch) {
        o.sc = s, o.pov = pov, o.chetv = ch, o.kadr = 0;
        while (std::floor(static_cast<double>((L * pov + ch + 1) * static_cast<long long>(T)) / P + base) > o.global) {
          if (o.global >= f) return o;
          ++o.kadr;
          ++o.global;
        }
      }
  }
  o.kadr -= 1;
  o.global -= 1;
  return o;
}

struct Program : test::StartedProgram {
  void scene(int s, Long L, Long R, Long T, bool end = false) {
    m.stores.Scen(s, scen::length, 0) = L;
    m.stores.Scen(s, scen::NumRepeat, 0) = R;
    m.stores.Scen(s, scen::temp, 0) = T;
    m.stores.Scen(s, scen::EndProgr, 0) = end ? 1 : 0;
  }
};

}  // namespace

// The default program at 40 ms: one scene of 8 beats at 500 ms, 12.5 frames a beat, 100 frames.
TEST(VrdFullPosition, DefaultProgramFrames) {
  Program p;
  struct Case {
    Long frame;
    Position want;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}},    // the first frame
      {11, {0, 0, 0, 11, 11}}, // the last of beat 0's 12 frames
      {12, {0, 0, 1, 0, 12}},  // beat 1 starts, and owns 13 frames
      {24, {0, 0, 1, 12, 24}},
      {25, {0, 0, 2, 0, 25}},
      {58, {0, 0, 4, 8, 58}},  // a track at 2345 ms
      {99, {0, 0, 7, 12, 99}}, // the program's last frame
      {150, {0, 0, 7, 12, 99}},// beyond the program: its last frame is held
  };
  for (const Case& c : cases) EXPECT_EQ(Find(p.m, 0, 40, c.frame), c.want) << "frame " << c.frame;
}

// Programs whose scenes round their starts differently, hostile scenes without beats or with a
// tempo of zero, compared with the frame-by-frame walk at every frame up to past the end.
TEST(VrdFullPosition, MatchesTheFrameWalk) {
  Program p;
  struct Prog {
    std::vector<std::array<Long, 3>> scenes;  // length, passes, tempo
    double P;
  } progs[] = {
      {{{4, 3, 500}, {8, 1, 500}}, 40},                    // 3 passes of 4 beats, then one of 8
      {{{3, 2, 510}, {5, 1, 777}, {2, 3, 333}}, 40},       // starts that round per scene
      {{{7, 1, 250}, {1, 1, 3000}}, 27},                   // a period that divides nothing
      {{{2, 2, 30}, {4, 1, 500}}, 40},                     // beats shorter than a frame
      {{{4, 1, 500}, {0, 5, 500}, {3, 1, 600}}, 40},       // a scene without beats
      {{{4, 1, 0}, {3, 1, 500}}, 40},                      // a scene with no tempo
  };
  for (const Prog& g : progs) {
    for (int s = 0; s < kScenes; ++s) p.scene(s, 8, 1, 500);
    const Long total = static_cast<Long>(g.scenes.size()) - 1;
    for (Long s = 0; s <= total; ++s)
      p.scene(s, g.scenes[s][0], g.scenes[s][1], g.scenes[s][2], s == total);
    const Long end = Walk(p.m, total, g.P, 1 << 30).global;
    for (Long f = 0; f <= end + 3; ++f)
      ASSERT_EQ(Find(p.m, total, g.P, f), Walk(p.m, total, g.P, f)) << "frame " << f << " of program " << (&g - progs);
  }
}

// A store of 32767 passes of 32767 beats in every scene answers at once, inside and beyond it.
TEST(VrdFullPosition, AHugeHostileStoreDoesNotStall) {
  Program p;
  for (int s = 0; s < kScenes; ++s) p.scene(s, 32767, 32767, 1, s == 9);
  const Position inside = Find(p.m, 9, 40, 30000);
  EXPECT_EQ(inside.global, 30000);
  EXPECT_EQ(inside.sc, 0);
  const Position beyond = Find(p.m, 9, 40, 2000000000);
  EXPECT_EQ(beyond.sc, 9);
  EXPECT_EQ(beyond.pov, 32766);
  EXPECT_EQ(beyond.chetv, 32766);
  EXPECT_LT(beyond.global, 2000000000);
  EXPECT_GT(beyond.global, 9 * 26000000);
}

TEST(TrackTimeText, MinutesAndSeconds) {
  struct Case {
    Long ms;
    const char* text;
  } cases[] = {{0, "00:00"},        {2345, "00:02"},      {59999, "00:59"}, {61000, "01:01"},
               {5999999, "99:59"},  {6000000, "100:00"},  {-5, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(TrackTimeText(c.ms), c.text) << c.ms;
}

// A tapped beat of 500 ms beeps in the first 7.5 % (37.5 ms) of every beat.
TEST(Metronome, BeepsInTheFirstPartOfEachTappedBeat) {
  struct Case {
    Long ms;
    Single tap;
    bool beep;
  } cases[] = {{0, 500, true},   {37, 500, true},     {38, 500, false}, {250, 500, false}, {499, 500, false},
               {500, 500, true}, {1037, 500, true},   {1040, 500, false},
               {0, 0, false},    {1000, 0, false},    {1000, -500, false}};  // nothing tapped yet
  for (const Case& c : cases) EXPECT_EQ(MetronomeDue(c.ms, c.tap), c.beep) << c.ms << " at " << c.tap;
}

// Taps at 0, 500, 1000 and 1500 ms: 500 after the second and still 500 after the fourth;
// uneven taps give the mean interval rounded to 0.01 ms.
TEST(Metronome, TapsMeasureTheMeanInterval) {
  struct Case {
    std::vector<double> taps;
    std::vector<float> after;  // TempTap after each tap (0: nothing measured yet)
  } cases[] = {
      {{0, 500, 1000, 1500}, {0, 500, 500, 500}},
      {{10000, 10333, 10667}, {0, 333, 333.5f}},
      {{0, 100.004}, {0, 100}},
      {{0, 100.006}, {0, 100.01f}},
  };
  for (const Case& c : cases) {
    AudioState a;
    for (size_t k = 0; k < c.taps.size(); ++k) {
      const std::optional<Single> r = Metronom(a, c.taps[k]);
      EXPECT_EQ(r.has_value(), k > 0);
      EXPECT_FLOAT_EQ(a.TempTap, c.after[k]) << "tap " << k;
      EXPECT_EQ(a.TapCount, static_cast<Integer>(k + 1));
    }
    EXPECT_EQ(a.TapStart, c.taps[0]);
  }
}

TEST(TempChange, ReadsCommaOrPointWithinTheTempoRange) {
  struct Case {
    const char* text;
    std::optional<Long> temp;
  } cases[] = {{"512,37", 512}, {"512.37", 512}, {"500", 500},        {" 700 ", 700},     {"512,5", 512},
               {"513,5", 514},  {"200", 200},    {"3000", 3000},      {"199,5", 200},     {"3000,5", 3000},
               {"199", {}},     {"3001", {}},    {"-500", {}},        {"abc", {}},        {"", {}},
               {"5,0,0", {}},   {"1e3", {}},     {"500ms", {}},       {"99999999999999999999", {}}};
  for (const Case& c : cases) EXPECT_EQ(ParseTempo(c.text), c.temp) << '"' << c.text << '"';
}

TEST(TempChange, WritesEveryScene) {
  Program p;
  p.scene(3, 4, 2, 900);
  TempChange(p.m, 512);
  for (int s = 0; s < kScenes; ++s) ASSERT_EQ(p.m.stores.Scen(s, scen::temp, 0), 512) << s;
  EXPECT_EQ(p.m.stores.Scen(3, scen::length, 0), 4);
}

TEST(TimelineScale, TheLongerOfProgramAndTrack) {
  struct Case {
    Long program;
    double trackMs;
    double P;
    Long max;
  } cases[] = {{100, 0, 40, 99}, {100, 3000, 40, 99}, {100, 3999, 40, 99}, {100, 4040, 40, 101},
               {100, 60000, 40, 1500}, {1, 0, 40, 0}};
  for (const Case& c : cases) EXPECT_EQ(TimelineScale(c.program, c.trackMs, c.P), c.max);
}
