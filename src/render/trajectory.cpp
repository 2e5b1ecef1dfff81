// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/trajectory.h"

#include <cmath>

#include "render/jets.h"
#include "render/raster.h"

namespace quillon {

namespace {

// The model direction of the jet in hand.
struct StubDirection {
  double dx, dy, dz;
  explicit StubDirection(const RenderState& r) {
    const double a = (99 - static_cast<double>(r.UgolB)) * kAngleStep;
    const double b = static_cast<double>(r.UgolA) * kAngleStep;
    const double into = r.dg.Into;
    dx = r.CosAz * std::sin(a) * std::cos(b) * into - r.SinAz * std::cos(a);
    dy = r.SinAz * std::sin(a) * std::cos(b) * into + r.CosAz * std::cos(a);
    dz = std::sin(a) * std::sin(b);
  }
  void point(RenderState& r, Long s) const {
    r.Xend = CLng(dx * s + r.Xstrui);
    r.Yend = CLng(dy * s + r.Ystrui);
    r.Zend = CLng(dz * s + r.Zstrui);
  }
};

}  // namespace

void StubTip(ModelState& m) {
  RenderState& r = m.render;
  StubDirection(r).point(r, 2 * r.dg.Dstrui);
}

void DrawNasadka(ModelState& m, Raster& gr, bool plan, bool liveIn3D) {
  RenderState& r = m.render;
  const Long D = r.dg.Dstrui;
  const StubDirection dir(r);
  for (Long s = 0; s <= 2 * D; ++s) {
    dir.point(r, s);
    const bool visible = Project(m, r.Xend, r.Yend, r.Zend);
    // The even widths sit one pixel off centre; the shift keeps the stub under the drops.
    if (D == 2 || D == 4) m.cam.Xpic += liveIn3D ? -1 : 1;
    gr.penStyle = kPenSolid;
    gr.fillStyle = kFillSolid;
    gr.penWidth = plan ? 5 : D;
    gr.penColor = kStubPen;
    gr.fillColor = kStubFill;
    if (s == 0) gr.moveTo(m.cam.Xpic, m.cam.Ypic);
    if (visible) gr.lineTo(m.cam.Xpic, m.cam.Ypic);
  }
}

void DrawTraektorii(ModelState& m, Raster& gr) {
  RenderState& r = m.render;
  gr.penStyle = kPenSolid;
  gr.fillStyle = kFillSolid;
  gr.penWidth = r.dg.Dstrui - 1;
  const double a = (99 - static_cast<double>(r.UgolB)) * kAngleStep;
  const double b = static_cast<double>(r.UgolA) * kAngleStep;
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
    const double w = 1 - std::pow(k / 100.0, 0.5) * 0.5;
    if (k == 0) gr.moveTo(m.cam.Xpic, m.cam.Ypic);
    gr.penColor = static_cast<std::uint32_t>(RGB(Clamp<Long>(CLng(m.frame.colorRCycle * 255.0 * w), 0, 255),
                                                 Clamp<Long>(CLng(m.frame.colorGCycle * 255.0 * w), 0, 255),
                                                 Clamp<Long>(CLng(m.frame.colorBCycle * 255.0 * w), 0, 255)));
    gr.lineTo(m.cam.Xpic, m.cam.Ypic);
  }
}

}  // namespace quillon
