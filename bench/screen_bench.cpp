// SPDX-License-Identifier: GPL-3.0-or-later
// The view drawn into a window-sized image of the screen's format at 800 x 600, the way the
// picture box paints it (the frame's copy in the screen's order; a picture drawn since converted
// in the paint), against the way it painted before (the packed colours wrapped as RGBX, which the
// painter converts) and against a picture already in the screen's order (nothing can do less). Taken in turn, paint after paint; each figure is a
// median, the ratios are within this run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#if defined(QUILLON_HAVE_QT_SCREEN)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "controls/surface.h"
#include "screen_order.h"
#endif

namespace {

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

#if defined(QUILLON_HAVE_QT_SCREEN)
void BM_Paint(benchmark::State& state) {
  using namespace quillon;
  Surface s;
  s.resize(800, 600);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.row(y)[x] = static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u) & 0xFFFFFFu;
  QImage window(800, 600, QImage::Format_RGB32);  // the backing store of an opaque window
  QImage shown(800, 600, QImage::Format_RGB32);
  QImage native(800, 600, QImage::Format_RGB32);
  ToScreenOrder(s, native);
  std::vector<std::uint32_t> frameCopy(s.pixels.size());
  std::vector<double> before, now, fromFrame, made, floor;
  for (auto _ : state) {
    double t = WallMs();
    {
      QPainter p(&window);
      const QImage img(reinterpret_cast<const uchar*>(s.pixels.data()), s.width, s.height, s.width * 4,
                       QImage::Format_RGBX8888);
      p.drawImage(0, 0, img);
    }
    before.push_back(WallMs() - t);
    t = WallMs();
    {
      QPainter p(&window);
      ToScreenOrder(s, shown);
      p.drawImage(0, 0, shown);
    }
    now.push_back(WallMs() - t);
    // As the frame leaves it: the copy made at the end of the tick, then painted as it is.
    t = WallMs();
    for (size_t k = 0; k < frameCopy.size(); ++k) frameCopy[k] = ScreenPixel(s.pixels[k]);
    made.push_back(WallMs() - t);
    t = WallMs();
    {
      QPainter p(&window);
      const QImage img(reinterpret_cast<const uchar*>(frameCopy.data()), s.width, s.height, s.width * 4,
                       QImage::Format_RGB32);
      p.drawImage(0, 0, img);
    }
    fromFrame.push_back(WallMs() - t);
    t = WallMs();
    {
      QPainter p(&window);
      p.drawImage(0, 0, native);
    }
    floor.push_back(WallMs() - t);
    benchmark::DoNotOptimize(window.constBits());
  }
  state.counters["rgbx_paint_ms"] = Median(before);           // as it painted before
  state.counters["converted_in_paint_ms"] = Median(now);       // a picture drawn since its frame
  state.counters["frame_copy_paint_ms"] = Median(fromFrame);   // the usual paint: the frame's copy
  state.counters["frame_copy_make_ms"] = Median(made);         // its cost in the tick, one thread
  state.counters["native_copy_ms"] = Median(floor);
  state.counters["frame_copy_over_native"] = Median(fromFrame) / std::max(1e-9, Median(floor));
  state.counters["converted_over_native"] = Median(now) / std::max(1e-9, Median(floor));
  state.counters["rgbx_over_frame_copy"] = Median(before) / std::max(1e-9, Median(fromFrame));
}
BENCHMARK(BM_Paint)->Name("Screen/paint_800x600")->Iterations(300)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#if defined(QUILLON_HAVE_QT_SCREEN)
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
