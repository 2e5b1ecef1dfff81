// SPDX-License-Identifier: GPL-3.0-or-later
// What timecode output adds to a frame tick: the label of the frame's show time out as Art-Net
// OpTimeCode, four MIDI Time Code quarter frames and one frame of LTC audio (1920 samples at
// 48 kHz), all three every tick, the show advancing one frame per tick.
//   Output: the sink the program adds to the tick (TimecodeWindow::frameDone) with every output on;
//   Off:    the same sink with every output off (the readout alone);
//   Tick:   a whole tick of the default fountain with the view closed, for scale;
//   Chase:  the chase's part of a tick that hears LTC (decoding 40 ms of audio).
// The datagrams and MIDI bytes are discarded; the LTC samples go to a sink that only counts them.
#include <benchmark/benchmark.h>

#include <memory>

#include "link/ltc_audio.h"
#include "discard_sender.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

using bench::DiscardSender;

class DiscardMidi : public MidiPort {
 public:
  bool open(std::string&) override { return true; }
  bool isOpen() const override { return true; }
  bool send(const std::uint8_t* d, std::size_t n) override {
    benchmark::DoNotOptimize(d);
    bytes += n;
    return true;
  }
  std::vector<std::uint8_t> take() override { return {}; }
  std::size_t bytes = 0;
};

class CountingAudio : public AudioOutput {
 public:
  std::vector<std::string> devices() override { return {}; }
  bool start(const std::string&, int, std::string&) override { return running = true; }
  void stop() override { running = false; }
  bool isRunning() const override { return running; }
  void write(const float* s, std::size_t n) override {
    benchmark::DoNotOptimize(s);
    samples += n;
  }
  bool running = false;
  std::size_t samples = 0;
};

struct Program {
  HeadlessServices hs;
  DiscardSender sender;
  DiscardMidi midi;
  CountingAudio audio;
  std::unique_ptr<Fountain> f;
  explicit Program(bool outputs) {
    Services s = hs.services();
    s.datagrams = &sender;
    s.timecode.midi = &midi;
    s.timecode.audioOut = &audio;
    f = std::make_unique<Fountain>(s);
    f->load();
    if (outputs) {
      f->frmTimecode.chkArtNetTC.setValue(1);
      f->frmTimecode.chkMTC.setValue(1);
      f->frmTimecode.chkLTC.setValue(1);
    }
  }
};

void Sink(benchmark::State& state, bool outputs) {
  Program p(outputs);
  FinishedFrame frame;
  double ms = 0;
  for (auto _ : state) {
    frame.showTimeMs = ms;
    ms += 40;
    p.f->frmTimecode.frameDone(frame);
  }
  state.counters["ltc_samples_per_tick"] = benchmark::Counter(static_cast<double>(p.audio.samples) / state.iterations());
  state.counters["bytes_per_tick"] =
      benchmark::Counter(static_cast<double>(p.sender.bytes + p.midi.bytes) / state.iterations());
}

void BM_TimecodeOutput(benchmark::State& state) { Sink(state, true); }
void BM_TimecodeOff(benchmark::State& state) { Sink(state, false); }

void BM_TickOfTheDefaultFountain(benchmark::State& state) {
  Program p(true);
  for (auto _ : state) FrameTick(*p.f);
}

void BM_ChaseLtc(benchmark::State& state) {
  const std::vector<float> audio = LtcSamples(90000, 25 * 600, TcRate::Fps25);
  LtcDecoder d(25, kLtcSampleRate);
  size_t at = 0;
  for (auto _ : state) {
    if (at + 1920 > audio.size()) at = 0;
    benchmark::DoNotOptimize(d.feed(audio.data() + at, 1920));
    at += 1920;
  }
}

}  // namespace

BENCHMARK(BM_TimecodeOutput);
BENCHMARK(BM_TimecodeOff);
BENCHMARK(BM_TickOfTheDefaultFountain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaseLtc);
BENCHMARK_MAIN();
