// SPDX-License-Identifier: GPL-3.0-or-later
// The player recording writes one byte per nozzle and frame into a file that must read correctly
// after every nozzle. This program reports the cost of one frame of the largest fountain
// (16 groups of 128 nozzles, 2048 bytes) two ways:
//   Ours:  the recording step for every nozzle, each byte handed to the system as it is made,
//          through the headless file service and (with Qt) the desktop's;
//   Floor: the frame's 2048 bytes and the header handed to the system in two writes, which any
//          way of getting those bytes into the file must at least do.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "io/exports.h"
#include "platform/headless.h"

#if defined(QUILLON_HAVE_QT_FILES)
#include "files_qt.h"
#endif

using namespace quillon;

namespace {

constexpr int kNozzles = 16 * 128;

struct Recording {
  std::string path;
  Recording() {
    path = (std::filesystem::temp_directory_path() / ("quillon-bench-" + std::to_string(::getpid()) + ".tpl")).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(NewTplFile().data(), 1, 3, f);
    std::fclose(f);
  }
  ~Recording() { std::filesystem::remove(path); }
};

template <class Patcher>
void Ours(benchmark::State& state) {
  Recording rec;
  Patcher file;
  MenuItem animation(nullptr, "mnuAnimation", ""), tpl(nullptr, "mnuCreateTPL", "");
  tpl.setChecked(true);
  ExportTickPanel panel{animation, tpl};
  ExportServices sv;
  sv.recording = &file;
  ExportState ex;
  ex.TplFile = rec.path;
  PlaybackState play;
  play.Pusk = True;
  for (auto _ : state) {
    // Every frame records over the same stretch of the file, so the file does not grow.
    ex.CtZapis = 0;
    play.KadrPos = (play.KadrPos + 1) % 32000;
    for (int n = 0; n < kNozzles; ++n) RecordTplStep(ex, play, static_cast<Single>(n % 100), panel, sv);
  }
  if (!tpl.Checked()) state.SkipWithError("the recording failed");
  state.SetItemsProcessed(state.iterations() * kNozzles);
}

void Floor(benchmark::State& state) {
  Recording rec;
  std::FILE* f = std::fopen(rec.path.c_str(), "r+b");
  std::string frame(kNozzles, '\x81');
  Long pos = 0;
  for (auto _ : state) {
    pos = (pos + 1) % 32000;
    const char header[2] = {static_cast<char>(pos & 255), static_cast<char>(pos >> 8)};
    std::fseek(f, 0, SEEK_SET);
    std::fwrite(header, 1, 2, f);
    std::fflush(f);
    std::fseek(f, 3, SEEK_SET);
    std::fwrite(frame.data(), 1, frame.size(), f);
    std::fflush(f);
  }
  std::fclose(f);
  state.SetItemsProcessed(state.iterations() * kNozzles);
}

}  // namespace

BENCHMARK(Ours<StreamFilePatcher>)->Name("Ours/headless")->Unit(benchmark::kMillisecond);
#if defined(QUILLON_HAVE_QT_FILES)
BENCHMARK(Ours<QtFilePatcher>)->Name("Ours/desktop")->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
