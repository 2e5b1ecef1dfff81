// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/camera_program.h"

#include <cmath>
#include <string>

namespace quillon {

// Finds the camera scene that holds the current frame and places the camera for it. Kamera adds up
// scene lengths until they pass the frame, keeps the offset into that scene in CtLengthKam and
// derives rotation, distance and height from it. The motion values it reads are those VarProgKam
// copies from the store for scene CtScenKam.
Long CameraFrame(const ModelState& m) { return m.audio.FlagOpenWave ? m.audio.PositionWaveFrame : m.playback.KadrPos; }

Long CameraSceneStart(const Stores& st, int c) {
  long long s = 0;
  for (int k = 0; k < c && k < kScenes; ++k) s += st.ScenKam(k, kam::LengthKam);
  return static_cast<Long>(Clamp<long long>(s, -2147483647LL, 2147483647LL));
}

void VarProgKam(ModelState& m) {
  const int c = Clamp<Long>(m.playback.CtScenKam, 0, kScenes - 1);
  // Values beyond 16 bits saturate rather than wrap: 40000 loads as 32767.
  auto get = [&](int q) { return static_cast<Integer>(Clamp<Long>(m.stores.ScenKam(c, q), -32768, 32767)); };
#define QUILLON_KAM_LOAD(q, name, def) m.playback.name = get(q);
  QUILLON_KAM_PARAMS(QUILLON_KAM_LOAD)
#undef QUILLON_KAM_LOAD
}

void Kamera(ModelState& m, CameraProgramPanel& panel) {
  const Long f = CameraFrame(m);
  long long sum = 0;
  int c = 0;
  for (; c < kScenes; ++c) {
    sum += m.stores.ScenKam(c, kam::LengthKam);
    // Strictly greater, so a boundary frame belongs to the next scene: with lengths 100 and 50,
    // frame 100 is offset 0 of scene 1. A scene of length 0 is passed over.
    if (sum > f) break;
  }
  if (c >= kScenes) return;
  panel.hsbCtScenKam.setValue(c);
  const Long start = CameraSceneStart(m, c);
  m.playback.CtLengthKam = f - start;
  panel.Label16.setCaption(std::to_string(start));
  panel.Label17.setCaption(std::to_string(static_cast<long long>(start) + m.stores.ScenKam(c, kam::LengthKam) - 1));

  // A period of 0 can come only from a file; it is read as no motion rather than a division.
  const double n = m.playback.CtLengthKam;
  const double turn = m.playback.TRotKam != 0 ? (2 * m.playback.ARotKam) * kHalfTurnFine / m.playback.TRotKam * n : 0.0;
  m.camera.UgolRotKam = CSng(turn + kTurnFine / 100 * m.playback.SmRotKam);
  m.camera.CosUgolRot = CSng(std::cos(m.camera.UgolRotKam));
  m.camera.SinUgolRot = CSng(std::sin(m.camera.UgolRotKam));
  m.camera.SinUgolKamY = CSng(m.playback.TYKam != 0 ? std::sin(kTurnFine / m.playback.TYKam * n) : 0.0);
  m.camera.SinUgolKamH = CSng(m.playback.THKam != 0 ? std::sin(kTurnFine / m.playback.THKam * n) : 0.0);

  m.camera.KameraH = CLng(m.playback.AHKam * static_cast<double>(m.camera.SinUgolKamH) + m.playback.SmHKam);
  if (m.camera.KameraH < 0) m.camera.KameraH = 0;
  if (panel.alpha) panel.alpha();
  // Distance is held as a negative number, so the limit works from above: SmYKam 100 and AYKam 30
  // swing it between -130 and -70.
  m.camera.KameraY = CLng(-m.playback.SmYKam - m.playback.AYKam * static_cast<double>(m.camera.SinUgolKamY));
  if (m.camera.KameraY > 0) m.camera.KameraY = 0;
  if (panel.alpha) panel.alpha();
}

}  // namespace quillon
