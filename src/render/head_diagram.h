// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The head diagram: one bar per nozzle of the current group, as high as its head in percent,
// in its light colour, with a grey reference line at 50 %.
#include "app/model_state.h"

namespace quillon {

class Raster;
class TextDrawer;

constexpr std::uint32_t kDiagramBack = 0x400000;  // RGB(0, 0, 64)
constexpr std::uint32_t kDiagramGrey = 0x969696;  // RGB(150, 150, 150)

// The bar of nozzle stchet from Hproz, NstrCycle and the light factors, with the 50 % line and
// its label drawn again on top.
void DrawDiagram(const FrameVars& frame, Raster& gr, TextDrawer* text);

}  // namespace quillon
