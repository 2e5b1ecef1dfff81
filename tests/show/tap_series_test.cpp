// SPDX-License-Identifier: GPL-3.0-or-later
// Tap tempo in series: a pause of more than two seconds starts a new series with its own tempo.
#include <gtest/gtest.h>

#include <vector>

#include "show/audio_sync.h"

using namespace quillon;

TEST(TapSeries, APauseStartsANewSeriesWithItsOwnTempo) {
  struct Case {
    const char* what;
    std::vector<double> taps;
    std::vector<float> after;  // TempTap after each tap
    std::vector<int> count;    // TapCount after each tap
  } cases[] = {
      {"second series after 3 s, slower tempo",
       {0, 500, 1000, 1500, 4500, 5250, 6000},
       {0, 500, 500, 500, 500, 750, 750},
       {1, 2, 3, 4, 1, 2, 3}},
      {"a gap of exactly 2 s still belongs to the series",
       {0, 2000, 4000},
       {0, 2000, 2000},
       {1, 2, 3}},
      {"a gap just over 2 s starts afresh",
       {0, 400, 2401, 2701},
       {0, 400, 400, 300},
       {1, 2, 1, 2}},
      {"three series",
       {0, 600, 5000, 5400, 9000, 9250, 9500},
       {0, 600, 600, 400, 400, 250, 250},
       {1, 2, 1, 2, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    AudioState a;
    for (size_t k = 0; k < c.taps.size(); ++k) {
      Metronom(a, c.taps[k]);
      EXPECT_FLOAT_EQ(a.TempTap, c.after[k]) << c.what << ", tap " << k;
      EXPECT_EQ(a.TapCount, c.count[k]) << c.what << ", tap " << k;
    }
  }
}

// The first tap of a new series measures nothing: it is the series' start, not an interval.
TEST(TapSeries, TheFirstTapOfANewSeriesGivesNoTempo) {
  AudioState a;
  EXPECT_FALSE(Metronom(a, 100).has_value());
  EXPECT_TRUE(Metronom(a, 600).has_value());
  EXPECT_FALSE(Metronom(a, 9000).has_value());
  EXPECT_EQ(a.TapStart, 9000);
  const std::optional<Single> r = Metronom(a, 9480);
  ASSERT_TRUE(r.has_value());
  EXPECT_FLOAT_EQ(*r, 480);
}
