// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SMPTE timecode: the four rates, a frame count from midnight and back, the text HH:MM:SS:FF,
// and the mapping between show time (ms from the program's start) and timecode under an offset.
#include <cstdint>
#include <optional>
#include <string>

namespace quillon {

// In the order of the rate list and of the rate codes that Art-Net and MIDI Time Code share.
enum class TcRate : int { Fps24 = 0, Fps25 = 1, Fps2997Drop = 2, Fps30 = 3 };
constexpr int kTcRates = 4;

struct Timecode {
  int hours = 0, minutes = 0, seconds = 0, frames = 0;
  bool operator==(const Timecode& o) const {
    return hours == o.hours && minutes == o.minutes && seconds == o.seconds && frames == o.frames;
  }
  bool operator!=(const Timecode& o) const { return !(*this == o); }
};

// Frames numbered in a second: 24, 25, 30, 30.
int NominalFps(TcRate r);
// Frames per real second: 24, 25, 30000/1001, 30.
double RealFps(TcRate r);
// One frame's length, ms.
double FrameMs(TcRate r);
// Frames in a day of timecode (the count wraps there).
std::int64_t FramesPerDay(TcRate r);

// The frame count from 00:00:00:00; drop-frame counts skip frames 0 and 1 of every minute not
// divisible by ten. A label that does not exist at the rate gives nothing.
std::optional<std::int64_t> FrameCount(const Timecode& tc, TcRate r);
// The label of a frame count, the count taken modulo one day.
Timecode TimecodeOf(std::int64_t count, TcRate r);

// "HH:MM:SS:FF" (';' or '.' also before the frames); nothing when it is not a label of the rate.
std::optional<Timecode> ParseTimecode(const std::string& text, TcRate r);
std::string TimecodeText(const Timecode& tc);

// The timecode frame count of show time showMs under an offset (the label of show time 0).
std::int64_t ShowFrame(double showMs, std::int64_t offsetCount, TcRate r);
// The show time of a timecode frame count, ms; negative before the offset (within half a day,
// beyond that the day has wrapped and the time lies after the offset).
double ShowMsOf(std::int64_t count, std::int64_t offsetCount, TcRate r);

// The rate whose frame lasts nearest to the frame period P ms (25 at 40 ms).
TcRate DefaultRate(double P);

}  // namespace quillon
