// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trajectory.h"

#include <cmath>

#include "render/jets.h"
#include "render/raster.h"

namespace quillon {

// UgolB counts down from 99: at 99, a is 0 and the direction is the horizontal (-SinAz, CosAz, 0)
// whatever UgolA is. The factor into scales only the sin(a)·cos(b) part, so its sign turns that
// part round and leaves dz alone.
StubDirection::StubDirection(Single UgolA, Single UgolB, Long into, Single CosAz, Single SinAz) {
  const double a = (99 - static_cast<double>(UgolB)) * kAngleStep;
  const double b = static_cast<double>(UgolA) * kAngleStep;
  const double in = into;
  dx = CosAz * std::sin(a) * std::cos(b) * in - SinAz * std::cos(a);
  dy = SinAz * std::sin(a) * std::cos(b) * in + CosAz * std::cos(a);
  dz = std::sin(a) * std::sin(b);
}

namespace {

StubDirection DirectionOf(const RenderState& r) { return StubDirection(r.UgolA, r.UgolB, r.dg.Into, r.CosAz, r.SinAz); }

void PointOf(const StubDirection& d, RenderState& r, Long s) { d.point(r.Xstrui, r.Ystrui, r.Zstrui, s, r.Xend, r.Yend, r.Zend); }

}  // namespace

// Sets the end point without drawing. The distance 2 * Dstrui is the last step ProjectStub
// samples, so both ways give the same end.
void StubTip(ModelState& m) {
  RenderState& r = m.render;
  PointOf(DirectionOf(r), r, 2 * r.dg.Dstrui);
}

// Both ends of the range are sampled: D = 3 gives 7 points. A negative D gives none and leaves
// out.x, out.y and out.z as they were. No depth test happens here; DrawProjectedStub runs it in
// point order.
void ProjectStub(const Projection& proj, Long Xstrui, Long Ystrui, Long Zstrui, const StubDirection& dir, Long D,
                 ProjectedStub& out) {
  out.points.clear();
  for (Long s = 0; s <= 2 * D; ++s) {
    dir.point(Xstrui, Ystrui, Zstrui, s, out.x, out.y, out.z);
    ProjectedStub::Point p;
    p.where = ProjectPoint(proj, out.x, out.y, out.z, p.X, p.Y, p.key);
    out.points.push_back(p);
  }
}

void DrawProjectedStub(ModelState& m, Raster& gr, const ProjectedStub& stub, Long D, bool plan, bool liveIn3D) {
  RenderState& r = m.render;
  CameraState& cam = m.cam;
  const Long W = m.camera.GraphWidth, H = m.camera.GraphHeight;
  bool first = true;
  for (const ProjectedStub::Point& p : stub.points) {
    // As PointInGraph leaves the camera: a point behind it hides the picture and keeps the last
    // pixel and verdict.
    switch (p.where) {
      case Landing::Behind:
        camera_detail::HidePicture(cam);
        break;
      case Landing::Outside:
        cam.Xpic = p.X;
        cam.Ypic = p.Y;
        cam.FlagVisible = False;
        break;
      case Landing::Inside:
        cam.Xpic = p.X;
        cam.Ypic = p.Y;
        cam.FlagVisible = CBool(DepthTest(cam, W, H, p.X, p.Y, p.key));
        break;
    }
    const bool visible = cam.FlagVisible != False;
    // Shifted after the depth test, so the test uses the projected pixel while the line goes to
    // the shifted one.
    if (D == 2 || D == 4) cam.Xpic += liveIn3D ? -1 : 1;
    gr.penStyle = kPenSolid;
    gr.fillStyle = kFillSolid;
    gr.penWidth = plan ? 5 : D;
    gr.penColor = kStubPen;
    gr.fillColor = kStubFill;
    if (first) gr.moveTo(cam.Xpic, cam.Ypic);
    first = false;
    // A hidden point doesn't move the current point, so the next visible one is joined straight to
    // the last pixel drawn to.
    if (visible) gr.lineTo(cam.Xpic, cam.Ypic);
  }
  // DrawTraektorii starts its flight from this end point.
  if (!stub.points.empty()) {
    r.Xend = stub.x;
    r.Yend = stub.y;
    r.Zend = stub.z;
  }
}

void DrawNasadka(ModelState& m, Raster& gr, bool plan, bool liveIn3D) {
  const RenderState& r = m.render;
  // Each thread keeps its own buffer, and clearing it between calls retains the capacity.
  thread_local ProjectedStub stub;
  ProjectStub(ProjectionOf(m), r.Xstrui, r.Ystrui, r.Zstrui, DirectionOf(r), r.dg.Dstrui, stub);
  DrawProjectedStub(m, gr, stub, r.dg.Dstrui, plan, liveIn3D);
}

// Needs Xend, Yend and Zend already set, by StubTip or by drawing the stub.
void DrawTraektorii(ModelState& m, Raster& gr) {
  RenderState& r = m.render;
  gr.penStyle = kPenSolid;
  gr.fillStyle = kFillSolid;
  gr.penWidth = r.dg.Dstrui - 1;
  // The same angles as in StubDirection; change both together or the flight leaves the stub at a
  // different angle.
  const double a = (99 - static_cast<double>(r.UgolB)) * kAngleStep;
  const double b = static_cast<double>(r.UgolA) * kAngleStep;
  // Heights in a flight are relative to Zend: with SmZscr = -100 and Zend = 20, samples at h =
  // -120 or lower are skipped.
  const Long mirror = m.pool.SmZscr - r.Zend;
  for (int k = 0; k < 100; ++k) {
    const Single t = CSng(k * static_cast<double>(m.playback.A));
    const Flight fl = FlightAt(m.frame.ViCor, a, b, t);
    if (fl.vz == 0 || fl.h <= mirror) continue;
    const Long x = FlightX(fl, r.CosAz, r.SinAz, r.dg.Into, r.Xend);
    const Long y = FlightY(fl, r.CosAz, r.SinAz, r.dg.Into, r.Yend);
    // The line is drawn whatever the depth test says; its points still take their cells.
    const long long z = static_cast<long long>(r.Zend) + fl.h;  // a hostile record may overflow 32 bits
    Project(m, x, y, static_cast<Long>(Clamp<long long>(z, -2147483647LL - 1, 2147483647LL)));
    // Fades fast, then slowly: 1 at k = 0, 0.75 at k = 25, just over 0.5 at k = 99.
    const double w = 1 - std::pow(k / 100.0, 0.5) * 0.5;
    if (k == 0) gr.moveTo(m.cam.Xpic, m.cam.Ypic);
    gr.penColor = static_cast<std::uint32_t>(RGB(Clamp<Long>(CLng(m.frame.colorRCycle * 255.0 * w), 0, 255),
                                                 Clamp<Long>(CLng(m.frame.colorGCycle * 255.0 * w), 0, 255),
                                                 Clamp<Long>(CLng(m.frame.colorBCycle * 255.0 * w), 0, 255)));
    gr.lineTo(m.cam.Xpic, m.cam.Ypic);
  }
}

}  // namespace quillon
