// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/soundtouch_lib.h"
#include "show/beat_detect.h"

#include "platform/sndfile_lib.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

#include "platform/regular_file.h"
#include "show/aubio_lib.h"

namespace quillon {

namespace {

// About 5.8 ms per analysis step at 44.1 kHz: fine enough to place a mark well within 25 ms.
unsigned HopFor(int rate) { return rate > 32000 ? 256u : 128u; }

// The low band carries the kick and the bass: where the beat is. Hi-hats and shakers, which sit
// on the off-beats of much dance music, hardly reach it.
constexpr double kLowBandHz = 180;

struct Envelopes {
  std::vector<float> low;    // positive low-band flux per step
  std::vector<float> broad;  // positive broadband flux per step
  double stepMs = 0;
  double offsetMs = 0;       // time of step 0's window centre
};

struct AubioFree {
  const AubioLib* a;
  void operator()(aubio_tempo_t* p) const { a->delTempo(p); }
  void operator()(aubio_pvoc_t* p) const { a->delPvoc(p); }
  void operator()(fvec_t* p) const { a->delFvec(p); }
  void operator()(cvec_t* p) const { a->delCvec(p); }
};
template <class T>
using AubioPtr = std::unique_ptr<T, AubioFree>;

double Value(const std::vector<float>& e, double ms, const Envelopes& env) {
  const double k = (ms - env.offsetMs) / env.stepMs;
  const long i = std::lround(k);
  if (i < 0 || i >= static_cast<long>(e.size())) return 0;
  // The largest value within one step either side: an onset spans a step or two.
  float v = e[static_cast<size_t>(i)];
  if (i > 0) v = std::max(v, e[static_cast<size_t>(i - 1)]);
  if (i + 1 < static_cast<long>(e.size())) v = std::max(v, e[static_cast<size_t>(i + 1)]);
  return v;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// How strongly a beat interval away from the expected one is penalised: a tempo may drift and
// change, but a beat is not moved onto a stray onset for the sake of its strength.
constexpr double kTightness = 20;

// Beats on the low-band onsets by dynamic programming (Ellis 2007): every step gets the best
// score of a chain of beats ending there, its onset strength plus the best predecessor between
// half and twice the expected interval, less a penalty on the logarithm of the interval's ratio.
// The chain with the best score near the end is the beat.
std::vector<double> TrackBeats(const Envelopes& env, double beatMs) {
  const size_t n = env.low.size();
  std::vector<double> beats;
  if (n == 0 || !(beatMs > env.stepMs * 2)) return beats;
  double mean = 0, sq = 0;
  for (float v : env.low) mean += v;
  mean /= static_cast<double>(n);
  for (float v : env.low) sq += (v - mean) * (v - mean);
  const double sd = std::sqrt(sq / static_cast<double>(n));
  if (!(sd > 0)) return beats;
  std::vector<double> o(n), score(n);
  std::vector<long> prev(n, -1);
  for (size_t i = 0; i < n; ++i) o[i] = env.low[i] / sd;
  const double P = beatMs / env.stepMs;
  const long near = std::max(1L, std::lround(P / 2)), far = std::lround(2 * P);
  std::vector<double> penalty(static_cast<size_t>(far + 1), 0);
  for (long d = near; d <= far; ++d) {
    const double l = std::log(static_cast<double>(d) / P);
    penalty[static_cast<size_t>(d)] = kTightness * l * l;
  }
  for (size_t i = 0; i < n; ++i) {
    double best = 0;
    long from = -1;
    const long li = static_cast<long>(i);
    for (long d = near; d <= far && d <= li; ++d) {
      const double s = score[static_cast<size_t>(li - d)] - penalty[static_cast<size_t>(d)];
      if (s > best) {
        best = s;
        from = li - d;
      }
    }
    score[i] = o[i] + best;
    prev[i] = from;
  }
  // The end: the best score within the last beat.
  long at = -1;
  double top = -1;
  for (long i = static_cast<long>(n) - 1; i >= 0 && i >= static_cast<long>(n) - far; --i)
    if (score[static_cast<size_t>(i)] > top) {
      top = score[static_cast<size_t>(i)];
      at = i;
    }
  for (; at >= 0; at = prev[static_cast<size_t>(at)])
    beats.push_back(env.offsetMs + static_cast<double>(at) * env.stepMs);
  std::reverse(beats.begin(), beats.end());
  return beats;
}

}  // namespace

double MarksTempoMs(const std::vector<double>& marks) {
  const size_t n = marks.size();
  if (n < 2) return 0;
  // Marks are beats in order, but a missed beat would break the index: count beats by the
  // median interval between neighbours.
  std::vector<double> gaps;
  for (size_t k = 1; k < n; ++k) gaps.push_back(marks[k] - marks[k - 1]);
  const double step = Median(gaps);
  if (!(step > 0)) return 0;
  std::vector<double> idx(n);
  idx[0] = 0;
  for (size_t k = 1; k < n; ++k) idx[k] = idx[k - 1] + std::max(1.0, std::round(gaps[k - 1] / step));
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t k = 0; k < n; ++k) {
    sx += idx[k];
    sy += marks[k];
    sxx += idx[k] * idx[k];
    sxy += idx[k] * marks[k];
  }
  const double d = static_cast<double>(n) * sxx - sx * sx;
  if (!(d > 0)) return step;
  return (static_cast<double>(n) * sxy - sx * sy) / d;
}

void RefreshGrid(BeatGrid& g) {
  std::sort(g.marks.begin(), g.marks.end());
  g.firstMs = g.marks.empty() ? 0 : g.marks.front();
  g.tempoMs = MarksTempoMs(g.marks);
}

BeatGrid DetectBeats(const std::vector<float>& mono, int rate, const std::atomic<bool>* cancel,
                     BeatDetectReport* report) {
  BeatGrid grid;
  if (rate < 4000 || rate > 384000 || mono.size() < static_cast<size_t>(rate)) return grid;
  const unsigned hop = HopFor(rate), win = hop * 4;
  const char* why = nullptr;
  const AubioLib* a = Aubio(&why);
  if (!a) {
    if (report) report->error = why;
    return grid;
  }
  const AubioFree free{a};
  AubioPtr<aubio_tempo_t> tempo(a->newTempo("default", win, hop, static_cast<uint_t>(rate)), free);
  AubioPtr<aubio_pvoc_t> pv(a->newPvoc(win, hop), free);
  AubioPtr<fvec_t> in(a->newFvec(hop), free), out(a->newFvec(1), free);
  AubioPtr<cvec_t> spectrum(a->newCvec(win), free);
  if (!tempo || !pv || !in || !out || !spectrum) return grid;

  Envelopes env;
  env.stepMs = 1000.0 * hop / rate;
  // Step k's window ends at sample (k + 1) hop: the flux rises in the first step whose window
  // holds the onset, which then lies within the last hop of it.
  env.offsetMs = 1000.0 * (static_cast<double>(hop) / 2.0) / rate;
  const unsigned bins = win / 2 + 1;
  const unsigned lowBins = std::max(2u, static_cast<unsigned>(kLowBandHz * win / rate));
  std::vector<float> prev(bins, 0.f);
  std::vector<double> trackerBeats;
  TempoEstimate bpm(1, rate);

  const size_t steps = mono.size() / hop;
  for (size_t k = 0; k < steps; ++k) {
    if (cancel && (k & 255) == 0 && cancel->load()) return BeatGrid{};
    for (unsigned j = 0; j < hop; ++j) in->data[j] = mono[k * hop + j];
    a->tempoDo(tempo.get(), in.get(), out.get());
    if (out->data[0] != 0) trackerBeats.push_back(a->tempoLastMs(tempo.get()));
    bpm.inputSamples(in->data, static_cast<int>(hop));
    a->pvocDo(pv.get(), in.get(), spectrum.get());
    float lowFlux = 0, broadFlux = 0;
    for (unsigned b = 0; b < bins; ++b) {
      const float mag = std::log1p(100.f * spectrum->norm[b]);
      const float rise = mag - prev[b];
      prev[b] = mag;
      if (rise > 0) {
        broadFlux += rise;
        if (b <= lowBins) lowFlux += rise;
      }
    }
    env.low.push_back(lowFlux);
    env.broad.push_back(broadFlux);
  }
  const double soundTouchBpm = bpm.bpm();
  if (report) {
    report->trackerBpm = a->tempoBpm(tempo.get());
    report->soundTouchBpm = soundTouchBpm;
    report->trackerMarks = trackerBeats;
  }
  // The tempo to start from: SoundTouch's estimate measured closer to the truth than the
  // tracker's on the made tracks (see the beat detection test); the tracker's stands in when
  // SoundTouch finds none.
  double bpmPrior = soundTouchBpm;
  if (!(bpmPrior >= 40 && bpmPrior <= 250)) bpmPrior = a->tempoBpm(tempo.get());
  if (!(bpmPrior >= 40 && bpmPrior <= 250)) return grid;
  const std::vector<double> beats = TrackBeats(env, 60000.0 / bpmPrior);
  if (beats.size() < 2) return grid;

  // The tracker locks to the strongest onsets of all bands, and a bright off-beat hi-hat is
  // often that: count how many of its beats lie nearer a half-way point than a mark.
  if (report) {
    int moved = 0;
    for (double t : trackerBeats) {
      auto it = std::lower_bound(beats.begin(), beats.end(), t);
      double dOn = 1e18, dHalf = 1e18;
      if (it != beats.end()) dOn = std::min(dOn, *it - t);
      if (it != beats.begin()) dOn = std::min(dOn, t - *(it - 1));
      if (it != beats.end() && it != beats.begin()) dHalf = std::abs(t - (*it + *(it - 1)) / 2);
      if (dHalf < dOn) ++moved;
    }
    report->movedToOffBeat = moved;
  }

  const size_t n = beats.size();
  std::vector<double> on(n), half(n);
  for (size_t k = 0; k < n; ++k) {
    const double next = k + 1 < n ? beats[k + 1] : beats[k] + (beats[k] - beats[k - 1]);
    on[k] = Value(env.low, beats[k], env);
    half[k] = Value(env.low, (beats[k] + next) / 2, env);
  }
  // Marks in the silence before and after the music would only be guesses of the tempo.
  const double floor = Median(on) / 3;
  size_t first = 0, last = n;
  while (first < last && on[first] < floor) ++first;
  while (last > first && on[last - 1] < floor) --last;
  double onAll = 0, halfAll = 0;
  for (size_t k = first; k < last; ++k) {
    grid.marks.push_back(beats[k]);
    onAll += on[k];
    halfAll += half[k];
  }
  RefreshGrid(grid);
  grid.confidence = onAll + halfAll > 0 ? onAll / (onAll + halfAll) : 0;
  return grid;
}

BeatGrid DetectBeatsInFile(const std::string& path, const std::atomic<bool>* cancel, BeatDetectReport* report) {
  const SndfileLib* sf = Sndfile();
  if (!sf) return {};
  const int fd = OpenRegularFile(path);
  if (fd < 0) return {};
  SF_INFO info{};
  SNDFILE* f = sf->openFd(fd, SFM_READ, &info, SF_TRUE);
  if (!f) return {};
  std::vector<float> mono;
  const int ch = info.channels > 0 ? info.channels : 1;
  // A track of hours would not fit the timeline anyway; read at most an hour of it.
  const long long limit = static_cast<long long>(info.samplerate) * 3600;
  if (info.frames > 0 && info.frames <= limit) mono.reserve(static_cast<size_t>(info.frames));
  std::vector<float> buf(static_cast<size_t>(4096) * static_cast<size_t>(ch));
  for (;;) {
    if (cancel && cancel->load()) {
      sf->close(f);
      return {};
    }
    const sf_count_t got = sf->readfFloat(f, buf.data(), 4096);
    if (got <= 0) break;
    for (sf_count_t k = 0; k < got; ++k) {
      float s = 0;
      for (int c = 0; c < ch; ++c) s += buf[static_cast<size_t>(k * ch + c)];
      mono.push_back(s / static_cast<float>(ch));
    }
    if (static_cast<long long>(mono.size()) >= limit) break;
  }
  sf->close(f);
  return DetectBeats(mono, info.samplerate, cancel, report);
}

void BeatDetector::start(const std::string& path) {
  cancel();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  auto stop = stop_;
  job_ = std::async(std::launch::async, [path, stop] { return DetectBeatsInFile(path, stop.get()); });
}

bool BeatDetector::poll(bool* fresh) {
  if (fresh) *fresh = false;
  if (job_.valid() && job_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    result_ = job_.get();
    ready_ = true;
    freshPending_ = true;
  }
  if (ready_ && freshPending_ && fresh) {
    *fresh = true;
    freshPending_ = false;
  }
  return ready_;
}

bool BeatDetector::wait(int timeoutMs) {
  if (job_.valid()) job_.wait_for(std::chrono::milliseconds(timeoutMs));
  return poll();
}

void BeatDetector::cancel() {
  if (stop_) stop_->store(true);
  if (job_.valid()) job_.wait();
  job_ = {};
  stop_.reset();
  ready_ = freshPending_ = false;
  result_ = {};
}

}  // namespace quillon
