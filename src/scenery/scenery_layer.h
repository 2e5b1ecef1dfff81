// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenery of the 3D view over a blank picture, kept from frame to frame. The horizon, the
// ground and the pool go through the projection every frame, so its depth marks and what it is
// left with are as ever; only their pixels are kept: while a frame draws exactly what the last
// one drew, onto a picture of the same size, the picture the drawing made is copied back in.
#include "app/model_state.h"
#include "controls/surface.h"

namespace quillon {

// How a frame's scenery came to the picture: drawn (a drawing unlike the last frame's), drawn and
// kept (the last frame's drawing again), or copied back (the same a third time or more).
enum class SceneryFrom { Drawn, DrawnAndKept, CopiedBack };

// As DrawGorizont (of a blank picture), DrawZemlya and DrawBassein3D in that order, each when
// asked, onto picture painted all black. blackened: the picture is all black already; else it
// is painted black here, in the same pass as the copy when the kept picture is copied back.
SceneryFrom DrawBlankScenery3D(ModelState& m, Surface& picture, bool horizon, bool ground, bool pool,
                               bool blackened = true);

// The copy of a kept scenery into the picture, left for later: the frame's projection is done,
// and only the pixels remain to be written, by rows in parts, before anything else is drawn.
struct SceneryCopy {
  const KeptScenery* keep = nullptr;  // nothing to copy while null
  Surface* picture = nullptr;
  bool blackened = true;
  // Rows part * height / parts up to (part + 1) * height / parts.
  void rows(size_t part, size_t parts) const;
};

// As DrawBlankScenery3D, but a copy back is only handed to later: the picture holds its scenery
// once later.rows has run for every part (later.keep stays null when the scenery was drawn).
SceneryFrom DrawBlankScenery3D(ModelState& m, Surface& picture, bool horizon, bool ground, bool pool,
                               bool blackened, SceneryCopy& later);

}  // namespace quillon
