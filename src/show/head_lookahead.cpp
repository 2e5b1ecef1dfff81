// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/head_lookahead.h"

#include <algorithm>

#include "show/modulation.h"
#include "show/program_position.h"
#include "show/program_ops.h"

namespace quillon {

namespace {

struct SceneShape {
  Long L = 0, R = 0, T = 0;  // beats per pass, passes, beat length in ms
};

// A scene's shape from the store; hostile values give a scene of no beats.
SceneShape ShapeOf(const Stores& stores, int s) {
  SceneShape sh;
  // The scene values are 16-bit where the program holds them.
  sh.L = Clamp<Long>(stores.Scen(s, scen::length, 0), 0, 32767);
  sh.R = Clamp<Long>(stores.Scen(s, scen::NumRepeat, 0), 0, 32767);
  sh.T = Clamp<Long>(stores.Scen(s, scen::temp, 0), 0, 32767);
  return sh;
}

// A beat's counter as beat-driven playback leaves it: reset at the pass start and stepped on
// every later beat, wrapping at the channel's period.
Integer BeatCounter(Long beat, Long period) {
  if (period <= 1) return 0;
  return static_cast<Integer>(beat % period);
}

}  // namespace

ShowPosition TrackPositionAt(const ModelState& m, Long f, double P) {
  ShowPosition out;
  vrdFullPosition(m, m.playback.TotalScenInProgr, P, f, out.scene, out.pass, out.beat, out.frame, out.kadrPos);
  return out;
}

ShowPosition BeatPositionAhead(const ModelState& m, Long ahead, double P, BeatLoops loops) {
  ShowPosition out;
  out.scene = Clamp<Long>(m.playback.CtScen, 0, kScenes - 1);
  if (P <= 0) return out;
  // Scene starts as BasePosition counts them.
  auto baseOf = [&](int scene) {
    double base = 0;
    for (int s = 0; s < scene; ++s) base = std::nearbyint(SceneFrames(m, s, P) + base);
    return CLng(base);
  };
  Long base = baseOf(out.scene);
  Long F = m.playback.KadrPos;
  long long left = std::max<Long>(0, ahead);
  // Each hop moves to the next scene; a program of empty scenes cannot hold the loop.
  for (int hop = 0; hop <= 2 * kScenes; ++hop) {
    const SceneShape sh = ShapeOf(m, out.scene);
    const double K = static_cast<Single>(static_cast<double>(sh.T) / P);
    const Long beats = sh.L * sh.R;
    auto beatStart = [&](Long b) { return FloorL(K * static_cast<double>(b) + base); };
    // Frame F of this scene as its beat, pass and frame within the beat.
    auto at = [&](Long frame) {
      Long b = Clamp<Long>(FloorL(static_cast<double>(frame - base) / K), 0, beats - 1);
      while (b > 0 && beatStart(b) > frame) --b;
      while (b + 1 < beats && beatStart(b + 1) <= frame) ++b;
      out.pass = b / sh.L;
      out.beat = b % sh.L;
      out.frame = frame - beatStart(b);
      out.kadrPos = frame;
      return out;
    };
    const bool playable = beats > 0 && K > 0;
    const long long to = static_cast<long long>(F) + left;
    if (playable && loops.scene) {
      // The pass in hand repeats: its first frame follows its last.
      at(F);
      const Long first = beatStart(sh.L * out.pass), end = beatStart(sh.L * (out.pass + 1));
      long long wrapped = to;
      if (wrapped >= end && end > first) wrapped = first + (wrapped - first) % (end - first);
      return at(static_cast<Long>(std::max<long long>(first, std::min<long long>(wrapped, end - 1LL))));
    }
    const Long end = beatStart(beats);  // first frame past the scene
    if (playable && to < end) return at(static_cast<Long>(to));
    left -= std::max<long long>(0, static_cast<long long>(end) - F);
    const bool endScene = m.stores.Scen(out.scene, scen::EndProgr, 0) == 1 || out.scene >= kScenes - 1;
    if (endScene && !loops.program) {
      // "Стоп": the program stands at the first frame of scene 0 from then on.
      return ShowPosition{};
    }
    out.scene = endScene ? 0 : out.scene + 1;
    base = endScene ? 0 : baseOf(out.scene);
    F = base;
  }
  out.pass = out.beat = out.frame = 0;
  out.kadrPos = base;
  return out;
}

void HeadsOfGroupAt(ModelState& m, int g, const ShowPosition& pos, PositionSource source, double P, Single* out) {
  g = Clamp(g, 0, kGroups - 1);
  const PlaybackState keepPlayback = m;
  const FrameVars keepFrame = m;
  const Long keepNgr = m.group.Ngr;
  const Integer keepGeom = m.render.dg.TypeGroupeGeom;

  m.playback.CtScen = Clamp<Long>(pos.scene, 0, kScenes - 1);
  m.playback.CtRepeat = pos.pass;
  m.playback.CtLength = pos.beat;
  m.playback.CtKadrov = pos.frame;
  m.group.Ngr = g;
  VarProgFount(m, P);
  if (source == PositionSource::Track) {
    m.playback.CtSm[g] = m.playback.CtA[g] = m.playback.CtF[g] = m.playback.CtRot[g] = CInt(pos.beat);
  } else {
    m.playback.CtSm[g] = BeatCounter(pos.beat, m.playback.FSm);
    m.playback.CtA[g] = BeatCounter(pos.beat, m.playback.FA);
    m.playback.CtF[g] = BeatCounter(pos.beat, m.playback.FF);
    m.playback.CtRot[g] = BeatCounter(pos.beat, m.playback.TRot);
  }
  // As the tick's drawing copy has them: the wave spreads over the recorded count.
  m.frame.NstrCycle = m.stores.GR(g, grp::Nstr);
  m.render.dg.TypeGroupeGeom = static_cast<Integer>(m.stores.GR(g, grp::TypeGroupeGeom));
  const int count = Clamp<Long>(m.frame.NstrCycle, 0, kMaxNozzles);
  for (int n = 0; n < kMaxNozzles; ++n) {
    if (n >= count) {
      out[n] = 0;
      continue;
    }
    m.frame.stchet = static_cast<Integer>(n);
    ComputeHead(m);
    out[n] = m.frame.Hproz;
  }

  static_cast<PlaybackState&>(m) = keepPlayback;
  static_cast<FrameVars&>(m) = keepFrame;
  m.group.Ngr = keepNgr;
  m.render.dg.TypeGroupeGeom = keepGeom;
}

}  // namespace quillon
