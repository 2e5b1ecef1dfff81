// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/head_lookahead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "show/modulation.h"
#include "show/program_ops.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// A started program without a window. Members are built in this order, and it must stay so: f
// takes its services from hs, and m refers into f, so a test can write the stores through m and
// see f use them.
struct Program {
  HeadlessServices hs;
  Fountain f{hs.services()};
  ModelState& m = f.ms;
  Program() { f.load(); }
  // Scenes of (beats per pass, passes, beat ms); the last one ends the program.
  void scenes(std::vector<std::array<Long, 3>> shape) {
    for (size_t s = 0; s < shape.size(); ++s) {
      m.stores.Scen(static_cast<int>(s), scen::length, 0) = shape[s][0];
      m.stores.Scen(static_cast<int>(s), scen::NumRepeat, 0) = shape[s][1];
      m.stores.Scen(static_cast<int>(s), scen::temp, 0) = shape[s][2];
      m.stores.Scen(static_cast<int>(s), scen::EndProgr, 0) = s + 1 == shape.size() ? 1 : 0;
    }
    // The index of the last scene, not the count: four scenes give 3, and the walk below runs up
    // to and including it.
    m.playback.TotalScenInProgr = static_cast<Long>(shape.size()) - 1;
  }
};

// vrdFullPosition step by step, frame by frame, as the sound-track step describes it.
ShowPosition LiteralTrackPosition(const ModelState& m, Long f, double P) {
  ShowPosition o;
  double base = 0;
  // Frames given out so far, counted across all scenes, so it is also the number of the next
  // frame.
  Long global = 0;
  for (int sc = 0; sc <= m.playback.TotalScenInProgr; ++sc) {
    if (sc > 0) {
      const int p = sc - 1;
      // Frames per beat are narrowed to single precision before they are multiplied; keeping the
      // double could move a scene start that lies near a half.
      const double k = static_cast<float>(m.stores.Scen(p, scen::temp, 0) / P);
      // The start is rounded at each scene, with halves to even. At 40 ms, 6 beats of 510 ms are
      // 76.5 frames, so scene 1 starts at 76; 4 beats of 333 ms add 33.3, so scene 2 starts at
      // 109. Rounding only the final sum of 109.8 would give 110.
      base = std::nearbyint(k * (m.stores.Scen(p, scen::length, 0) * m.stores.Scen(p, scen::NumRepeat, 0)) + base);
    }
    const Long L = m.stores.Scen(sc, scen::length, 0), R = m.stores.Scen(sc, scen::NumRepeat, 0), T = m.stores.Scen(sc, scen::temp, 0);
    for (Long pov = 0; pov < R; ++pov)
      for (Long ch = 0; ch < L; ++ch) {
        Long kadr = 0;
        // A beat owns the frames below the floor of its end. With 12.75 frames a beat, beat 0 ends
        // at 12 and owns frames 0 to 11, beat 1 ends at 25 and owns 12 to 24.
        while (std::floor((L * pov + ch + 1) * T / P + base) > global) {
          if (global >= f) return ShowPosition{sc, pov, ch, kadr, global};
          ++kadr;
          ++global;
        }
        // Kept after each beat so that a frame beyond the program gives the last one. Both
        // counters already stand one past the frame given out, hence the subtractions.
        o = ShowPosition{sc, pov, ch, kadr - 1, global - 1};
      }
  }
  return o;
}

// Beat-driven playback tick by tick: the beat test at the start of the tick, the frame counted
// on at its end, the loop switches as given.
struct BeatSimulation {
  // Only a reference, so a copy of the simulation reads the same stores but counts on by itself.
  const ModelState& m;
  double P;
  BeatLoops loops;
  Long scene = 0, pass = 0, beat = 0, kadr = 0, kadrPos = 0, base = 0;
  bool running = true;
  float K() const { return static_cast<float>(m.stores.Scen(scene, scen::temp, 0) / P); }
  Long L() const { return m.stores.Scen(scene, scen::length, 0); }
  Long R() const { return m.stores.Scen(scene, scen::NumRepeat, 0); }
  // Rounds the running sum after each scene, as the literal walk does, so that both place the
  // scene starts on the same frames.
  Long baseOf(Long s) const {
    double b = 0;
    for (int k = 0; k < s; ++k) b = std::nearbyint(SceneFrames(m, k, P) + b);
    return static_cast<Long>(b);
  }
  // One tick: the frame shown is left in the position.
  void tick(bool first) {
    if (!running) return;  // stopped: the position stands
    if (!first) ++kadr;
    // kadrPos still holds the previous tick's frame, so this asks whether the frame now due lies
    // past the beat. With 12.75 frames a beat, beat 0 ends at 12: after frame 11 the test holds
    // and beat 1 opens on frame 12.
    if (std::floor(K() * (L() * pass + beat + 1) + base) <= kadrPos + 1) {
      kadr = 0;
      if (++beat >= L()) {
        beat = 0;
        // The scene loop short-circuits the pass count, so the same pass starts again from its
        // first beat.
        if (!loops.scene && ++pass >= R()) {
          pass = 0;
          const bool end = m.stores.Scen(scene, scen::EndProgr, 0) == 1;
          if (end && !loops.program) {
            // "Стоп" rewinds to the first frame of scene 0.
            running = false;
            scene = pass = beat = kadr = kadrPos = base = 0;
            return;
          }
          const Long next = end ? 0 : scene + 1;
          if (next != scene) {
            scene = next;
            base = baseOf(scene);
          }
        }
      }
    }
    // Derived from the counters instead of counted up, so a loop back to an earlier beat or scene
    // moves the frame back too.
    kadrPos = static_cast<Long>(std::floor(K() * (L() * pass + beat) + base + kadr));
  }
};

}  // namespace

TEST(TrackPosition, TheWorkedExample) {
  Program s;
  // Default program at 40 ms: 2345 ms is frame 58, beat 4, frame 8 of that beat.
  const ShowPosition p = TrackPositionAt(s.m, 2345 / 40, 40);
  EXPECT_EQ(p.scene, 0);
  EXPECT_EQ(p.pass, 0);
  EXPECT_EQ(p.beat, 4);
  // At 500 ms a beat is 12.5 frames, so beat 4 starts at frame 50 and frame 58 is 8 further on.
  EXPECT_EQ(p.frame, 8);
  EXPECT_EQ(p.kadrPos, 58);
}

TEST(TrackPosition, AgreesWithTheFrameByFrameMapping) {
  Program s;
  s.scenes({{3, 2, 510}, {4, 1, 333}, {2, 3, 1250}, {5, 1, 270}});
  for (double P : {40.0, 33.0, 120.0}) {
    const Long total = static_cast<Long>(SceneFrames(s.m, 0, P) + SceneFrames(s.m, 1, P) + SceneFrames(s.m, 2, P) +
                                         SceneFrames(s.m, 3, P));
    // The sum above leaves out the rounding at each scene start, so it only approximates the end.
    // The 20 extra frames check that the last frame is held.
    for (Long f = 0; f < total + 20; ++f) {
      const ShowPosition a = TrackPositionAt(s.m, f, P), b = LiteralTrackPosition(s.m, f, P);
      ASSERT_EQ(a.scene, b.scene) << P << " " << f;
      ASSERT_EQ(a.pass, b.pass) << P << " " << f;
      ASSERT_EQ(a.beat, b.beat) << P << " " << f;
      ASSERT_EQ(a.frame, b.frame) << P << " " << f;
      ASSERT_EQ(a.kadrPos, b.kadrPos) << P << " " << f;
    }
  }
}

TEST(BeatPosition, AgreesWithPlaybackTickByTick) {
  Program s;
  s.scenes({{3, 2, 510}, {4, 1, 333}, {2, 3, 1250}});
  const double P = 40;
  for (BeatLoops loops : {BeatLoops{true, false}, BeatLoops{false, false}, BeatLoops{true, true}}) {
    SCOPED_TRACE(std::to_string(loops.program) + " " + std::to_string(loops.scene));
    BeatSimulation now{s.m, P, loops};
    now.tick(true);
    for (int t = 0; t < 400 && now.running; t += 7) {
      // The program as playback leaves it after t ticks, then every distance ahead.
      s.m.playback.CtScen = now.scene;
      // Only the scene and the frame are handed over; the pass, the beat and the frame within it
      // must be worked out from these.
      s.m.playback.KadrPos = now.kadrPos;
      BeatSimulation ahead = now;
      for (Long d = 0; d <= 150; ++d) {
        const ShowPosition p = BeatPositionAhead(s.m, d, P, loops);
        ASSERT_EQ(p.scene, ahead.scene) << t << " +" << d;
        ASSERT_EQ(p.pass, ahead.pass) << t << " +" << d;
        ASSERT_EQ(p.beat, ahead.beat) << t << " +" << d;
        ASSERT_EQ(p.frame, ahead.kadr) << t << " +" << d;
        ASSERT_EQ(p.kadrPos, ahead.kadrPos) << t << " +" << d;
        // Ticked after the comparison, so distance 0 is the present and distance d has had d
        // ticks.
        ahead.tick(false);
      }
      // Under ЦиклСцены the program would never leave the first pass: move it on by hand.
      for (int k = 0; k < 7; ++k) now.tick(false);
      // t moves in sevens, so this holds at 63, 133, 203 and so on. The beat, frame and position
      // are reset together, since the frame position must match the counters.
      if (loops.scene && t % 70 == 63) {
        now.pass = (now.pass + 1) % now.R();
        now.beat = now.kadr = 0;
        now.kadrPos = static_cast<Long>(std::floor(now.K() * (now.L() * now.pass) + now.base));
      }
    }
  }
}

TEST(HeadsAhead, LeaveThePresentAsItWas) {
  Program s;
  s.m.stores.GR(0, grp::Nstr) = 6;
  s.m.stores.Scen(0, scen::ASm, 0) = 30;
  s.m.stores.Scen(0, scen::SmSm, 0) = 50;
  s.m.stores.Scen(0, scen::AA, 0) = 20;
  s.m.stores.Scen(0, scen::Vector, 0) = 2;
  FrameTick(s.f);
  // The parts the head computation touches, as they stood.
  const PlaybackState before = s.m;
  const FrameVars frameBefore = s.m;
  const Long ngrBefore = s.m.group.Ngr;
  const Integer geomBefore = s.m.render.dg.TypeGroupeGeom;
  std::array<Single, kMaxNozzles> heads;
  // A value no head should keep: the zeros expected below then prove that the unused places were
  // written too.
  heads.fill(-1);
  HeadsOfGroupAt(s.m, 0, TrackPositionAt(s.m, 77, 40), PositionSource::Track, 40, heads.data());
  EXPECT_GT(heads[0], 0);
  EXPECT_EQ(heads[6], 0);  // past the group's count
  EXPECT_EQ(heads[127], 0);
  EXPECT_EQ(s.m.playback.CtScen, before.CtScen);
  EXPECT_EQ(s.m.playback.CtLength, before.CtLength);
  EXPECT_EQ(s.m.playback.CtKadrov, before.CtKadrov);
  EXPECT_EQ(s.m.playback.CtSm, before.CtSm);
  EXPECT_EQ(s.m.playback.CtRot, before.CtRot);
  EXPECT_EQ(s.m.frame.Hproz, frameBefore.Hproz);
  EXPECT_EQ(s.m.playback.TekSm, before.TekSm);
  EXPECT_EQ(s.m.playback.ASm, before.ASm);
  EXPECT_EQ(s.m.playback.KadrovVDole, before.KadrovVDole);
  EXPECT_EQ(s.m.group.Ngr, ngrBefore);
  EXPECT_EQ(s.m.frame.stchet, frameBefore.stchet);
  EXPECT_EQ(s.m.frame.NstrCycle, frameBefore.NstrCycle);
  EXPECT_EQ(s.m.render.dg.TypeGroupeGeom, geomBefore);
}

TEST(HeadsAhead, AreTheHeadsTheTickComputesAtThatPosition) {
  Program s;
  s.scenes({{3, 2, 510}, {4, 1, 333}});
  s.m.stores.GR(0, grp::Nstr) = 5;
  for (int sc = 0; sc < 2; ++sc) {
    s.m.stores.Scen(sc, scen::ASm, 0) = 30 + sc * 10;
    s.m.stores.Scen(sc, scen::SmSm, 0) = 50;
    s.m.stores.Scen(sc, scen::FSm, 0) = 3;
    s.m.stores.Scen(sc, scen::AA, 0) = 15;
    s.m.stores.Scen(sc, scen::Vector, 0) = 2;
    s.m.stores.Scen(sc, scen::TRot, 0) = 2;
  }
  const double P = 40;
  // These cover both passes of scene 0, which ends before frame 76: beats 0, 1 and 2 of pass 0,
  // then beats 0 and 1 of pass 1.
  for (Long f : {0L, 13L, 29L, 40L, 61L}) {
    const ShowPosition pos = TrackPositionAt(s.m, f, P);
    std::array<Single, kMaxNozzles> ahead{};
    HeadsOfGroupAt(s.m, 0, pos, PositionSource::Track, P, ahead.data());
    // The sound-track step's position and counters, then a real tick.
    s.m.playback.CtScen = pos.scene;
    s.m.playback.CtRepeat = pos.pass;
    s.m.playback.CtLength = pos.beat;
    s.m.playback.CtKadrov = pos.frame;
    for (int g = 0; g < kGroups; ++g) s.m.playback.CtSm[g] = s.m.playback.CtA[g] = s.m.playback.CtF[g] = s.m.playback.CtRot[g] = CInt(pos.beat);
    s.m.audio.FlagOpenWave = True;
    s.hs.sound.opened = true;
    // The track stands where the frame begins: frame 61 is 2440 ms, which gives 61 again when
    // divided by 40.
    s.hs.sound.position = f * P;
    FrameTick(s.f);
    // Must stop the test on failure, as the loop below indexes five heads.
    ASSERT_EQ(s.m.render.heads.size(), 5u);
    for (size_t n = 0; n < 5; ++n) EXPECT_EQ(ahead[n], s.m.render.heads[n]) << f << " " << n;
  }
}

TEST(Positions, HostileProgramsStayInsideTheirRanges) {
  Program s;
  const Long big = 2147483647;
  struct Shape {
    Long L, R, T;
  } shapes[] = {{big, big, big}, {0, 5, 500}, {4, 0, 500}, {4, 2, 0}, {-7, -7, -7}, {big, 1, 1}};
  for (const Shape& sh : shapes) {
    for (int sc = 0; sc < 3; ++sc) {
      s.m.stores.Scen(sc, scen::length, 0) = sh.L;
      s.m.stores.Scen(sc, scen::NumRepeat, 0) = sh.R;
      s.m.stores.Scen(sc, scen::temp, 0) = sh.T;
    }
    // Far beyond the store, so the scene has to be limited by kScenes and not by this total.
    s.m.playback.TotalScenInProgr = big;
    for (Long kadr : {Long{0}, Long{-5}, big}) {
      s.m.playback.KadrPos = kadr;
      s.m.playback.CtScen = kadr;
      for (Long f : {Long{0}, Long{77}, big}) {
        const ShowPosition a = TrackPositionAt(s.m, f, 40), b = BeatPositionAhead(s.m, f, 40);
        for (const ShowPosition& p : {a, b}) {
          EXPECT_GE(p.scene, 0);
          EXPECT_LT(p.scene, kScenes);
          EXPECT_GE(p.pass, 0);
          EXPECT_GE(p.beat, 0);
        }
        // No head values are expected here; the calls only have to get through such positions.
        std::array<Single, kMaxNozzles> heads{};
        HeadsOfGroupAt(s.m, 0, b, PositionSource::Beats, 40, heads.data());
        HeadsOfGroupAt(s.m, 0, a, PositionSource::Track, 40, heads.data());
      }
    }
  }
}
