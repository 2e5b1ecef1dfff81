#pragma once
// The camera and the projection of a model point (whole centimetres) to a pixel of the view
// picture, perspective or plan, with the depth test against the frame's Zbuf.
//
// Perspective: the camera stands at (0, KameraY, KameraH) looking along +Y, tilted down by
// Naklon; t = sin(alphaRad) and KameraOrt are derived by DeriveCamera and read as they stand.
// Plan: straight from above, centred on the mirror, the pool radius spanning 2400 of the 5000
// units of the picture height.
#include <cmath>
#include <cstdint>

#include "app/model_state.h"

namespace quillon {

// The effective elevation: alphaH while aimed at the centre, else threeD.
void ChooseElevation(ModelState& m);
// alphaRad, t and KameraOrt from Naklon and the camera; PosXpic and PosYpic from the picture
// size. Angles use 3.14 for a half turn, as the stored views were made with it.
void DeriveCamera(ModelState& m);
// The model part of aiming at the centre: KameraInCentr = 1, the camera moved off Y = 0 and the
// elevation that looks at the mirror plane straight ahead (alphaH).
void AimAtCentre(ModelState& m);

// Zbuf for a picture of GraphWidth x GraphHeight, zero-filled; false when it cannot be had
// (the buffer is then left empty and nothing writes through it).
bool RenewZbuf(ModelState& m);
void FreeZbuf(ModelState& m);

namespace camera_detail {
inline Long Sat(long long v) {
  return static_cast<Long>(v > 2147483647LL ? 2147483647LL : (v < -2147483648LL ? -2147483648LL : v));
}
inline void HidePicture(CameraState& cam) { cam.pictureHidden = true; }
}  // namespace camera_detail

// Projects (x, y, z) into X, Y and leaves the depth verdict in cam.FlagVisible. A point at or
// behind the camera plane hides the picture and changes nothing else.
inline void PointInGraph(ModelState& m, Long x, Long y, Long z, Long& X, Long& Y) {
  using camera_detail::Sat;
  CameraState& cam = m.cam;
  const double gh = m.GraphHeight, gw = m.GraphWidth;
  long long key;
  Long px, py;
  if (cam.perspective) {
    const double cr = m.CosUgolRot, sr = m.SinUgolRot;
    const Long xr = CLng(cr * x - sr * y), yr = CLng(sr * x + cr * y);
    const double t = m.t;
    const double c = std::sqrt(1 - t * t);
    const Long D = Sat(static_cast<long long>(CLng(yr * c - t * z)) - m.KameraOrt);
    if (D <= 0) {
      camera_detail::HidePicture(cam);
      return;
    }
    const Long v = CLng(t * yr + z * c - t * m.KameraY - m.KameraH * c);
    const double mm = CSng(1 - static_cast<double>(m.size) / D);
    px = CLng(xr - mm * xr);
    py = CLng(v - mm * v);
    X = CLng(px / 5000.0 * gh + gw / 2 + m.PosXpic);
    Y = CLng((0.5 - py / 5000.0) * gh - m.PosYpic);
    key = static_cast<long long>(yr) - 1000000;
  } else {
    // A pool of no size would divide by zero; the plan then scales as for a 1 cm pool.
    const double r = m.RadBas >= 1 ? m.RadBas : 1;
    px = CLng((static_cast<double>(x) - m.SmXscr) / r * 2400);
    py = CLng((static_cast<double>(y) - m.SmYscr) / r * 2400);
    X = CLng(px / 5000.0 * gh + gw / 2);
    Y = CLng((0.5 - py / 5000.0) * gh);
    key = static_cast<long long>(y) - 1000000;
  }
  X = Clamp<Long>(X, -32000, 32000);
  Y = Clamp<Long>(Y, -32000, 32000);
  if (X < 1 || X > m.GraphWidth - 2 || Y < 1 || Y > m.GraphHeight - 2) {
    cam.FlagVisible = False;
    return;
  }
  if (cam.zbufWidth != m.GraphWidth || cam.zbufHeight != m.GraphHeight || cam.Zbuf.empty()) {
    cam.FlagVisible = True;  // no buffer for this picture: no depth test
    return;
  }
  Long& cell = cam.Zbuf[static_cast<size_t>(X) + static_cast<size_t>(Y) * static_cast<size_t>(m.GraphWidth)];
  const Long k = Sat(key);
  if (k < cell) {
    cell = k;
    cam.FlagVisible = True;
  } else {
    cam.FlagVisible = False;
  }
}

// The usual call: the pixel goes to cam.Xpic, cam.Ypic.
inline void PointInGraph(ModelState& m, Long x, Long y, Long z) { PointInGraph(m, x, y, z, m.cam.Xpic, m.cam.Ypic); }

}  // namespace quillon

namespace quillon {

// The hand-set camera kept in the project record while the camera program moves it
// (KameraY, KameraH, threeD into values 11, 12, 4) and the way back.
void PosKameraInMatrix(ModelState& m);
void GetPosKamera(ModelState& m);

}  // namespace quillon
