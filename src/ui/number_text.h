// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the windows' labels show them.
#include <string>

#include "app/numbers.h"

namespace quillon {

// At most `digits` significant digits, no exponent for usual sizes, "0.5" not ".5"; an exponent
// is "E".
std::string SignificantText(double v, int digits);
// Up to 15 significant digits, no exponent for usual sizes, "0.5" not ".5"; an exponent is "E".
std::string NumberText(double v);
// A number rounded to at most 2 decimals, halves to even.
std::string Round2Text(double v);
// An angle in steps of 1/1.1 degree as degrees with at most 2 decimals.
std::string DegreesText(Long steps);
// The camera panel's form: up to 15 significant digits, never "-0"; an exponent is "e".
std::string PanelNumber(double v);
// PanelNumber of the value rounded to 2 decimals, halves to even.
std::string PanelNumber2(double v);

}  // namespace quillon
