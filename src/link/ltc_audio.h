// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Linear timecode as audio, made and read by libltc: the samples of a run of frames, a WAV file
// of them, and a decoder that turns samples back into labels with the sample each began at.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "show/timecode.h"

namespace quillon {

constexpr int kLtcSampleRate = 48000;

// Makes the audio of successive frames; the level is -3 dBFS by default, as libltc makes it.
class LtcEncoder {
 public:
  LtcEncoder(TcRate r, int sampleRate = kLtcSampleRate);
  ~LtcEncoder();
  LtcEncoder(const LtcEncoder&) = delete;
  LtcEncoder& operator=(const LtcEncoder&) = delete;
  // Appends the samples of one frame labelled tc, in -1..1.
  void frame(const Timecode& tc, std::vector<float>& out);
  TcRate rate() const { return rate_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  TcRate rate_;
};

// The samples of `frames` frames from frame count `first`, at the encoder's rate.
std::vector<float> LtcSamples(std::int64_t first, std::int64_t frames, TcRate r, int sampleRate = kLtcSampleRate);

// A mono 16-bit PCM WAV file of samples in -1..1.
std::string WavBytes(const std::vector<float>& samples, int sampleRate, int channels = 1);
// The same in parts: the header of a file of `samples` samples, then the samples' bytes.
std::string WavHeader(std::uint32_t samples, int sampleRate, int channels = 1);
void AppendPcm16(const std::vector<float>& samples, std::string& to);

// Writes the LTC of `frames` frames from frame count `first` as a mono 16-bit WAV file through
// write (called with successive parts of the file), a frame at a time, so that an hour of it
// needs no more memory than a second. False when write fails.
bool WriteLtcWav(std::int64_t first, std::int64_t frames, TcRate r, int sampleRate,
                 const std::function<bool(const std::string&)>& write);

struct DecodedLtc {
  Timecode tc;
  std::int64_t startSample = 0;  // the first sample of the frame, counted from the first fed
  std::int64_t endSample = 0;
};

class LtcDecoder {
 public:
  // fps: the rate expected, which sets how many samples a frame should take.
  LtcDecoder(double fps, int sampleRate);
  ~LtcDecoder();
  LtcDecoder(const LtcDecoder&) = delete;
  LtcDecoder& operator=(const LtcDecoder&) = delete;
  // The frames completed by these samples, in order.
  std::vector<DecodedLtc> feed(const float* samples, std::size_t n);
  std::int64_t fed() const { return fed_; }
  int sampleRate() const { return sampleRate_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::int64_t fed_ = 0;
  int sampleRate_;
};

// A sound file's first channel as samples in -1..1; false, with the reason, when it cannot be read.
bool ReadMonoSamples(const std::string& path, std::vector<float>& out, int& sampleRate, std::string& why);

}  // namespace quillon
