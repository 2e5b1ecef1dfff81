// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/plan.h"

namespace quillon {

PlanPlace PlanPixelToModel(const ModelState& m, double x, double y) {
  PlanPlace p;
  // A picture without rows has no plan to click in.
  if (m.camera.GraphHeight <= 0) return p;
  const double H = m.camera.GraphHeight;
  const Long a = CLng((x - m.camera.GraphWidth / 2.0) / H * 5000);
  const Long b = CLng((0.5 - y / H) * 5000);
  p.x = CLng(static_cast<double>(a) * m.pool.RadBas / 2400);
  p.y = CLng(static_cast<double>(b) * m.pool.RadBas / 2400);
  return p;
}

}  // namespace quillon
