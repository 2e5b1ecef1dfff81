// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture's pixels in the screen's own order for drawing: Qt's native 0xffRRGGBB.
#include <QImage>

#include "controls/surface.h"

namespace quillon {

// out (Format_RGB32, the surface's size) takes the surface's pixels, packed red + 256 green +
// 65536 blue, each as the same colour in 0xffRRGGBB.
void ToScreenOrder(const Surface& s, QImage& out);

}  // namespace quillon
