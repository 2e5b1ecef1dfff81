// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SoundTouch's tempo estimate, opened the first time a track's beats are detected rather than
// linked, as aubio is: with the vector maths library it brings, it is resident in every process
// that links it, and most never analyse a track.
#include <BPMDetect.h>

#include <string>

namespace quillon {

// One soundtouch::BPMDetect made through the opened library. SoundTouch is a C++ library: its
// members are taken by their symbol names and called with the object as their first argument,
// as the platform's C++ calling convention passes it.
class TempoEstimate {
 public:
  // channels and rate as BPMDetect takes them; ok() is false when the library cannot be opened.
  TempoEstimate(int channels, int rate);
  ~TempoEstimate();
  TempoEstimate(const TempoEstimate&) = delete;
  TempoEstimate& operator=(const TempoEstimate&) = delete;
  bool ok() const { return made_; }
  void inputSamples(const float* samples, int count);
  // Beats a minute, 0 when none was found or the library is missing.
  double bpm();

 private:
  alignas(soundtouch::BPMDetect) unsigned char object_[sizeof(soundtouch::BPMDetect)];
  bool made_ = false;
};

// Why the library could not be opened; empty when it was.
std::string SoundTouchMissing();

}  // namespace quillon
