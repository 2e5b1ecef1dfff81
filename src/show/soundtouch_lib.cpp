// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/soundtouch_lib.h"

#include <string>
#include <type_traits>

#include "platform/shared_library.h"

namespace quillon {

namespace {

static_assert(std::is_same<soundtouch::SAMPLETYPE, float>::value, "the estimate is fed float samples");

struct Lib {
  void (*make)(void* self, int channels, int rate) = nullptr;     // BPMDetect(int, int)
  void (*unmake)(void* self) = nullptr;                            // ~BPMDetect()
  void (*input)(void* self, const float* samples, int n) = nullptr;  // inputSamples
  float (*bpm)(void* self) = nullptr;                              // getBpm
  bool ok = false;
  std::string why;
};

Lib Open() {
  Lib l;
  // Kept open for the life of the process: the detector may run again on any track.
  void* h = OpenSharedLibrary(QUILLON_SOUNDTOUCH_SONAME, l.why);
  if (!h) return l;
  l.ok = TakeFunction(h, "_ZN10soundtouch9BPMDetectC1Eii", l.make) && TakeFunction(h, "_ZN10soundtouch9BPMDetectD1Ev", l.unmake) &&
         TakeFunction(h, "_ZN10soundtouch9BPMDetect12inputSamplesEPKfi", l.input) &&
         TakeFunction(h, "_ZN10soundtouch9BPMDetect6getBpmEv", l.bpm);
  if (!l.ok) l.why = QUILLON_SOUNDTOUCH_SONAME " lacks a function the detector needs";
  return l;
}

const Lib& TheLib() {
  static const Lib lib = Open();
  return lib;
}

}  // namespace

TempoEstimate::TempoEstimate(int channels, int rate) {
  const Lib& l = TheLib();
  if (!l.ok) return;
  l.make(object_, channels, rate);
  made_ = true;
}

TempoEstimate::~TempoEstimate() {
  if (made_) TheLib().unmake(object_);
}

void TempoEstimate::inputSamples(const float* samples, int count) {
  if (made_) TheLib().input(object_, samples, count);
}

double TempoEstimate::bpm() { return made_ ? TheLib().bpm(object_) : 0.0; }

std::string SoundTouchMissing() { return TheLib().why; }

}  // namespace quillon
