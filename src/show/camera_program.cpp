// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/camera_program.h"

#include <cmath>
#include <string>

namespace quillon {

Long CameraFrame(const ModelState& m) { return m.FlagOpenWave ? m.PositionWaveFrame : m.KadrPos; }

Long CameraSceneStart(const Stores& st, int c) {
  long long s = 0;
  for (int k = 0; k < c && k < kScenes; ++k) s += st.ScenKam(k, kam::LengthKam);
  return static_cast<Long>(Clamp<long long>(s, -2147483647LL, 2147483647LL));
}

void VarProgKam(ModelState& m) {
  const int c = Clamp<Long>(m.CtScenKam, 0, kScenes - 1);
  auto get = [&](int q) { return static_cast<Integer>(Clamp<Long>(m.ScenKam(c, q), -32768, 32767)); };
#define QUILLON_KAM_LOAD(q, name, def) m.name = get(q);
  QUILLON_KAM_PARAMS(QUILLON_KAM_LOAD)
#undef QUILLON_KAM_LOAD
}

void Kamera(ModelState& m, CameraProgramPanel& panel) {
  const Long f = CameraFrame(m);
  long long sum = 0;
  int c = 0;
  for (; c < kScenes; ++c) {
    sum += m.ScenKam(c, kam::LengthKam);
    if (sum > f) break;
  }
  if (c >= kScenes) return;
  panel.hsbCtScenKam.setValue(c);
  const Long start = CameraSceneStart(m, c);
  m.CtLengthKam = f - start;
  panel.Label16.setCaption(std::to_string(start));
  panel.Label17.setCaption(std::to_string(static_cast<long long>(start) + m.ScenKam(c, kam::LengthKam) - 1));

  // A period of 0 can come only from a file; it is read as no motion rather than a division.
  const double n = m.CtLengthKam;
  const double turn = m.TRotKam != 0 ? (2 * m.ARotKam) * kHalfTurnFine / m.TRotKam * n : 0.0;
  m.UgolRotKam = CSng(turn + kTurnFine / 100 * m.SmRotKam);
  m.CosUgolRot = CSng(std::cos(m.UgolRotKam));
  m.SinUgolRot = CSng(std::sin(m.UgolRotKam));
  m.SinUgolKamY = CSng(m.TYKam != 0 ? std::sin(kTurnFine / m.TYKam * n) : 0.0);
  m.SinUgolKamH = CSng(m.THKam != 0 ? std::sin(kTurnFine / m.THKam * n) : 0.0);

  m.KameraH = CLng(m.AHKam * static_cast<double>(m.SinUgolKamH) + m.SmHKam);
  if (m.KameraH < 0) m.KameraH = 0;
  if (panel.alpha) panel.alpha();
  m.KameraY = CLng(-m.SmYKam - m.AYKam * static_cast<double>(m.SinUgolKamY));
  if (m.KameraY > 0) m.KameraY = 0;
  if (panel.alpha) panel.alpha();
}

}  // namespace quillon
