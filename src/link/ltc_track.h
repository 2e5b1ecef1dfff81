// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show's LTC as a sound track laid beside its pictures: sample s sounds at show time
// firstMs + s / rate, and the label of every timecode frame begins on the sample of the show time
// that frame stands for, so that a film's frame n carries the label its show time has.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "show/timecode.h"

namespace quillon {

// `samples` mono samples of LTC in -1..1 from show time firstMs, under the offset (the frame
// count of show time 0's label) at rate r, handed to write a part at a time so that a long show
// needs no more memory than a second of it. False when write fails.
bool WriteShowLtc(double firstMs, std::int64_t samples, std::int64_t offset, TcRate r, int sampleRate,
                  const std::function<bool(const std::vector<float>&)>& write);

// The same as a mono 16-bit WAV file, through write (successive parts of the file).
bool WriteShowLtcWav(double firstMs, std::int64_t samples, std::int64_t offset, TcRate r, int sampleRate,
                     const std::function<bool(const std::string&)>& write);

}  // namespace quillon
