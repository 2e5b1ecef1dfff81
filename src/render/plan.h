// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan view seen backwards: which model point, relative to the mirror centre, a pixel of
// the plan shows. The plan keeps the mirror in the middle of the picture and the pool radius at
// 2400 of the 5000 units of the picture height.
#include "app/model_state.h"

namespace quillon {

struct PlanPlace {
  Long x = 0, y = 0;  // cm from the mirror centre
};

// The group centre a Shift-click at pixel (x, y) of the plan asks for.
PlanPlace PlanPixelToModel(const ModelState& m, double x, double y);

}  // namespace quillon
