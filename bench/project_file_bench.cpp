// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a whole project file (85512 lines). Three ways each:
//   Ours:  the program's reader (every value checked, the line of a fault kept) and writer;
//   Floor: what any reader must do at least, look at every byte once (finding the line ends);
//          for writing, formatting the numbers into a buffer with nothing else;
//   Peer:  what a competent developer writes first: std::getline and std::stol over an
//          istringstream, and an ostringstream with operator<<.
// The file is a designed project: busy show and camera programs, values of every size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <sstream>

#include "io/layout_text.h"

using namespace quillon;

namespace {

const ProjectImage& Designed() {
  static const std::unique_ptr<ProjectImage> img = [] {
    auto p = std::make_unique<ProjectImage>();
    std::uint32_t h = 12345;
    auto next = [&h] {
      h = h * 1664525u + 1013904223u;
      return static_cast<Long>(h >> 8) % 200001 - 100000;
    };
    for (auto& v : p->project) v = next();
    for (auto& v : p->groupes) v = next();
    for (auto& v : p->scen) v = next();
    for (auto& v : p->kam) v = next();
    p->grafFile = "/home/designer/shows/park/fon.bmp";
    return p;
  }();
  return *img;
}

const std::string& DesignedText() {
  static const std::string text = LayoutText(Designed(), LayoutKind::Project);
  return text;
}

void BM_Read_Ours(benchmark::State& st) {
  const std::string& text = DesignedText();
  auto img = std::make_unique<ProjectImage>();
  for (auto _ : st) {
    ReadError err;
    benchmark::DoNotOptimize(ParseLayout(text, LayoutKind::Project, *img, err));
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_Read_Floor(benchmark::State& st) {
  const std::string& text = DesignedText();
  for (auto _ : st) {
    std::size_t lines = 0;
    for (const char* p = text.data(), *end = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr; ++p)
      ++lines;
    benchmark::DoNotOptimize(lines);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_Read_Peer(benchmark::State& st) {
  const std::string& text = DesignedText();
  std::vector<long> values(90000);
  for (auto _ : st) {
    std::istringstream in(text);
    std::string line;
    std::size_t k = 0;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] != '"') values[k] = std::stol(line);
      ++k;
    }
    benchmark::DoNotOptimize(values.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_Write_Ours(benchmark::State& st) {
  const ProjectImage& img = Designed();
  for (auto _ : st) benchmark::DoNotOptimize(LayoutText(img, LayoutKind::Project));
}

void BM_Write_Floor(benchmark::State& st) {
  const ProjectImage& img = Designed();
  std::vector<char> buf(1 << 20);
  for (auto _ : st) {
    char* p = buf.data();
    auto put = [&p, &buf](Long v) { p = std::to_chars(p, buf.data() + buf.size(), v).ptr; };
    for (Long v : img.project) put(v);
    for (Long v : img.groupes) put(v);
    for (Long v : img.scen) put(v);
    for (Long v : img.kam) put(v);
    benchmark::DoNotOptimize(p);
  }
}

void BM_Write_Peer(benchmark::State& st) {
  const ProjectImage& img = Designed();
  for (auto _ : st) {
    std::ostringstream out;
    out << "\"VRD_QLN\"\r\n";
    for (Long v : img.project) out << v << "\r\n";
    out << '"' << img.grafFile << "\"\r\n";
    for (Long v : img.groupes) out << v << "\r\n";
    for (Long v : img.scen) out << v << "\r\n";
    for (Long v : img.kam) out << v << "\r\n";
    benchmark::DoNotOptimize(out.str());
  }
}

}  // namespace

BENCHMARK(BM_Read_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Peer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_Peer)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
