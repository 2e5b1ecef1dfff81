// SPDX-License-Identifier: GPL-3.0-or-later
// One animation frame at 800 x 600 as the recording writes it: the bitmap made and saved whole
// under its name. Each figure is the whole process's CPU time and the wall time per frame, taken
// in turn frame after frame against the way it was written before (the bitmap appended byte by
// byte, each frame saved with a sync of its own).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "io/bitmap.h"
#include "platform/headless.h"
#include "platform/services.h"

using namespace quillon;

namespace {

// The encoder as it was: one byte appended at a time.
std::string ByteByByteBmp(const Surface& s) {
  auto put16 = [](std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 255);
    out += static_cast<char>((v >> 8) & 255);
  };
  auto put32 = [&](std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
  };
  const auto w = static_cast<std::uint32_t>(s.width), h = static_cast<std::uint32_t>(s.height);
  const std::uint32_t rowBytes = (w * 3 + 3) & ~3u, dataBytes = rowBytes * h;
  std::string out;
  out.reserve(54 + dataBytes);
  out += "BM";
  put32(out, 54 + dataBytes);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, w);
  put32(out, h);
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, dataBytes);
  put32(out, 3780);
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  for (std::uint32_t y = h; y-- > 0;) {
    const std::uint32_t* p = s.row(static_cast<int>(y));
    for (std::uint32_t x = 0; x < w; ++x) {
      out += static_cast<char>((p[x] >> 16) & 255);
      out += static_cast<char>((p[x] >> 8) & 255);
      out += static_cast<char>(p[x] & 255);
    }
    out.append(rowBytes - w * 3, '\0');
  }
  return out;
}

double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_AnimationFrame(benchmark::State& state) {
  Surface s;
  s.resize(800, 600);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.row(y)[x] = static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u) & 0xFFFFFFu;
  const auto dir = std::filesystem::temp_directory_path() / ("quillon-animation-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AtomicFileWriter files;
  WholeFileSaver saver(files);
  std::vector<double> cpuOld, cpuNew, wallOld, wallNew, encOld, encNew;
  std::string bitmap;  // kept from frame to frame, as the recording keeps it
  int k = 0;
  for (auto _ : state) {
    const std::string name = (dir / ("Кадр " + std::to_string(k++ % 50) + ".bmp")).string();
    double c = CpuMs(), w = WallMs();
    saver.save(name, ByteByByteBmp(s));
    cpuOld.push_back(CpuMs() - c);
    wallOld.push_back(WallMs() - w);
    c = CpuMs();
    w = WallMs();
    EncodeBmp(s, bitmap);
    saver.saveUnsynced(name, bitmap);
    cpuNew.push_back(CpuMs() - c);
    wallNew.push_back(WallMs() - w);
    c = CpuMs();
    benchmark::DoNotOptimize(ByteByByteBmp(s));
    encOld.push_back(CpuMs() - c);
    c = CpuMs();
    EncodeBmp(s, bitmap);
    benchmark::DoNotOptimize(bitmap.data());
    encNew.push_back(CpuMs() - c);
  }
  const double c = CpuMs(), w = WallMs();
  saver.syncSaved();
  state.counters["final_sync_cpu_ms"] = CpuMs() - c;
  state.counters["final_sync_wall_ms"] = WallMs() - w;
  std::filesystem::remove_all(dir);
  state.counters["cpu_ms_before"] = Median(cpuOld);
  state.counters["cpu_ms_now"] = Median(cpuNew);
  state.counters["wall_ms_before"] = Median(wallOld);
  state.counters["wall_ms_now"] = Median(wallNew);
  state.counters["encode_cpu_ms_before"] = Median(encOld);
  state.counters["encode_cpu_ms_now"] = Median(encNew);
  state.counters["cpu_before_over_now"] = Median(cpuOld) / std::max(1e-9, Median(cpuNew));
}

}  // namespace

BENCHMARK(BM_AnimationFrame)->Name("Animation/frame_800x600")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
