// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ltc_audio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../common/sound_fixture.h"

using namespace quillon;

namespace {
// Decodes samples in blocks of `block` and checks that every frame from `first` on is there, in
// order; gives how many were.
std::int64_t DecodeInOrder(const std::vector<float>& s, int rate, TcRate r, std::int64_t first, size_t block) {
  LtcDecoder d(RealFps(r), rate);
  std::int64_t next = first;
  double lastStart = -1;
  for (size_t at = 0; at < s.size(); at += block) {
    for (const DecodedLtc& f : d.feed(s.data() + at, std::min(block, s.size() - at))) {
      const auto n = FrameCount(f.tc, r);
      EXPECT_TRUE(n.has_value());
      EXPECT_EQ(n.value_or(-1), next) << TimecodeText(f.tc);
      EXPECT_GT(static_cast<double>(f.startSample), lastStart);
      lastStart = static_cast<double>(f.startSample);
      next = n.value_or(next) + 1;
    }
  }
  return next - first;
}
}  // namespace

TEST(Ltc, SixtySecondsFromOneHourDecodeEveryFrameInOrder) {
  const std::int64_t first = *FrameCount({1, 0, 0, 0}, TcRate::Fps25);
  const std::vector<float> s = LtcSamples(first, 1500, TcRate::Fps25);
  EXPECT_EQ(s.size(), 1500u * 1920u);  // 48000 / 25 samples a frame
  // Through a WAV file as a player would read it.
  const std::string path = test::TempPath("ltc60.wav");
  {
    std::ofstream out(path, std::ios::binary);
    const std::string bytes = WavBytes(s, kLtcSampleRate);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<float> back;
  int rate = 0;
  std::string why;
  ASSERT_TRUE(ReadMonoSamples(path, back, rate, why)) << why;
  std::remove(path.c_str());
  EXPECT_EQ(rate, kLtcSampleRate);
  ASSERT_EQ(back.size(), s.size());
  // The last frame is told only when the next one's sync word would begin.
  const std::int64_t got = DecodeInOrder(back, rate, TcRate::Fps25, first, 1920);
  EXPECT_GE(got, 1499);
  EXPECT_LE(got, 1500);
}

TEST(Ltc, EveryRateDecodesAtItsOwnSpeed) {
  for (int r = 0; r < kTcRates; ++r) {
    const auto rate = static_cast<TcRate>(r);
    // Across a dropped minute at 29.97.
    const std::int64_t first = *FrameCount({0, 0, 59, 10}, rate);
    const std::vector<float> s = LtcSamples(first, 100, rate, 44100);
    SCOPED_TRACE(r);
    EXPECT_GE(DecodeInOrder(s, 44100, rate, first, 777), 99);
  }
}

TEST(Ltc, AFileWrittenInPartsIsTheFileMadeWhole) {
  for (TcRate r : {TcRate::Fps25, TcRate::Fps2997Drop}) {
    const std::int64_t first = *FrameCount({0, 9, 59, 20}, r);
    std::string parts;
    int calls = 0;
    ASSERT_TRUE(WriteLtcWav(first, 700, r, kLtcSampleRate, [&](const std::string& p) {
      parts += p;
      ++calls;
      return true;
    }));
    EXPECT_EQ(parts, WavBytes(LtcSamples(first, 700, r), kLtcSampleRate));
    EXPECT_GE(calls, 3);  // the header, then more than one part of the samples
    // A write that fails ends it with false.
    int left = 1;
    EXPECT_FALSE(WriteLtcWav(first, 700, r, kLtcSampleRate, [&](const std::string&) { return left-- > 0; }));
  }
}

TEST(Ltc, AFileThatIsNoSoundIsRefused) {
  const std::string path = test::TempPath("not_ltc.wav");
  std::ofstream(path) << "plain words";
  std::vector<float> s;
  int rate = 0;
  std::string why;
  EXPECT_FALSE(ReadMonoSamples(path, s, rate, why));
  EXPECT_FALSE(why.empty());
  std::remove(path.c_str());
  EXPECT_FALSE(ReadMonoSamples(test::TempPath("missing.wav"), s, rate, why));
}
