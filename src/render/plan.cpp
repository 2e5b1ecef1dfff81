// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/plan.h"

namespace quillon {

PlanPlace PlanPixelToModel(const ModelState& m, double x, double y) {
  PlanPlace p;
  // A picture without rows has no plan to click in.
  if (m.GraphHeight <= 0) return p;
  const double H = m.GraphHeight;
  const Long a = CLng((x - m.GraphWidth / 2.0) / H * 5000);
  const Long b = CLng((0.5 - y / H) * 5000);
  p.x = CLng(static_cast<double>(a) * m.RadBas / 2400);
  p.y = CLng(static_cast<double>(b) * m.RadBas / 2400);
  return p;
}

}  // namespace quillon
