// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ltc_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "link/ltc_audio.h"

using namespace quillon;

namespace {

std::vector<float> Track(double firstMs, std::int64_t samples, std::int64_t offset, TcRate r, size_t* parts = nullptr) {
  std::vector<float> all;
  size_t n = 0;
  EXPECT_TRUE(WriteShowLtc(firstMs, samples, offset, r, kLtcSampleRate, [&](const std::vector<float>& part) {
    all.insert(all.end(), part.begin(), part.end());
    ++n;
    return true;
  }));
  if (parts) *parts = n;
  return all;
}

}  // namespace

TEST(ShowLtc, EveryLabelBeginsOnTheSampleOfTheShowTimeItStandsFor) {
  const std::int64_t hour25 = 25 * 3600, hour30 = 30 * 3600;
  const std::int64_t minuteDf = *FrameCount({10, 0, 58, 0}, TcRate::Fps2997Drop);
  struct Case {
    double firstMs;
    std::int64_t offset;
    TcRate rate;
    double seconds;
  } cases[] = {
      {0, hour25, TcRate::Fps25, 4},          // the start of the show
      {2000, hour25, TcRate::Fps25, 2},       // later, on a frame's start
      {2020, hour25, TcRate::Fps25, 2},       // half-way into a frame: its rest is left out
      {0, hour30, TcRate::Fps30, 2},
      {1000, 24 * 600, TcRate::Fps24, 2},
      {0, minuteDf, TcRate::Fps2997Drop, 4},  // across a minute whose first two labels are dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstMs << " ms at rate " << static_cast<int>(c.rate));
    const auto samples = static_cast<std::int64_t>(c.seconds * kLtcSampleRate);
    const std::vector<float> s = Track(c.firstMs, samples, c.offset, c.rate);
    ASSERT_EQ(static_cast<std::int64_t>(s.size()), samples);
    LtcDecoder d(RealFps(c.rate), kLtcSampleRate);
    std::vector<DecodedLtc> got = d.feed(s.data(), s.size());
    // The last frame's last bit ends on the edge that a player's next sound makes.
    const std::vector<float> after(kLtcSampleRate / 100, s.empty() ? 0.5f : -s.back());
    for (const DecodedLtc& f : d.feed(after.data(), after.size())) got.push_back(f);
    // The first whole frame, and every one after it to the end.
    std::int64_t count = ShowFrame(c.firstMs, c.offset, c.rate);
    if (ShowMsOf(count, c.offset, c.rate) < c.firstMs - 1e-6) ++count;
    const double frames = (c.firstMs + c.seconds * 1000 - ShowMsOf(count, c.offset, c.rate)) * RealFps(c.rate) / 1000;
    ASSERT_EQ(static_cast<double>(got.size()), std::floor(frames + 1e-6));
    for (const DecodedLtc& f : got) {
      EXPECT_EQ(FrameCount(f.tc, c.rate).value_or(-1), count) << TimecodeText(f.tc);
      const double at = (ShowMsOf(count, c.offset, c.rate) - c.firstMs) * kLtcSampleRate / 1000;
      // The decoder places a frame's start within a few samples (a bit lasts 20 to 25).
      EXPECT_NEAR(static_cast<double>(f.startSample), at, 5.0) << TimecodeText(f.tc);
      ++count;
    }
  }
}

TEST(ShowLtc, ALongTrackComesInPartsAndAsAMonoWavFile) {
  size_t parts = 0;
  const std::int64_t samples = 10 * kLtcSampleRate;
  EXPECT_EQ(static_cast<std::int64_t>(Track(0, samples, 0, TcRate::Fps25, &parts).size()), samples);
  EXPECT_GT(parts, 4u);

  std::string wav;
  ASSERT_TRUE(WriteShowLtcWav(0, 4800, 0, TcRate::Fps25, kLtcSampleRate, [&](const std::string& part) {
    wav += part;
    return true;
  }));
  ASSERT_EQ(wav.size(), 44u + 4800u * 2u);
  EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
  std::uint16_t channels = 0;
  std::memcpy(&channels, wav.data() + 22, 2);
  EXPECT_EQ(channels, 1);
  // A writer that fails stops the file.
  int calls = 0;
  EXPECT_FALSE(WriteShowLtcWav(0, samples, 0, TcRate::Fps25, kLtcSampleRate, [&](const std::string&) {
    return ++calls < 2;
  }));
  EXPECT_EQ(calls, 2);
}
