// SPDX-License-Identifier: GPL-3.0-or-later
// The show step while a sound track is open: the frame of the track's position in a program of
// 100 scenes and 32000 frames, every frame of it in turn. Reported three ways:
//   Step:  the sound-track step of the tick (position, labels, scene, counters);
//   Floor: the five numbers of the position read from a table made beforehand for every frame:
//          no step can cost less, since it must at least produce them;
//   Peer:  the same lookup written as the plain frame-by-frame walk, what
//          one would write first;
// then the whole show step of the tick with the track open (sound-track step, scene tempo,
// current-scene bar, scene zoom), and the whole frame tick at 800 x 600 on the default fountain, with the track open
// and without.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "../tests/common/sound_fixture.h"
#include "engine/frame_tick.h"
#include "platform/headless.h"
#include "show/audio_sync.h"
#include "show/program_ops.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

constexpr int kPeriod = 40;
constexpr Long kFrames = 32000;

// 100 scenes of 8 beats at 1600 ms: 320 frames each, 32000 in all; a track open.
struct Show {
  HeadlessServices hs;
  std::unique_ptr<Fountain> f;
  std::string wav;
  explicit Show(bool longProgram, bool track) {
    f = std::make_unique<Fountain>(hs.services());
    f->load();
    f->frmGraph.resizePicture(800, 600);
    hs.random.seed(12345);
    ModelState& m = f->ms;
    if (longProgram) {
      for (int s = 0; s < kScenes; ++s) {
        m.stores.Scen(s, scen::length, 0) = 8;
        m.stores.Scen(s, scen::NumRepeat, 0) = 1;
        m.stores.Scen(s, scen::temp, 0) = 1600;
        m.stores.Scen(s, scen::EndProgr, 0) = s == kScenes - 1;
      }
      m.playback.TotalScenInProgr = kScenes - 1;
      m.playback.TotalKadrInProgr = kFrames;
    }
    if (track) {
      wav = test::WriteTone(test::TempPath("bench.wav"), 2000);
      f->frmParam.sound.OpenAudio(wav);
    }
    for (int k = 0; k < 20; ++k) FrameTick(*f);
  }
  ~Show() {
    if (!wav.empty()) std::remove(wav.c_str());
  }
};

Show& ShowOf(int which) {
  static Show* shows[3] = {};
  static const bool shape[3][2] = {{true, true}, {false, false}, {false, true}};
  if (!shows[which]) shows[which] = new Show(shape[which][0], shape[which][1]);
  return *shows[which];
}

// The plain walk, frame by frame from the start of the program.
void WalkPosition(const Stores& st, Long total, double P, Long f, Long& sc, Long& pov, Long& ch, Long& kadr,
                  Long& global) {
  sc = pov = ch = kadr = global = 0;
  Long base = 0;
  for (Long s = 0; s <= total; ++s) {
    if (s > 0) {
      const Single k = CSng(st.Scen(s - 1, scen::temp, 0) / P);
      base = CLng(static_cast<double>(k) *
                      (static_cast<double>(st.Scen(s - 1, scen::length, 0)) * st.Scen(s - 1, scen::NumRepeat, 0)) +
                  base);
    }
    const Long L = st.Scen(s, scen::length, 0), R = st.Scen(s, scen::NumRepeat, 0), T = st.Scen(s, scen::temp, 0);
    for (pov = 0; pov < R; ++pov)
      for (ch = 0; ch < L; ++ch) {
        sc = s;
        kadr = 0;
        while (std::floor(static_cast<double>((L * pov + ch + 1) * static_cast<long long>(T)) / P + base) > global) {
          if (global >= f) return;
          ++kadr;
          ++global;
        }
      }
  }
}

void BM_SoundTrackStep(benchmark::State& state) {
  Show& s = ShowOf(0);
  ModelState& m = s.f->ms;
  Long frame = 0;
  for (auto _ : state) {
    s.hs.sound.position = static_cast<double>(frame) * kPeriod;
    SoundTrackStep(m, kPeriod, &s.hs.sound, s.f->frmParam.sound.tickPanel());
    frame = (frame + 997) % kFrames;  // every frame of the program, in a scattered order
  }
  benchmark::DoNotOptimize(m.playback.KadrPos);
}

void BM_SoundTrackFloor(benchmark::State& state) {
  ModelState& m = ShowOf(0).f->ms;
  struct Pos {
    Long sc, pov, ch, kadr, global;
  };
  static std::vector<Pos> table = [&m] {
    std::vector<Pos> t(kFrames);
    for (Long f = 0; f < kFrames; ++f) {
      Pos& p = t[static_cast<size_t>(f)];
      vrdFullPosition(m, m.playback.TotalScenInProgr, kPeriod, f, p.sc, p.pov, p.ch, p.kadr, p.global);
    }
    return t;
  }();
  Long frame = 0;
  Pos out{};
  for (auto _ : state) {
    out = table[static_cast<size_t>(frame)];
    benchmark::DoNotOptimize(out);
    frame = (frame + 997) % kFrames;
  }
}

void BM_SoundTrackPeer(benchmark::State& state) {
  ModelState& m = ShowOf(0).f->ms;
  Long frame = 0, sc, pov, ch, kadr, global;
  for (auto _ : state) {
    WalkPosition(m, m.playback.TotalScenInProgr, kPeriod, frame, sc, pov, ch, kadr, global);
    benchmark::DoNotOptimize(global);
    frame = (frame + 997) % kFrames;
  }
}

// The whole show step of the tick with the track open: the sound-track step, the scene's tempo,
// the current-scene bar and the scene zoom. In the scattered order nearly every tick lands in
// another scene, so each one also runs the scene change and reloads the editor: the worst case.
void BM_ShowStepWithTrack(benchmark::State& state) {
  Show& s = ShowOf(0);
  Fountain& f = *s.f;
  ModelState& m = f.ms;
  ProgramEditorWindow& ed = f.frmParam;
  TickPanels panels{f.frmNasadki.tickPanel,  f.frmGraph.tickPanel, ed.beatPanel,      ed.timelinePanel,
                    f.frmProgrKam.tickPanel, ed.sound.tickPanel(), f.frmDmx.tickPanel, f.frmMDI.exportPanel,
                    f.frmCom.tickPanel()};
  const Long step = static_cast<Long>(state.range(0));
  Long frame = 0;
  for (auto _ : state) {
    s.hs.sound.position = static_cast<double>(frame) * kPeriod;
    ShowStep(m, panels, kPeriod, &s.hs.sound);
    frame = (frame + step) % kFrames;
  }
  benchmark::DoNotOptimize(m.playback.KadrPos);
}

// The whole tick: (0) the 100-scene program with a track, (1) the default fountain without a
// track, (2) the default fountain with a track.
void BM_TickShow(benchmark::State& state) {
  Show& s = ShowOf(static_cast<int>(state.range(0)));
  Long frame = 0;
  for (auto _ : state) {
    s.hs.sound.position = static_cast<double>(frame) * kPeriod;
    FrameTick(*s.f);
    frame = (frame + 997) % kFrames;
  }
}

}  // namespace

BENCHMARK(BM_SoundTrackStep);
BENCHMARK(BM_SoundTrackFloor);
BENCHMARK(BM_SoundTrackPeer);
// 1: a track playing, one frame a tick; 997: a seek to another scene every tick.
BENCHMARK(BM_ShowStepWithTrack)->Arg(1)->Arg(997);
BENCHMARK(BM_TickShow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
