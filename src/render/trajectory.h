#pragma once
// The nozzle stub of every jet and the trajectory line of water thrown in the current frame.
#include <cstdint>

#include "app/model_state.h"

namespace quillon {

class Raster;

constexpr std::uint32_t kStubPen = 4034484;  // bronze (180, 143, 61)
constexpr std::uint32_t kStubFill = 33023;   // orange (255, 128, 0)

// The stub of a jet along its exit direction from its set-up values: point s (0 .. 2 x Dstrui)
// as DrawNasadka walks it, in model cm. The drawing threads bound a stub's pixels with it
// before it is drawn.
struct StubLine {
  StubLine(Single UgolA, Single UgolB, Long Into, Single CosAz, Single SinAz, Long Xstrui, Long Ystrui, Long Zstrui);
  void point(Long s, Long& x, Long& y, Long& z) const;
  double dx, dy, dz;
  Long x0, y0, z0;
};

// The projection state a stub starts from and leaves: the last projected pixel, the verdict of
// its depth test and whether a point fell behind the camera.
struct StubEnd {
  Long Xpic = 0, Ypic = 0;
  Boolean visible = False;
  bool hidden = false;
};
struct Projection;
struct CameraState;
// Draws a stub as DrawNasadka does, with the view, the depth buffer of cam for a W x H picture
// and the projection state end given apart from the model, so that stubs of distant columns
// can be drawn at once. D is the drawing group's Dstrui.
void DrawStub(const StubLine& line, Long D, bool plan, bool liveIn3D, const Projection& view, CameraState& cam, Long W,
              Long H, Raster& gr, StubEnd& end);

// Draws the stub of the jet set up by SetupJet along its exit direction, 2 x Dstrui cm long,
// and leaves its tip in Xend, Yend, Zend. plan: the plan view (a 5-pixel pen); liveIn3D: the 3D
// live-jet item, which decides the one-pixel shift of the even widths.
void DrawNasadka(ModelState& m, Raster& gr, bool plan, bool liveIn3D);
// The tip alone, as DrawNasadka leaves it, without drawing: the jets of a frame are set up
// before any of them is drawn.
void StubTip(ModelState& m);

// Draws the trajectory of the current jet: one line along the flight of water thrown now,
// fading from the tip, up to where it falls through the mirror.
void DrawTraektorii(ModelState& m, Raster& gr);

}  // namespace quillon
