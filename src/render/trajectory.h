// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nozzle stub of every jet and the trajectory line of water thrown in the current frame.
#include <cstdint>
#include <vector>

#include "app/model_state.h"
#include "render/camera.h"

namespace quillon {

class Raster;

constexpr std::uint32_t kStubPen = 4034484;  // bronze (180, 143, 61)
constexpr std::uint32_t kStubFill = 33023;   // orange (255, 128, 0)

// The model direction of a jet's stub, from the jet's angles, Into and azimuth: point s of the
// stub lies s cm from the exit point along it.
struct StubDirection {
  double dx = 0, dy = 0, dz = 0;
  StubDirection(Single UgolA, Single UgolB, Long into, Single CosAz, Single SinAz);
  void point(Long x0, Long y0, Long z0, Long s, Long& x, Long& y, Long& z) const {
    x = CLng(dx * s + x0);
    y = CLng(dy * s + y0);
    z = CLng(dz * s + z0);
  }
};

// Draws the stub of the jet set up by SetupJet along its exit direction, 2 x Dstrui cm long,
// and leaves its tip in Xend, Yend, Zend. plan: the plan view (a 5-pixel pen); liveIn3D: the 3D
// live-jet item, which decides the one-pixel shift of the even widths.
void DrawNasadka(ModelState& m, Raster& gr, bool plan, bool liveIn3D);
// The tip alone, as DrawNasadka leaves it, without drawing: the jets of a frame are set up
// before any of them is drawn.
void StubTip(ModelState& m);

// A stub's points projected ahead of its drawing, on any thread: the drawing thread then only
// takes their depth cells and draws the line.
struct ProjectedStub {
  struct Point {
    Long X = 0, Y = 0, key = 0;
    Landing where = Landing::Outside;
  };
  std::vector<Point> points;  // none: the stub was not projected
  Long x = 0, y = 0, z = 0;   // its tip in the model
};
// The stub DrawNasadka draws for a jet of the given exit point, angles and azimuth, of width D.
void ProjectStub(const Projection& proj, Long Xstrui, Long Ystrui, Long Zstrui, const StubDirection& dir, Long D,
                 ProjectedStub& out);
// Draws a projected stub of width D as DrawNasadka draws the jet in hand's: the same pixels,
// depth cells, pen, last projection and tip.
void DrawProjectedStub(ModelState& m, Raster& gr, const ProjectedStub& stub, Long D, bool plan, bool liveIn3D);

// Draws the trajectory of the current jet: one line along the flight of water thrown now,
// fading from the tip, up to where it falls through the mirror.
void DrawTraektorii(ModelState& m, Raster& gr);

}  // namespace quillon
