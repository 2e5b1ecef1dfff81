// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/head_diagram.h"

#include "render/raster.h"

namespace quillon {

void DrawDiagram(const FrameVars& frame, Raster& gr, TextDrawer* text) {
  const double N = frame.NstrCycle;
  // With no nozzles the horizontal scale would have no width, so nothing is drawn.
  if (N <= 0) return;
  gr.scale(0, 99, N, 0);
  // Half a unit centres the bar in its nozzle's slot: nozzle 0 stands at 0.5.
  const double x = frame.stchet + 0.5;
  // A factor above 1 is held at full brightness: 1.2 gives 306, clamped to 255.
  const std::uint32_t colour = static_cast<std::uint32_t>(RGB(Clamp<Long>(CLng(frame.colorRCycle * 255.0), 0, 255),
                                                              Clamp<Long>(CLng(frame.colorGCycle * 255.0), 0, 255),
                                                              Clamp<Long>(CLng(frame.colorBCycle * 255.0), 0, 255)));
  gr.penWidth = 3;
  gr.lineUser(x, frame.Hproz, x, 0, colour);
  gr.penWidth = 1;
  gr.lineUser(0, 50, N, 50, kDiagramGrey);
  // The label's top-left corner sits at (N / 2, 50) of the diagram's scale.
  gr.textX = gr.userToPixelX(N / 2);
  gr.textY = gr.userToPixelY(50);
  // Without a text drawer only the label is left out.
  if (text) gr.print(*text, "50%");
}

}  // namespace quillon
