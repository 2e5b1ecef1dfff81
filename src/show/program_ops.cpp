// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/program_ops.h"

namespace quillon {

// Fills the scene and camera stores with defaults and turns stored timing into frame numbers.
// VarProgFount loads the current scene's parameters into the playback state, BasePosition adds up
// the scenes before it, and KadrPosition adds the place within the scene. KadrPosition relies on
// the length, KadrovVDole and BaseKadrPos those two leave behind, so they must run first after a
// scene change.
void InitShowStores(ModelState& m) {
  m.stores.ScenStore.fill(0);
  for (int g = 0; g < kGroups; ++g)
    for (int s = 0; s < kScenes; ++s) {
// Scene-wide parameters get their default in group 0 only; the other groups' slots keep the 0 from
// the fill.
#define QUILLON_SCEN_DEFAULT(p, name, scene, def) \
  if (!(scene) || g == 0) m.stores.Scen(s, p, g) = def;
      QUILLON_SCEN_PARAMS(QUILLON_SCEN_DEFAULT)
#undef QUILLON_SCEN_DEFAULT
    }
  // Must follow the loop, which would otherwise put the default back over the flag.
  m.stores.Scen(0, scen::EndProgr, 0) = 1;
  m.playback.CtKadrov = m.playback.CtScen = m.playback.CtLength = m.playback.CtRepeat = 0;
  m.playback.ControlGroupe = 0;
  m.playback.CtSm.fill(0);
  m.playback.CtA.fill(0);
  m.playback.CtF.fill(0);
  m.playback.CtRot.fill(0);
  m.stores.ScenKamStore.fill(0);
  for (int c = 0; c < kScenes; ++c) {
#define QUILLON_KAM_DEFAULT(q, name, def) m.stores.ScenKam(c, q) = def;
    QUILLON_KAM_PARAMS(QUILLON_KAM_DEFAULT)
#undef QUILLON_KAM_DEFAULT
  }
  m.playback.CtScenKam = 0;
}

int FindEndScene(Stores& m, bool& repaired) {
  repaired = false;
  for (int s = 0; s < kScenes; ++s)
    if (m.Scen(s, scen::EndProgr, 0) != 0) return s;
  m.Scen(kScenes - 1, scen::EndProgr, 0) = 1;
  repaired = true;
  return kScenes - 1;
}

double SceneFrames(const Stores& m, int s, double P) {
  // The integer product first, as a 64-bit value; three hostile 32-bit values can pass even
  // that, and such a product is taken in double instead.
  const long long lr = static_cast<long long>(m.Scen(s, scen::length, 0)) * m.Scen(s, scen::NumRepeat, 0);
  long long prod;
  if (__builtin_mul_overflow(lr, static_cast<long long>(m.Scen(s, scen::temp, 0)), &prod))
    return static_cast<double>(lr) * m.Scen(s, scen::temp, 0) / P;
  return static_cast<double>(prod) / P;
}

void VarProgFount(ModelState& m, double P) {
  const int s = m.playback.CtScen, g = m.group.Ngr;
#define QUILLON_SCEN_LOAD(p, name, scene, def) m.playback.name = static_cast<Integer>(m.stores.Scen(s, p, (scene) ? 0 : g));
  QUILLON_SCEN_PARAMS(QUILLON_SCEN_LOAD)
#undef QUILLON_SCEN_LOAD
  m.playback.KadrovVDole = static_cast<Single>(static_cast<double>(m.playback.temp) / P);
  m.playback.ShagFazy = static_cast<Single>(kTurn / static_cast<double>(m.playback.KadrovVDole));
}

void BasePosition(ModelState& m, double P) {
  double base = 0;
  const int last = Clamp<Long>(m.playback.CtScen, 0, kScenes);
  // Rounded after each scene, so fractions do not carry over: two scenes of 12.4 frames give 12,
  // then 24, not 25.
  for (int s = 0; s < last; ++s) base = std::nearbyint(SceneFrames(m, s, P) + base);
  m.playback.BaseKadrPos = CLng(base);
}

void KadrPosition(PlaybackState& m) {
  // Whole beats already played in the scene: length 4, pass 2, beat 1 gives 9.
  const double b = static_cast<double>(m.length) * m.CtRepeat + m.CtLength;
  m.KadrPos = FloorL(static_cast<double>(m.KadrovVDole) * b + m.BaseKadrPos + m.CtKadrov);
}

}  // namespace quillon
