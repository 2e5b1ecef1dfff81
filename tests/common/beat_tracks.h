// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drum tracks made in code for the beat detection: a kick on every beat, a hi-hat on the
// off-beats, with the true beat times beside the samples.
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon::test {

struct DrumTrack {
  std::vector<float> samples;  // mono, -1..1
  int rate = 22050;
  std::vector<double> beats;   // true beat times, ms
};

// One section of constant tempo: `bpm`, `beats` beats, the hi-hat at `hatAt` of each beat
// (0.5: straight off-beat; 2/3: swung).
struct DrumSection {
  double bpm;
  int beats;
  double hatAt = 0.5;
};

inline DrumTrack MakeDrumTrack(const std::vector<DrumSection>& sections, int rate = 22050, double hatGain = 0.6,
                               double leadMs = 250) {
  DrumTrack t;
  t.rate = rate;
  double total = leadMs;
  for (const DrumSection& s : sections) total += s.beats * 60000.0 / s.bpm;
  total += 500;
  t.samples.assign(static_cast<size_t>(total * rate / 1000), 0.f);
  std::uint32_t noise = 12345;
  // A recording's noise floor, about -66 dB: no stretch of the track is digital silence.
  for (float& x : t.samples) {
    noise = noise * 1664525u + 1013904223u;
    x = static_cast<float>((static_cast<double>(noise >> 8) / 8388608.0 - 1) * 0.0005);
  }
  auto add = [&](double atMs, bool kick) {
    const long start = std::lround(atMs * rate / 1000);
    const int len = kick ? rate * 15 / 100 : rate * 4 / 100;
    double phase = 0, lastNoise = 0;
    for (int k = 0; k < len; ++k) {
      const size_t i = static_cast<size_t>(start + k);
      if (i >= t.samples.size()) break;
      const double s = static_cast<double>(k) / rate;
      double v;
      if (kick) {
        // A falling sine, 120 Hz down to 50 Hz, with a fast decay.
        const double hz = 50 + 70 * std::exp(-s * 30);
        phase += 2 * M_PI * hz / rate;
        v = 0.9 * std::sin(phase) * std::exp(-s * 18);
      } else {
        noise = noise * 1664525u + 1013904223u;
        const double white = static_cast<double>(noise >> 8) / 8388608.0 - 1;
        v = hatGain * (white - lastNoise) * 0.5 * std::exp(-s * 90);  // a first difference: bright
        lastNoise = white;
      }
      t.samples[i] = static_cast<float>(t.samples[i] + v);
    }
  };
  double at = leadMs;
  for (const DrumSection& s : sections) {
    const double period = 60000.0 / s.bpm;
    for (int b = 0; b < s.beats; ++b) {
      t.beats.push_back(at);
      add(at, true);
      add(at + s.hatAt * period, false);
      at += period;
    }
  }
  return t;
}

// The track as a 16-bit mono WAV file; false when it cannot be written.
inline bool WriteDrumTrack(const std::string& path, const DrumTrack& t) {
  SF_INFO info{};
  info.samplerate = t.rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  const sf_count_t n = static_cast<sf_count_t>(t.samples.size());
  const bool ok = sf_writef_float(f, t.samples.data(), n) == n;
  sf_close(f);
  return ok;
}

}  // namespace quillon::test
