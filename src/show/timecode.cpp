// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/timecode.h"

#include <cmath>
#include <cstdio>

namespace quillon {

namespace {
// Converts between timecode labels, frame counts and show time. FrameCount and TimecodeOf are
// inverses within one day, and the show-time functions work on counts, so drop-frame numbering
// matters only in those two and in the day's length. The drop constants count real frames: 18000 -
// 18 in ten minutes, 1800 - 2 in a dropping minute.
constexpr std::int64_t kDropPer10Min = 17982;  // 30 fps labels in ten minutes less 9 x 2 dropped
constexpr std::int64_t kDropPerMin = 1798;     // a minute that drops two labels

bool Drop(TcRate r) { return r == TcRate::Fps2997Drop; }
}  // namespace

int NominalFps(TcRate r) {
  switch (r) {
    case TcRate::Fps24: return 24;
    case TcRate::Fps25: return 25;
    default: return 30;
  }
}

double RealFps(TcRate r) { return Drop(r) ? 30000.0 / 1001.0 : NominalFps(r); }

double FrameMs(TcRate r) { return 1000.0 / RealFps(r); }

// A day has 144 ten-minute blocks, which gives 2589408 drop-frame counts.
std::int64_t FramesPerDay(TcRate r) { return Drop(r) ? 144 * kDropPer10Min : std::int64_t{86400} * NominalFps(r); }

std::optional<std::int64_t> FrameCount(const Timecode& tc, TcRate r) {
  const int fps = NominalFps(r);
  if (tc.hours < 0 || tc.hours > 23 || tc.minutes < 0 || tc.minutes > 59 || tc.seconds < 0 || tc.seconds > 59 ||
      tc.frames < 0 || tc.frames >= fps)
    return std::nullopt;
  std::int64_t n = ((std::int64_t{tc.hours} * 60 + tc.minutes) * 60 + tc.seconds) * fps + tc.frames;
  if (Drop(r)) {
    // These two labels are skipped in such minutes, so they name no frame.
    if (tc.seconds == 0 && tc.frames < 2 && tc.minutes % 10 != 0) return std::nullopt;
    const std::int64_t minutes = std::int64_t{tc.hours} * 60 + tc.minutes;
    // Two labels go for each minute begun except every tenth: 00:01:00:02 is 1802 - 2 = 1800, and
    // 00:10:00:00 is 18000 - 18 = 17982.
    n -= 2 * (minutes - minutes / 10);
  }
  return n;
}

Timecode TimecodeOf(std::int64_t count, TcRate r) {
  const std::int64_t day = FramesPerDay(r);
  // The remainder of a negative count is negative in C++, hence the second step: -1 becomes the
  // day's last frame.
  std::int64_t n = ((count % day) + day) % day;
  if (Drop(r)) {
    const std::int64_t tens = n / kDropPer10Min, rest = n % kDropPer10Min;
    // Puts the skipped labels back so that plain division works below. The first minute of a block
    // keeps all 1800 labels, hence rest - 2: count 1799 adds nothing and gives 00:00:59:29, while
    // 1800 adds 2 and gives 00:01:00:02.
    n += 18 * tens + (rest >= 2 ? 2 * ((rest - 2) / kDropPerMin) : 0);
  }
  const int fps = NominalFps(r);
  Timecode tc;
  tc.frames = static_cast<int>(n % fps);
  n /= fps;
  tc.seconds = static_cast<int>(n % 60);
  n /= 60;
  tc.minutes = static_cast<int>(n % 60);
  tc.hours = static_cast<int>(n / 60);
  return tc;
}

std::optional<Timecode> ParseTimecode(const std::string& text, TcRate r) {
  std::string s = text;
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  if (s.size() != 11) return std::nullopt;
  int parts[4];
  for (int k = 0; k < 4; ++k) {
    const char a = s[static_cast<size_t>(3 * k)], b = s[static_cast<size_t>(3 * k + 1)];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    parts[k] = (a - '0') * 10 + (b - '0');
    if (k < 3) {
      const char sep = s[static_cast<size_t>(3 * k + 2)];
      // Only the separator before the frames may be ';' or '.', and it is accepted at every rate.
      if (!(sep == ':' || (k == 2 && (sep == ';' || sep == '.')))) return std::nullopt;
    }
  }
  const Timecode tc{parts[0], parts[1], parts[2], parts[3]};
  // FrameCount does the range check and also refuses dropped labels.
  if (!FrameCount(tc, r)) return std::nullopt;
  return tc;
}

std::string TimecodeText(const Timecode& tc) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%02d", tc.hours, tc.minutes, tc.seconds, tc.frames);
  return buf;
}

std::int64_t ShowFrame(double showMs, std::int64_t offsetCount, TcRate r) {
  // A hair over the frame's start counts as in it, so that a frame's own start time maps back
  // to it despite the rounding of 1000/29.97.
  const double f = std::floor(showMs * RealFps(r) / 1000.0 + 1e-6);
  return offsetCount + static_cast<std::int64_t>(f);
}

double ShowMsOf(std::int64_t count, std::int64_t offsetCount, TcRate r) {
  const std::int64_t day = FramesPerDay(r);
  std::int64_t d = (((count - offsetCount) % day) + day) % day;
  // Takes the shorter way round the day: at 25 fps, count 10 under offset 20 is first 2159990,
  // then -10, or -400 ms.
  if (d > day / 2) d -= day;
  return static_cast<double>(d) * 1000.0 / RealFps(r);
}

TcRate DefaultRate(double P) {
  TcRate best = TcRate::Fps25;
  double bestGap = 1e300;
  for (TcRate r : {TcRate::Fps25, TcRate::Fps24, TcRate::Fps30, TcRate::Fps2997Drop}) {
    const double gap = std::fabs(FrameMs(r) - P);
    // The strict comparison leaves a tie with the rate listed earlier.
    if (gap < bestGap) {
      bestGap = gap;
      best = r;
    }
  }
  return best;
}

}  // namespace quillon
