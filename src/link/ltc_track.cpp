// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ltc_track.h"

#include <algorithm>
#include <cmath>

#include "link/ltc_audio.h"

namespace quillon {

bool WriteShowLtc(double firstMs, std::int64_t samples, std::int64_t offset, TcRate r, int sampleRate,
                  const std::function<bool(const std::vector<float>&)>& write) {
  if (samples <= 0) return true;
  // The frame firstMs falls in starts a little before it: its first samples are left out, so
  // that the frames after it begin exactly where their show time lies.
  std::int64_t count = ShowFrame(firstMs, offset, r);
  const double frameStartMs = ShowMsOf(count, offset, r);
  std::int64_t skip = std::llround((firstMs - frameStartMs) * sampleRate / 1000.0);
  skip = std::max<std::int64_t>(skip, 0);
  LtcEncoder enc(r, sampleRate);
  std::vector<float> frame, part;
  constexpr std::size_t kPart = std::size_t{1} << 16;
  std::int64_t left = samples;
  while (left > 0) {
    frame.clear();
    enc.frame(TimecodeOf(count++, r), frame);
    std::size_t from = 0;
    if (skip > 0) {
      from = static_cast<std::size_t>(std::min<std::int64_t>(skip, static_cast<std::int64_t>(frame.size())));
      skip -= static_cast<std::int64_t>(from);
    }
    const std::size_t take =
        static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(frame.size() - from)));
    part.insert(part.end(), frame.begin() + static_cast<std::ptrdiff_t>(from),
                frame.begin() + static_cast<std::ptrdiff_t>(from + take));
    left -= static_cast<std::int64_t>(take);
    if (part.size() >= kPart || left == 0) {
      if (!write(part)) return false;
      part.clear();
    }
  }
  return true;
}

bool WriteShowLtcWav(double firstMs, std::int64_t samples, std::int64_t offset, TcRate r, int sampleRate,
                     const std::function<bool(const std::string&)>& write) {
  if (samples < 0 || samples > 0x7FFFFFF0 / 2) return false;  // beyond what a WAV file's sizes can say
  if (!write(WavHeader(static_cast<std::uint32_t>(samples), sampleRate))) return false;
  std::string bytes;
  return WriteShowLtc(firstMs, samples, offset, r, sampleRate, [&](const std::vector<float>& part) {
    bytes.clear();
    AppendPcm16(part, bytes);
    return write(bytes);
  });
}

}  // namespace quillon
