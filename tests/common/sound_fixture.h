// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound files the tests make for themselves: a sine tone written with libsndfile.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

namespace quillon::test {

// Writes `ms` milliseconds of a 440 Hz tone at `amplitude` (0..1) as 16-bit PCM; format is a
// libsndfile major format (SF_FORMAT_WAV, SF_FORMAT_FLAC, ...). Returns the path, empty on failure.
inline std::string WriteTone(const std::string& path, int ms, int rate = 8000, int channels = 1,
                             double amplitude = 0.5, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return {};
  const long long frames = static_cast<long long>(rate) * ms / 1000;
  std::vector<float> buf(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (long long k = 0; k < frames; ++k)
    for (int c = 0; c < channels; ++c)
      buf[static_cast<size_t>(k * channels + c)] =
          static_cast<float>(amplitude * std::sin(2 * 3.14159265358979 * 440 * static_cast<double>(k) / rate));
  sf_writef_float(f, buf.data(), frames);
  sf_close(f);
  return path;
}

// A temporary path of this test run's own, so parallel tests do not share files.
inline std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/quillon_" + std::to_string(::getpid()) + "_" + name;
}

}  // namespace quillon::test
