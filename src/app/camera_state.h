// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Working state of the camera and projection kept in ModelState: the effective elevation, the
// result of the last projection, the depth buffer of the frame and the view mode it projects in.
#include <cstdint>
#include <vector>

#include "app/numbers.h"

namespace quillon {

// The camera as the view panel sets it, and what DeriveCamera makes of it.
struct CameraSettings {
  Long threeD = 0;           // elevation set by hand, degrees -90..90
  Single alphaH = 0;         // elevation that aims at the centre, degrees
  Single alphaRad = 0;       // effective elevation, radians (3.14 a half turn)
  Single t = 0;              // sin(alphaRad)
  Long size = 10000;         // view scale 0..50000
  Long KameraY = -2000;      // camera Y, cm
  Long KameraH = 500;        // camera height, cm
  Long KameraOrt = 0;        // depth origin of the projection, cm
  Long KameraInCentr = 1;    // 1 aimed at the centre, 0 elevation by hand
  Long PosX = 0;             // picture offset X, % of the width
  Long PosY = -20;           // picture offset Y, % of the height
  Long PosXpic = 0;          // picture offset X, pixels
  Long PosYpic = 0;          // picture offset Y, pixels
  Long GraphWidth = 0;       // view picture width, pixels
  Long GraphHeight = 0;      // view picture height, pixels
  Single CosUgolRot = 1.0f;  // cosine of the camera program's turn of the scene
  Single SinUgolRot = 0.0f;  // sine of that turn
  Single SinUgolKamH = 0;    // camera program: height wave, sine of its phase
  Single SinUgolKamY = 0;    // camera program: distance wave, sine of its phase
  Single UgolRotKam = 0;     // camera program: turn of the scene, radians (6.28318 a turn)
};

// The projection's working values.
struct CameraState {
  Single Naklon = 0;  // effective elevation, degrees: alphaH when aimed at the centre, else threeD

  Long Xpic = 0, Ypic = 0;      // pixel column and row of the last projection
  Boolean FlagVisible = False;  // verdict of the last depth test

  // Perspective ("3D") or plan projection: mirrors the check mark of the 3D view menu item,
  // copied by the frame preparation and by SetInterfaceView (SyncViewMode).
  bool perspective = true;

  // Depth keys of the frame, cell X + Y * zbufWidth; a key is a model Y minus 1000000 and the
  // smaller key is nearer. Empty when not allocated (before the first frame, after CloseDC or
  // when the allocation failed): the projection then treats points inside as visible.
  std::vector<Long> Zbuf;
  int zbufWidth = 0, zbufHeight = 0;
  // For each row of Zbuf, the first and last column written since it was last cleared (first >
  // last: none). A frame writes a small part of the picture, and the next clear zeroes only that
  // part; every write to a cell goes through TouchZbuf.
  std::vector<std::int32_t> zbufTouched;  // 2 per row

  // Set by the projection when a point lies at or behind the camera plane: the view picture is
  // hidden until the next frame preparation shows it again. The window that owns the picture
  // reads it after each step that projects (the frame tick returns it).
  bool pictureHidden = false;
};

// Notes that the cell (X, Y) of Zbuf is written; X, Y within the buffer.
inline void TouchZbuf(CameraState& cam, Long X, Long Y) {
  std::int32_t* span = cam.zbufTouched.data() + 2 * static_cast<size_t>(Y);
  if (X < span[0]) span[0] = X;
  if (X > span[1]) span[1] = X;
}

}  // namespace quillon
