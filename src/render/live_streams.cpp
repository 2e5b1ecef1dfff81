#include "render/live_streams.h"

#include "render/mix_color.h"
#include "render/raster.h"

namespace quillon {

namespace {

// The program's painter: the depth test of the projection, the drop's colour mixed with the
// pixel it lands on, an ellipse without outline.
struct DepthPainter {
  ModelState& m;
  Raster& gr;
  bool project(Long x, Long y, Long z, int& X, int& Y) {
    PointInGraph(m, x, y, z);
    X = m.cam.Xpic;
    Y = m.cam.Ypic;
    return m.cam.FlagVisible != False;
  }
  void drop(int X, int Y, Long colour, Single c, int left, int top, int right, int bottom) {
    Long fill = static_cast<Long>(gr.fillColor);
    MixColor(gr.surface(), X, Y, colour, c, fill);
    gr.fillColor = static_cast<std::uint32_t>(fill);
    gr.ellipse(left, top, right, bottom);
  }
  void splashPixel(int X, int Y, Long colour) {
    Long fill = colour;
    MixColor(gr.surface(), X, Y, colour, -0.5f, fill);
    gr.setPixel(X, Y, static_cast<std::uint32_t>(fill));
  }
};

}  // namespace

namespace live_detail {
const TurnTable& Turns() {
  static const TurnTable table;
  return table;
}
}  // namespace live_detail

void InitLiveStreams(ModelState& m) {
  RenderState& r = m.render;
  const size_t perJet = static_cast<size_t>(kGroups) * 128 * kHistSlots;
  r.HistA.assign(perJet, 1.0f);
  r.HistB.assign(perJet, 1.0f);
  r.HistRot.assign(perJet, 0.0f);
  for (int g = 0; g < kGroups; ++g) {
    Single* row = HistVRow(m, g, 0, 0);
    std::fill(row, row + 128 * kHistSlots, 1.0f);
  }
}

// Flattened: the projection, the mixing and the small ellipse are inlined into the drop loop.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
void DrawLiveStream(ModelState& m, Raster& gr) {
  // Drops have no outline.
  gr.penStyle = kPenInvisible;
  gr.penWidth = 1;
  DepthPainter p{m, gr};
  live_detail::LiveStreamLoop(m, p);
}

}  // namespace quillon
