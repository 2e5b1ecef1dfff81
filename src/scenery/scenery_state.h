#pragma once
// Working state of the pool, background and ground kept in ModelState: the background picture
// of the view window and the memory raster built from it for the 3D background.
#include "controls/surface.h"

namespace quillon {

struct SceneryState {
  // The view window's picture, loaded from GrafFile; empty when there is none.
  Surface picture;
  bool hasPicture = false;
  // hdcFon with hPicFon selected: the raster the background copy reads. Built by OpenDC from the
  // picture, released by CloseDC; with no picture it holds nothing and the background stays black.
  Surface fon;
  bool fonOpen = false;
};

}  // namespace quillon
