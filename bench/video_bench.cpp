// SPDX-License-Identifier: GPL-3.0-or-later
// The video export's speed at 1280 x 720: frames per second of the render alone and of the whole
// export (render, conversion to rgb24, ffmpeg encoding at normal quality in its own process),
// with the time of each part, for the start-up fountain and for 8 groups of 16 nozzles. Both are
// measured in the same run, so their ratio holds on any machine: ratio is the export's rate over
// the render's, and should stay at 0.7 or more.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "support/ring_scene.h"
#include "process_qt.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/video_export.h"

using namespace quillon;

namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 100;

struct SteadyClock : Clock {
  double nowMs() override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

struct Program {
  HeadlessServices hs;
  SteadyClock clock;
  QtProcessRunner processes;
  std::unique_ptr<Fountain> f;
  explicit Program(int groups, int nozzles) {
    Services s = hs.services();
    s.clock = &clock;
    s.processes = &processes;
    f = std::make_unique<Fountain>(s);
    f->load();
    test::RingOfGroups(f->ms, groups, nozzles);
  }
};

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Export(benchmark::State& state, int groups, int nozzles) {
  Program p(groups, nozzles);
  VideoSettings v;
  v.width = kWidth;
  v.height = kHeight;
  v.quality = 1;
  v.path = (std::filesystem::temp_directory_path() / ("quillon-bench-" + std::to_string(::getpid()) + ".mp4")).string();
  const VideoRange range{0, kFrames};
  double renderFps = 0, exportFps = 0;
  VideoOutcome last;
  for (auto _ : state) {
    {
      OfflineShow show(*p.f, v, 1);
      show.startAt(range.first);
      const double t0 = Now();
      for (int k = 0; k < kFrames; ++k) show.renderNext();
      renderFps = kFrames * 1000.0 / (Now() - t0);
    }
    const double t0 = Now();
    last = ExportVideo(*p.f, v, 1);
    const double ms = Now() - t0;
    if (!last.ok) {
      state.SkipWithError(last.message.c_str());
      break;
    }
    exportFps = static_cast<double>(last.frames) * 1000.0 / ms;
  }
  std::remove(v.path.c_str());
  const double n = last.frames > 0 ? static_cast<double>(last.frames) : 1;
  state.counters["frames"] = static_cast<double>(last.frames);
  state.counters["render_fps"] = renderFps;
  state.counters["export_fps"] = exportFps;
  state.counters["ratio"] = renderFps > 0 ? exportFps / renderFps : 0;
  state.counters["render_ms"] = last.renderMs / n;
  state.counters["convert_ms"] = last.convertMs / n;
  state.counters["encode_ms"] = last.encodeMs / n;
}

}  // namespace

// The export draws the whole program; the start-up program is 100 frames long at 40 ms.
BENCHMARK_CAPTURE(Export, StartUpFountain, 0, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Export, EightGroupsOf16, 8, 16)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
