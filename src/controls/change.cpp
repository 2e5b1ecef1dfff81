// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/change.h"

namespace quillon {

std::string changeNames(Change what) {
  // Ordered by bit: names[k] belongs to 1u << k in Change, so a new kind needs its name at the
  // same position. Bits 0 and 6 give "Value|Font".
  static const char* const names[] = {"Value", "Caption", "Geometry", "Visibility", "Enabled", "Colour",
                                      "Font",  "Items",   "Range",    "Picture",    "ToolTip", "Owner"};
  std::string out;
  for (std::uint32_t bit = 0; bit < sizeof names / sizeof names[0]; ++bit) {
    if (!touches(what, static_cast<Change>(1u << bit))) continue;
    if (!out.empty()) out += '|';
    out += names[bit];
  }
  return out.empty() ? "None" : out;
}

}  // namespace quillon
