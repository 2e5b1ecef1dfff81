// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/head_correction.h"

#include <cmath>

namespace quillon {

namespace {
// The shape of each correction type along t = 0..1; pi is taken as 3.14159, so the ends can lie
// a hair outside 0..1 and are clamped by the caller.
double Shape(int type, double t) {
  const double k95 = static_cast<double>(0.95f), k05 = static_cast<double>(0.05f);
  switch (type) {
    case 1:
      return k95 * std::sin(t * kHalfTurnFine) + k05;
    case 2:
      return k95 * std::sin((t + 1) * kHalfTurnFine) + 1;
    case 3:
      return 0.5 * std::sin((t + 0.5) * kHalfTurnFine) + 0.5;
    case 4:
      return 0.5 * std::sin((t + 1.5) * kHalfTurnFine) + 0.5;
    default:
      return 1;  // 0, and a type no list offers: no correction
  }
}
}  // namespace

const std::vector<std::string>& HeadCorrectionNames() {
  static const std::vector<std::string> names = {"0-Нет", "1-Тип1", "2-Тип2", "3-Тип3", "4-Тип4"};
  return names;
}

void KorrKvGroupe(ModelState& m, const CountRaise& raise) {
  const int g = m.group.Ngr;
  if (g < 0 || g >= kGroups) return;
  const int type = m.group.KorrKv;
  const bool shaped = type >= 1 && type <= 4;
  if (shaped && m.group.Nstr == 1) {
    RaiseNozzleCount(m);
    if (type == 1) {
      // The count control's reaction lays the group out again for two nozzles.
      if (raise.throughControl)
        raise.throughControl();
      else
        GeomGroupe(m);
    } else if (raise.reloadGroup) {
      // The reload does not lay the group out: row 1 keeps its old place until the next layout.
      raise.reloadGroup();
    }
  }
  const int rows = NozzleRows(m.group.Nstr);
  for (int i = 0; i < rows; ++i) {
    Single f = 1;
    if (shaped) {
      const double t = rows > 1 ? static_cast<double>(static_cast<Single>(i)) / (rows - 1) : 0.0;
      f = Clamp(CSng(Shape(type, t)), 0.0f, 1.0f);
    }
    m.stores.Nas(g, i, 4) = f;
  }
}

}  // namespace quillon
