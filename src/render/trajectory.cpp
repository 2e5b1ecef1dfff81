#include "render/trajectory.h"

#include <cmath>

#include "render/jets.h"
#include "render/raster.h"

namespace quillon {

StubLine::StubLine(Single UgolA, Single UgolB, Long Into, Single CosAz, Single SinAz, Long Xstrui, Long Ystrui,
                   Long Zstrui)
    : x0(Xstrui), y0(Ystrui), z0(Zstrui) {
  const double a = (99 - static_cast<double>(UgolB)) * kAngleStep;
  const double b = static_cast<double>(UgolA) * kAngleStep;
  const double into = Into;
  dx = CosAz * std::sin(a) * std::cos(b) * into - SinAz * std::cos(a);
  dy = SinAz * std::sin(a) * std::cos(b) * into + CosAz * std::cos(a);
  dz = std::sin(a) * std::sin(b);
}

void StubLine::point(Long s, Long& x, Long& y, Long& z) const {
  x = CLng(dx * s + x0);
  y = CLng(dy * s + y0);
  z = CLng(dz * s + z0);
}

namespace {

StubLine StubOf(const RenderState& r) {
  return StubLine(r.UgolA, r.UgolB, r.dg.Into, r.CosAz, r.SinAz, r.Xstrui, r.Ystrui, r.Zstrui);
}

}  // namespace

void StubTip(ModelState& m) {
  RenderState& r = m.render;
  StubOf(r).point(2 * r.dg.Dstrui, r.Xend, r.Yend, r.Zend);
}

void DrawStub(const StubLine& line, Long D, bool plan, bool liveIn3D, const Projection& view, CameraState& cam, Long W,
              Long H, Raster& gr, StubEnd& end) {
  for (Long s = 0; s <= 2 * D; ++s) {
    Long x, y, z, key = 0;
    line.point(s, x, y, z);
    // PointInGraph's verdicts: a point behind the camera keeps the last pixel and verdict.
    switch (ProjectPoint(view, x, y, z, end.Xpic, end.Ypic, key)) {
      case Landing::Behind:
        end.hidden = true;
        break;
      case Landing::Outside:
        end.visible = False;
        break;
      case Landing::Inside:
        end.visible = CBool(DepthTest(cam, W, H, end.Xpic, end.Ypic, key));
        break;
    }
    const bool visible = end.visible != False;
    // The even widths sit one pixel off centre; the shift keeps the stub under the drops.
    if (D == 2 || D == 4) end.Xpic += liveIn3D ? -1 : 1;
    gr.penStyle = kPenSolid;
    gr.fillStyle = kFillSolid;
    gr.penWidth = plan ? 5 : D;
    gr.penColor = kStubPen;
    gr.fillColor = kStubFill;
    if (s == 0) gr.moveTo(end.Xpic, end.Ypic);
    if (visible) gr.lineTo(end.Xpic, end.Ypic);
  }
}

void DrawNasadka(ModelState& m, Raster& gr, bool plan, bool liveIn3D) {
  RenderState& r = m.render;
  CameraState& cam = m.cam;
  const Long D = r.dg.Dstrui;
  const StubLine line = StubOf(r);
  StubEnd end{cam.Xpic, cam.Ypic, cam.FlagVisible, false};
  DrawStub(line, D, plan, liveIn3D, ProjectionOf(m), cam, m.GraphWidth, m.GraphHeight, gr, end);
  cam.Xpic = end.Xpic;
  cam.Ypic = end.Ypic;
  cam.FlagVisible = end.visible;
  if (end.hidden) camera_detail::HidePicture(cam);
  // The walk leaves the tip in the jet's end point.
  if (D >= 0) line.point(2 * D, r.Xend, r.Yend, r.Zend);
}

void DrawTraektorii(ModelState& m, Raster& gr) {
  RenderState& r = m.render;
  gr.penStyle = kPenSolid;
  gr.fillStyle = kFillSolid;
  gr.penWidth = r.dg.Dstrui - 1;
  const double a = (99 - static_cast<double>(r.UgolB)) * kAngleStep;
  const double b = static_cast<double>(r.UgolA) * kAngleStep;
  const Long mirror = m.SmZscr - r.Zend;
  for (int k = 0; k < 100; ++k) {
    const Single t = CSng(k * static_cast<double>(m.A));
    const Flight fl = FlightAt(m.ViCor, a, b, t);
    if (fl.vz == 0 || fl.h <= mirror) continue;
    const Long x = FlightX(fl, r.CosAz, r.SinAz, r.dg.Into, r.Xend);
    const Long y = FlightY(fl, r.CosAz, r.SinAz, r.dg.Into, r.Yend);
    // The line is drawn whatever the depth test says; its points still take their cells.
    const long long z = static_cast<long long>(r.Zend) + fl.h;  // a hostile record may overflow 32 bits
    Project(m, x, y, static_cast<Long>(Clamp<long long>(z, -2147483647LL - 1, 2147483647LL)));
    const double w = 1 - std::pow(k / 100.0, 0.5) * 0.5;
    if (k == 0) gr.moveTo(m.cam.Xpic, m.cam.Ypic);
    gr.penColor = static_cast<std::uint32_t>(RGB(Clamp<Long>(CLng(m.colorRCycle * 255.0 * w), 0, 255),
                                                 Clamp<Long>(CLng(m.colorGCycle * 255.0 * w), 0, 255),
                                                 Clamp<Long>(CLng(m.colorBCycle * 255.0 * w), 0, 255)));
    gr.lineTo(m.cam.Xpic, m.cam.Ypic);
  }
}

}  // namespace quillon
