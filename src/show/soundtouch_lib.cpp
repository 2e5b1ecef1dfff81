// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/soundtouch_lib.h"

#include <string>
#include <type_traits>

#include "platform/shared_library.h"

namespace quillon {

namespace {

// Runs SoundTouch's tempo detector through function pointers looked up when first needed. The
// constructor builds the detector in the object's own buffer, and made_ then guards feeding,
// reading and destruction. The looked-up inputSamples takes const float*, so the build must stop
// if the library's sample type differs.
static_assert(std::is_same<soundtouch::SAMPLETYPE, float>::value, "the estimate is fed float samples");

struct Lib {
  void (*make)(void* self, int channels, int rate) = nullptr;     // BPMDetect(int, int)
  void (*unmake)(void* self) = nullptr;                            // ~BPMDetect()
  void (*input)(void* self, const float* samples, int n) = nullptr;  // inputSamples
  float (*bpm)(void* self) = nullptr;                              // getBpm
};

// Kept open for the life of the process: the detector may run again on any track.
const OpenedLibrary<Lib>& TheLib() {
  // Initialised once, on the first call; a failed opening is kept as well and not tried again.
  static const OpenedLibrary<Lib> lib =
      OpenLibrary<Lib>(QUILLON_SOUNDTOUCH_SONAME, "a function the detector needs", [](void* h, Lib& l) {
        // These are mangled C++ names, with the argument types encoded in them. One missing
        // function fails the whole table.
        return TakeFunction(h, "_ZN10soundtouch9BPMDetectC1Eii", l.make) &&
               TakeFunction(h, "_ZN10soundtouch9BPMDetectD1Ev", l.unmake) &&
               TakeFunction(h, "_ZN10soundtouch9BPMDetect12inputSamplesEPKfi", l.input) &&
               TakeFunction(h, "_ZN10soundtouch9BPMDetect6getBpmEv", l.bpm);
      });
  return lib;
}

}  // namespace

TempoEstimate::TempoEstimate(int channels, int rate) {
  const OpenedLibrary<Lib>& l = TheLib();
  if (!l.ok) return;
  l.table.make(object_, channels, rate);
  made_ = true;
}

TempoEstimate::~TempoEstimate() {
  // Without a made detector the buffer is only raw bytes, with nothing to destroy.
  if (made_) TheLib().table.unmake(object_);
}

void TempoEstimate::inputSamples(const float* samples, int count) {
  if (made_) TheLib().table.input(object_, samples, count);
}

double TempoEstimate::bpm() { return made_ ? TheLib().table.bpm(object_) : 0.0; }

std::string SoundTouchMissing() { return TheLib().why; }

}  // namespace quillon
