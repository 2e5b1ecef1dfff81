// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Working state of the pool, background and ground kept in ModelState: the background picture
// of the view window and the memory raster built from it for the 3D background.
#include <cstdint>
#include <string>
#include <vector>

#include "app/numbers.h"
#include "controls/surface.h"

namespace quillon {

// The pool, the background mode and the ground grid as the panels set them.
struct PoolSettings {
  Long SmXscr = 0;        // pool centre X (scene shift), cm
  Long SmYscr = 0;        // pool centre Y, cm
  Long SmZscr = 30;       // water mirror height, cm
  Long RadBas = 400;      // pool radius, cm
  Long rotBas = -25;      // pool rotation, % of a corner angle
  Long Nuglov = 80;       // pool corners 3..200
  Long TypeBassein = 0;   // pool type 0..9
  Single kEllips = 1.0f;  // pool stretch along Y, > 0
  Integer Fon = 1;        // background of the 3D view: 0 picture, 1 horizon
  std::string GrafFile;   // background picture path, "" for none
  Long GridXmin = -5000;  // plan grid, left X, cm
  Long GridYmax = 5000;   // plan grid, far Y, cm
  Long GridXmax = 5000;   // plan grid, right X, cm
  Long GridYmin = -5000;  // plan grid, near Y, cm
};

// The 3D view's scenery over a blank picture as the last frames drew it: while a frame draws
// what the last one drew, the picture is copied back instead of drawn again.
struct KeptScenery {
  std::vector<std::int64_t> tape, last;  // this frame's drawing and the last one's
  int width = -1, height = -1;           // the picture last drawn on
  // What was drawn, once it was drawn twice running: per row its one colour, or -1 - k for a row
  // of several, which is row k of rows (the picture's width each).
  std::vector<std::int64_t> rowColour;
  std::vector<std::uint32_t> rows;
  bool kept = false;
};

// The pictures behind the scenery.
struct SceneryState {
  // The view window's picture, loaded from GrafFile; empty when there is none.
  Surface picture;
  bool hasPicture = false;
  // hdcFon with hPicFon selected: the raster the background copy reads. Built by OpenDC from the
  // picture, released by CloseDC; with no picture it holds nothing and the background stays black.
  Surface fon;
  bool fonOpen = false;
  KeptScenery kept;
};

}  // namespace quillon
