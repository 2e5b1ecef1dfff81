// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <vector>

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

// Zbuf for a picture of GraphWidth x GraphHeight, zero-filled (the buffer of the last frame is
// kept and cleared while the size stays); false when it cannot be had
// (the buffer is then left empty and nothing writes through it).
bool RenewZbuf(ModelState& m);
void FreeZbuf(ModelState& m);

namespace camera_detail {
inline Long Sat(long long v) {
  return static_cast<Long>(v > 2147483647LL ? 2147483647LL : (v < -2147483648LL ? -2147483648LL : v));
}
inline void HidePicture(CameraState& cam) { cam.pictureHidden = true; }
}  // namespace camera_detail

// Where a projected point falls: at or behind the camera plane, off the picture's inner area
// (its one-pixel border included), or on it.
enum class Landing { Behind, Outside, Inside };

// The camera values the projection reads, taken once: the drop workers project with a copy while
// the frame tick goes on drawing.
struct Projection {
  bool perspective = true;
  double cr = 1, sr = 0;       // the camera program's turn
  bool unturned = true;        // cr = 1 and sr = 0: the turn leaves every point where it is
  double t = 0, c = 1;         // sine of the elevation and sqrt(1 - t^2)
  Long KameraOrt = 0, KameraY = 0, KameraH = 0;
  double size = 0;
  double gw = 0, gh = 0;       // picture size as reals
  Long width = 0, height = 0;  // picture size
  Long PosXpic = 0, PosYpic = 0;
  double planR = 1;            // pool radius of the plan, at least 1 cm
  Long SmXscr = 0, SmYscr = 0;
  // Optional: the picture column of every projected px and the row of every py that can land
  // on the picture, from the same formulas (see PixelTables); other values are computed.
  const std::int16_t* columnOf = nullptr;
  Long pxLo = 0, pxHi = -1;
  const std::int16_t* rowOf = nullptr;
  Long pyLo = 0, pyHi = -1;
  const float* scaleOf = nullptr;  // 1 - size / D as a single, for D from 1 to dMost
  Long dMost = 0;
};

inline Projection ProjectionOf(const ModelState& m) {
  Projection p;
  p.perspective = m.cam.perspective;
  p.cr = m.camera.CosUgolRot;
  p.sr = m.camera.SinUgolRot;
  p.unturned = p.cr == 1 && p.sr == 0;
  p.t = m.camera.t;
  p.c = std::sqrt(1 - p.t * p.t);
  p.KameraOrt = m.camera.KameraOrt;
  p.KameraY = m.camera.KameraY;
  p.KameraH = m.camera.KameraH;
  p.size = static_cast<double>(m.camera.size);
  p.gw = m.camera.GraphWidth;
  p.gh = m.camera.GraphHeight;
  p.width = m.camera.GraphWidth;
  p.height = m.camera.GraphHeight;
  p.PosXpic = m.camera.PosXpic;
  p.PosYpic = m.camera.PosYpic;
  // A pool of no size would divide by zero; the plan then scales as for a 1 cm pool.
  p.planR = m.pool.RadBas >= 1 ? m.pool.RadBas : 1;
  p.SmXscr = m.pool.SmXscr;
  p.SmYscr = m.pool.SmYscr;
  return p;
}

// The roundings of the projection. Checked saturates what does not fit a Long; Unchecked is the
// bare conversion, for callers that have proved every value in range.
struct CheckedRound {
  static Long r(double x) { return CLng(x); }
};
struct UncheckedRound {
#if defined(__SSE2__)
  static Long r(double x) { return _mm_cvtsd_si32(_mm_set_sd(x)); }
#else
  static Long r(double x) { return static_cast<Long>(std::nearbyint(x)); }
#endif
};

// The projection of (x, y, z) without the depth test: the pixel into X, Y (left as they were
// when the point is behind the camera) and the depth key.
template <class R = CheckedRound>
inline Landing ProjectPoint(const Projection& p, Long x, Long y, Long z, Long& X, Long& Y, Long& key) {
  using camera_detail::Sat;
  long long k;
  if (p.perspective) {
    // Unturned, 1 x x - 0 x y is x exactly, and the rounding of a whole number is itself.
    const Long xr = p.unturned ? x : R::r(p.cr * x - p.sr * y);
    const Long yr = p.unturned ? y : R::r(p.sr * x + p.cr * y);
    const Long D = Sat(static_cast<long long>(R::r(yr * p.c - p.t * z)) - p.KameraOrt);
    if (D <= 0) return Landing::Behind;
    const Long v = R::r(p.t * yr + z * p.c - p.t * p.KameraY - p.KameraH * p.c);
    const double mm = D <= p.dMost ? p.scaleOf[D] : CSng(1 - p.size / D);
    const Long px = R::r(xr - mm * xr);
    const Long py = R::r(v - mm * v);
    X = px >= p.pxLo && px <= p.pxHi ? p.columnOf[px - p.pxLo] : R::r(px / 5000.0 * p.gh + p.gw / 2 + p.PosXpic);
    Y = py >= p.pyLo && py <= p.pyHi ? p.rowOf[py - p.pyLo] : R::r((0.5 - py / 5000.0) * p.gh - p.PosYpic);
    k = static_cast<long long>(yr) - 1000000;
  } else {
    const Long px = R::r((static_cast<double>(x) - p.SmXscr) / p.planR * 2400);
    const Long py = R::r((static_cast<double>(y) - p.SmYscr) / p.planR * 2400);
    X = px >= p.pxLo && px <= p.pxHi ? p.columnOf[px - p.pxLo] : R::r(px / 5000.0 * p.gh + p.gw / 2);
    Y = py >= p.pyLo && py <= p.pyHi ? p.rowOf[py - p.pyLo] : R::r((0.5 - py / 5000.0) * p.gh);
    k = static_cast<long long>(y) - 1000000;
  }
  X = Clamp<Long>(X, -32000, 32000);
  Y = Clamp<Long>(Y, -32000, 32000);
  if (X < 1 || X > p.width - 2 || Y < 1 || Y > p.height - 2) return Landing::Outside;
  key = Sat(k);
  return Landing::Inside;
}

// The columns and rows of a projection and its depth scale as tables: the drop loop looks them
// up instead of dividing three times a drop. Built from the projection's own formulas, so a looked-up pixel is the
// computed one.
class PixelTables {
 public:
  // Fills the tables for p (when the picture is small enough for tables to pay) and points p
  // at them; p must not outlive this object nor see it rebuilt.
  void attach(Projection& p);

 private:
  std::vector<std::int16_t> columns_, rows_;
  std::vector<float> scales_;
};

// The depth test of a point that landed inside: nearer than what the cell holds, it takes the
// cell. Without a buffer for this picture every point is visible.
inline bool DepthTest(CameraState& cam, Long width, Long height, Long X, Long Y, Long key) {
  if (cam.zbufWidth != width || cam.zbufHeight != height || cam.Zbuf.empty()) return true;
  Long& cell = cam.Zbuf[static_cast<size_t>(X) + static_cast<size_t>(Y) * static_cast<size_t>(width)];
  if (key < cell) {
    cell = key;
    TouchZbuf(cam, X, Y);
    return true;
  }
  return false;
}

// Projects (x, y, z) into X, Y and leaves the depth verdict in cam.FlagVisible. A point at or
// behind the camera plane hides the picture and changes nothing else.
inline void PointInGraph(ModelState& m, Long x, Long y, Long z, Long& X, Long& Y) {
  CameraState& cam = m.cam;
  Long key = 0;
  switch (ProjectPoint(ProjectionOf(m), x, y, z, X, Y, key)) {
    case Landing::Behind:
      camera_detail::HidePicture(cam);
      return;
    case Landing::Outside:
      cam.FlagVisible = False;
      return;
    case Landing::Inside:
      cam.FlagVisible = CBool(DepthTest(cam, m.camera.GraphWidth, m.camera.GraphHeight, X, Y, key));
      return;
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
