// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pool: a regular polygon, circle, ellipse or rectangle around the mirror (SmXscr, SmYscr)
// with its walls from the ground up to the water mirror SmZscr.
#include "app/model_state.h"

namespace quillon {

class Raster;

constexpr int kPoolTypes = 10;

// A pool type as the pool panel lists it and the values selecting it sets. setsRot false keeps
// the current rotation (the round and elliptic pools look the same turned).
struct PoolPreset {
  const char* text;
  Long Nuglov;
  bool setsRot;
  Long rotBas;
  Single kEllips;
};
extern const PoolPreset kPoolPresets[kPoolTypes];

// TypeBassein = type and its presets; a type outside 0..9 changes nothing.
void ApplyPoolPreset(PoolSettings& m, int type);

// Corner count as drawn: Nuglov bounded to 3..80 so that a file cannot divide by zero or ask
// for millions of corners.
int PoolCorners(const PoolSettings& m);
// Offset of corner c from the pool centre, whole cm: angle (rotBas / 100 + c) x 6.28 / N, the
// Y offset squeezed by kEllips.
void PoolCorner(const PoolSettings& m, int c, Long& dx, Long& dy);

// The pool in the 3D view: grey walls in corner order, then the dark-blue water surface with a
// light outline. Onto the picture directly, no depth test; the projection's other effects stay.
void DrawBassein3D(ModelState& m, Raster& gr);
// The pool in the plan: a filled outline at the mirror height.
void DrawBasseinPlan(ModelState& m, Raster& gr);

}  // namespace quillon
