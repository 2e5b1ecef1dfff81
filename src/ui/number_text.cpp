// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_text.h"

#include <cmath>
#include <cstdio>

namespace quillon {

// Turns doubles into label text with printf's %g, which drops trailing zeros, after replacing a
// value that is not finite by "0". The rounding helpers round first and then format.
std::string SignificantText(double v, int digits) {
  if (!std::isfinite(v)) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v + 0.0);
  std::string s(buf);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

std::string NumberText(double v) { return SignificantText(v, 15); }

// 0.125 becomes 12.5, rounds to 12 in the default rounding mode and shows as "0.12".
std::string Round2Text(double v) { return SignificantText(std::nearbyint(v * 100) / 100, 15); }

// 396 steps make a full turn and show as "360"; 100 steps show as "90.91".
std::string DegreesText(Long steps) { return Round2Text(steps / 1.1); }

std::string PanelNumber(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v + 0.0);  // + 0.0: no "-0"
  return buf;
}

std::string PanelNumber2(double v) { return PanelNumber(std::nearbyint(v * 100) / 100); }

}  // namespace quillon
