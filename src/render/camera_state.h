#pragma once
// Working state of the camera and projection kept in ModelState: the effective elevation, the
// result of the last projection, the depth buffer of the frame and the view mode it projects in.
#include <cstdint>
#include <vector>

#include "app/numbers.h"

namespace quillon {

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

  // Set by the projection when a point lies at or behind the camera plane: the view picture is
  // hidden until the next frame preparation shows it again. hideHook does the hiding at once.
  bool pictureHidden = false;
  void (*hideHook)(void*) = nullptr;
  void* hideContext = nullptr;
};

}  // namespace quillon
