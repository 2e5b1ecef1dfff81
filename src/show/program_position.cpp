#include "show/program_position.h"

#include <cmath>

namespace quillon {

namespace {
// The first frame past beat b of a scene starting at base: floor((b + 1) T / P + base).
Long BeatEnd(long long b, Long T, double P, Long base) {
  return FloorL(static_cast<double>((b + 1) * static_cast<long long>(T)) / P + base);
}
}  // namespace

// Each beat owns the frames from the walk's frame up to its end; a frame is found in the beat
// whose end first lies past it. Beats are located by arithmetic rather than walked frame by
// frame, so a hostile store of huge scenes costs no more than a small one.
void vrdFullPosition(const Stores& st, Long TotalScenInProgr, double P, Long f, Long& sc1, Long& pov1,
                     Long& chetv1, Long& Kadr1, Long& GlobalKadrPos1) {
  sc1 = pov1 = chetv1 = Kadr1 = GlobalKadrPos1 = 0;
  if (!(P > 0)) return;
  const Long last = Clamp<Long>(TotalScenInProgr, 0, kScenes - 1);
  Long base = 0, G = 0;
  for (Long s = 0; s <= last; ++s) {
    if (s > 0) {
      const long long LR = static_cast<long long>(st.Scen(s - 1, scen::length, 0)) * st.Scen(s - 1, scen::NumRepeat, 0);
      const Single k = CSng(static_cast<double>(st.Scen(s - 1, scen::temp, 0)) / P);
      base = CLng(static_cast<double>(k) * static_cast<double>(LR) + base);
    }
    const Long L = st.Scen(s, scen::length, 0), R = st.Scen(s, scen::NumRepeat, 0), T = st.Scen(s, scen::temp, 0);
    if (L <= 0 || R <= 0) continue;
    const long long beats = static_cast<long long>(L) * R;
    // Skip the beats that end before both the walk and f; ends rise with b while T > 0.
    long long b = 0;
    if (T > 0) {
      const double from = std::floor((static_cast<double>(G < f ? G : f) - base) * P / T) - 1;
      if (from > 0) b = from < static_cast<double>(beats) ? static_cast<long long>(from) : beats;
    }
    for (; b < beats; ++b) {
      const Long end = BeatEnd(b, T, P, base);
      sc1 = s;
      pov1 = static_cast<Long>(b / L);
      chetv1 = static_cast<Long>(b % L);
      Kadr1 = 0;
      if (end <= G) continue;
      if (f <= G) {
        GlobalKadrPos1 = G;
        return;
      }
      if (f < end) {
        Kadr1 = f - G;
        GlobalKadrPos1 = f;
        return;
      }
      Kadr1 = end - G - 1;
      G = end;
    }
  }
  // Beyond the program: the last frame of the end scene's last beat.
  GlobalKadrPos1 = G > 0 ? G - 1 : 0;
}

}  // namespace quillon
