// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behind the fountain: the background picture or the horizon, the fading ground grid of the 3D
// view and the coordinate grid of the plan. All of it goes onto the view picture directly,
// without depth testing, before any jet; the projection's other effects (Zbuf cells, hiding)
// stay as they are.
#include <string>

#include "app/model_state.h"

namespace quillon {

class ImageIO;
class Raster;

// The background raster (hdcFon) from the view window's picture; with no picture it holds
// nothing. CloseDC also frees the depth buffer: the next frame makes a new one.
void OpenDC(ModelState& m);
void CloseDC(ModelState& m);

// Loads the image file into the view window's picture; false (picture unchanged) when it cannot
// be read.
bool LoadPictureFile(ModelState& m, ImageIO* images, const std::string& path);
// What a user is told when the picture at path could not be loaded: the file and the reason.
std::string PictureFailureMessage(const std::string& path);
void RemovePicture(ModelState& m);
// As a project load and the view window's opening do: the picture removed, loaded again from
// GrafFile when it names one, and the background raster rebuilt.
void ReloadBackground(ModelState& m, ImageIO* images);

// Background mode 0: the picture unscaled at the top-left corner; the rest stays black.
void DrawFonPicture(ModelState& m, Raster& gr);
// Background mode 1: the horizon line 10 km ahead and the dark-blue sky above it. pictureBlank:
// the picture is all black (as the frame preparation leaves it), so the sky is filled as the
// band of rows it is instead of by a flood fill, to the same pixels.
void DrawGorizont(ModelState& m, Raster& gr, bool pictureBlank = false);
// The ground grid of 1 m lines on z = 0 over the grid rectangle, fading with distance.
void DrawZemlya(ModelState& m, Raster& gr);
// The plan grid around the pool centre: 1 m squares over 50 m, 24 rays and 25 circles.
void DrawSetka(ModelState& m, Raster& gr);

// Lines any grid loop draws at most: the grid rectangle comes from a file and could ask for
// millions of lines.
constexpr long kMaxGridLines = 1000;

}  // namespace quillon
