// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/timecode.h"

#include <gtest/gtest.h>

using namespace quillon;

// Each row is checked in both directions, label to count and count to label, so an error in one
// conversion can't be hidden by a matching error in the other. In drop-frame, 00:11:00;02 is 11 x
// 1800 + 2 = 19802 nominal frames less 10 x 2 dropped labels, since minute 10 drops none: 19782.
TEST(Timecode, LabelsAndFrameCountsAtEveryRate) {
  struct Case {
    TcRate rate;
    Timecode tc;
    std::int64_t count;
  } cases[] = {
      {TcRate::Fps25, {1, 0, 0, 0}, 90000},
      {TcRate::Fps25, {0, 0, 1, 24}, 49},
      {TcRate::Fps24, {1, 0, 0, 0}, 86400},
      {TcRate::Fps24, {23, 59, 59, 23}, 24 * 86400 - 1},
      {TcRate::Fps30, {0, 1, 0, 0}, 1800},
      {TcRate::Fps30, {0, 1, 0, 1}, 1801},
      // Drop-frame: minute 1 starts at label 00:01:00;02, ten minutes drop 9 x 2 labels.
      {TcRate::Fps2997Drop, {0, 0, 59, 29}, 1799},
      {TcRate::Fps2997Drop, {0, 1, 0, 2}, 1800},
      {TcRate::Fps2997Drop, {0, 10, 0, 0}, 17982},
      {TcRate::Fps2997Drop, {0, 10, 0, 1}, 17983},
      {TcRate::Fps2997Drop, {0, 11, 0, 2}, 17982 + 1800},
      {TcRate::Fps2997Drop, {1, 0, 0, 0}, 107892},
      {TcRate::Fps2997Drop, {23, 59, 59, 29}, 2589407},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TimecodeText(c.tc));
    // Stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(FrameCount(c.tc, c.rate).has_value());
    EXPECT_EQ(*FrameCount(c.tc, c.rate), c.count);
    EXPECT_EQ(TimecodeOf(c.count, c.rate), c.tc);
  }
  // A day wraps to midnight, both ways.
  EXPECT_EQ(TimecodeOf(FramesPerDay(TcRate::Fps25), TcRate::Fps25), (Timecode{0, 0, 0, 0}));
  // Count -1 is the day's last frame, 2589407 in drop-frame.
  EXPECT_EQ(TimecodeOf(-1, TcRate::Fps2997Drop), (Timecode{23, 59, 59, 29}));
}

TEST(Timecode, EveryCountOfAnHourRoundTripsAndLabelsStepByOne) {
  // Relies on the TcRate values running from 0 without gaps.
  for (int r = 0; r < kTcRates; ++r) {
    const auto rate = static_cast<TcRate>(r);
    // Starting from the day's last label makes the first step of the loop check the wrap at
    // midnight.
    Timecode prev = TimecodeOf(-1, rate);
    // 108000 frames are an hour at 30 fps and 75 minutes at 24, so each rate covers at least one
    // full hour.
    for (std::int64_t n = 0; n < 3600 * 30; ++n) {
      const Timecode tc = TimecodeOf(n, rate);
      ASSERT_EQ(FrameCount(tc, rate), n) << r << " " << n;
      // The next label is the previous one plus one frame, wrapping each unit.
      const bool step = (tc.frames == prev.frames + 1 && tc.seconds == prev.seconds) ||
                        (tc.frames <= 2 && prev.frames == NominalFps(rate) - 1);
      // A new second may open at frame 2 as well as 0, because drop-frame goes from 00:00:59;29
      // straight to 00:01:00;02.
      ASSERT_TRUE(step) << TimecodeText(prev) << " -> " << TimecodeText(tc);
      prev = tc;
    }
  }
}

// A label must exist at its rate: drop-frame has no 00:01:00;00 but does have 00:10:00;00. Outer
// blanks are accepted, a one-digit hour is not.
TEST(Timecode, ParsingTakesOnlyLabelsOfTheRate) {
  struct Case {
    const char* text;
    TcRate rate;
    bool ok;
  } cases[] = {
      {"01:00:00:00", TcRate::Fps25, true},   {" 10:20:30:24 ", TcRate::Fps25, true},
      {"10:20:30:25", TcRate::Fps25, false},  {"10:20:30:29", TcRate::Fps30, true},
      {"24:00:00:00", TcRate::Fps25, false},  {"00:60:00:00", TcRate::Fps25, false},
      {"00:00:60:00", TcRate::Fps25, false},  {"00:01:00;00", TcRate::Fps2997Drop, false},
      {"00:01:00;02", TcRate::Fps2997Drop, true}, {"00:10:00;00", TcRate::Fps2997Drop, true},
      {"00:01:00:00", TcRate::Fps30, true},   {"1:00:00:00", TcRate::Fps25, false},
      {"01-00-00-00", TcRate::Fps25, false},  {"", TcRate::Fps25, false},
      {"01:00:00:0x", TcRate::Fps25, false},  {"01:00:00.12", TcRate::Fps25, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTimecode(c.text, c.rate).has_value(), c.ok) << c.text;
  EXPECT_EQ(ParseTimecode("10:20:30:24", TcRate::Fps25), (Timecode{10, 20, 30, 24}));
  EXPECT_EQ(TimecodeText({1, 2, 3, 4}), "01:02:03:04");
}

// A time belongs to the frame it falls in, rounded down: 39.9 ms is still frame 0 at 25 fps. A
// drop-frame frame lasts 1001/30 ms, so 1000 ms gives 29 and 1001 ms gives 30.
TEST(Timecode, ShowTimeMapsToLabelsUnderTheOffset) {
  const std::int64_t hour25 = 90000;
  struct Case {
    double ms;
    TcRate rate;
    std::int64_t offset;
    std::int64_t count;
  } cases[] = {
      {0, TcRate::Fps25, hour25, hour25},
      {39.9, TcRate::Fps25, hour25, hour25},
      {40, TcRate::Fps25, hour25, hour25 + 1},
      {60000, TcRate::Fps25, hour25, hour25 + 1500},
      {1000, TcRate::Fps24, 0, 24},
      {1001, TcRate::Fps2997Drop, 0, 30},
      {1000, TcRate::Fps2997Drop, 0, 29},
      {60060, TcRate::Fps2997Drop, 0, 1800},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowFrame(c.ms, c.offset, c.rate), c.count) << c.ms;
    // The frame's own start maps back to it.
    const double start = ShowMsOf(c.count, c.offset, c.rate);
    EXPECT_LE(start, c.ms + 1e-9);
    // A start that rounding left slightly early would fall into the previous frame here.
    EXPECT_EQ(ShowFrame(start, c.offset, c.rate), c.count);
  }
  // Before the offset the show time is negative, not a day later.
  EXPECT_DOUBLE_EQ(ShowMsOf(hour25 - 25, hour25, TcRate::Fps25), -1000);
}

// The rate nearest to 1000 / P is expected: 41 ms is 24.4 fps, so 24. Periods outside the range
// take the end rate, as 20 ms (50 fps) gives 30.
TEST(Timecode, TheDefaultRateFollowsTheFramePeriod) {
  struct Case {
    double P;
    TcRate rate;
  } cases[] = {{40, TcRate::Fps25},  {41, TcRate::Fps24}, {42, TcRate::Fps24}, {33, TcRate::Fps30},
               {20, TcRate::Fps30},  {100, TcRate::Fps24}, {38, TcRate::Fps25}};
  for (const Case& c : cases) EXPECT_EQ(DefaultRate(c.P), c.rate) << c.P;
}
