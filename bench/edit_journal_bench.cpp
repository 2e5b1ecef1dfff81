// SPDX-License-Identifier: GPL-3.0-or-later
// The design's history: the time of an undo of the largest kinds of step, and the memory of
// a long history of slider moves. Reported three ways:
//   Ours:  the journal's undo (the step's values put back into a copy of the document, which is
//          then restored into the model and every window);
//   Floor: restoring a document alone (the model and every window brought up to date), which
//          any undo that refreshes the windows has to pay;
//   Peer:  what an undo by reloading a kept project file costs: the file's text read and checked,
//          applied and the windows refreshed as after a load.
// The program holds 100 scenes of 16 groups; the steps are a CopyAll then Replace of a whole
// scene, an Insert at scene 0 (which moves all 100 scenes) and a stream-type preset.
#include <benchmark/benchmark.h>

#include <memory>

#include "controls/user_action.h"
#include "io/project_file.h"
#include "model/records_ops.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/project_commands.h"

using namespace quillon;

namespace {

struct Program {
  HeadlessServices hs;
  std::unique_ptr<Fountain> f;
  Program() {
    f = std::make_unique<Fountain>(hs.services());
    f->load();
    hs.clock.set(0);
    ModelState& m = f->ms;
    std::uint32_t h = 99;
    for (int s = 0; s < kScenes; ++s)
      for (int p = 1; p < kScenParams; ++p)
        for (int g = 0; g < kGroups; ++g) {
          h = h * 1664525u + 1013904223u;
          m.stores.Scen(s, p, g) = static_cast<Long>(h >> 20) % 50;
        }
    for (int s = 0; s < kScenes; ++s) {
      m.stores.Scen(s, scen::NumRepeat, 0) = 1;
      m.stores.Scen(s, scen::length, 0) = 20;
      m.stores.Scen(s, scen::EndProgr, 0) = s == kScenes - 1 ? 1 : 0;
    }
  }
  void act(Control& c, const std::function<void()>& what) {
    hs.clock.set(hs.clock.setMs + 5000);
    UserAction a(c);
    what();
  }
};

enum Kind { CopyAll, Insert, Preset };

void Make(Program& p, Kind k) {
  Fountain& f = *p.f;
  switch (k) {
    case CopyAll:
      f.frmParam.hsbCtScen.setValue(7);
      f.frmParam.cmdCopyAll.press();
      f.frmParam.hsbCtScen.setValue(60);
      p.act(f.frmParam.cmdPasteScen, [&] { f.frmParam.cmdPasteScen.press(); });
      break;
    case Insert:
      f.frmParam.hsbCtScen.setValue(0);
      p.act(f.frmParam.Command1, [&] { f.frmParam.Command1.press(); });
      break;
    case Preset:
      p.act(f.frm1.cboTypeStream, [&] {
        f.frm1.cboTypeStream.setListIndex(f.frm1.cboTypeStream.ListIndex() == 3 ? 4 : 3);
      });
      break;
  }
}

void BM_Undo_Ours(benchmark::State& st) {
  Program p;
  Make(p, static_cast<Kind>(st.range(0)));
  std::size_t values = 0;
  for (auto _ : st) {
    p.f->journal.undo();
    st.PauseTiming();
    p.f->journal.redo();
    st.ResumeTiming();
  }
  (void)values;
  st.counters["steps"] = static_cast<double>(p.f->journal.steps());
}

void BM_Undo_Floor(benchmark::State& st) {
  Program p;
  auto before = std::make_unique<ProjectImage>();
  TakeDocument(*p.f, *before);
  Make(p, static_cast<Kind>(st.range(0)));
  auto after = std::make_unique<ProjectImage>();
  TakeDocument(*p.f, *after);
  for (auto _ : st) {
    RestoreDocument(*p.f, *before);
    st.PauseTiming();
    RestoreDocument(*p.f, *after);
    st.ResumeTiming();
  }
}

void BM_Undo_Peer(benchmark::State& st) {
  Program p;
  PutProject(p.f->ms, false);
  const std::string kept = ProjectFileText(p.f->ms);
  Make(p, static_cast<Kind>(st.range(0)));
  auto img = std::make_unique<ProjectImage>();
  for (auto _ : st) {
    ReadError err;
    if (!ParseLayout(kept, LayoutKind::Project, *img, err)) st.SkipWithError("the kept file does not read");
    ApplyProjectImage(p.f->ms, *img, nullptr);
    InterfaceAfterLoad(*p.f, LayoutKind::Project);
  }
}

// 200 moves of group sliders, each a step of its own, and the bytes the history holds for them.
void BM_History_200SliderSteps(benchmark::State& st) {
  std::size_t bytes = 0, steps = 0;
  for (auto _ : st) {
    Program p;
    Fountain& f = *p.f;
    ScrollBar* bars[] = {&f.frm1.vsbHeight, &f.frm1.hsbRad, &f.frm1.hsbColorR, &f.frmView.hsbKameraH};
    for (int k = 0; k < 200; ++k) {
      ScrollBar& b = *bars[k % 4];
      const int lo = std::min(b.Min(), b.Max()), hi = std::max(b.Min(), b.Max());
      const int v = lo + (k * 7 + 3) % (hi - lo + 1);
      p.act(b, [&] { b.setValue(b.Value() == v ? (v == lo ? hi : lo) : v); });
    }
    bytes = f.journal.bytes();
    steps = f.journal.steps();
  }
  st.counters["history_bytes"] = static_cast<double>(bytes);
  st.counters["steps"] = static_cast<double>(steps);
}

}  // namespace

BENCHMARK(BM_Undo_Ours)->Arg(CopyAll)->Arg(Insert)->Arg(Preset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo_Floor)->Arg(CopyAll)->Arg(Insert)->Arg(Preset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo_Peer)->Arg(CopyAll)->Arg(Insert)->Arg(Preset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_History_200SliderSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
