// SPDX-License-Identifier: GPL-3.0-or-later
// The track length under "Длина аудио" in seconds, from the device's whole milliseconds: a track
// whose samples do not end on a millisecond shows three decimals at most.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../common/sound_fixture.h"
#include "../support/started_program.h"

using namespace quillon;

TEST(TrackLengthLabel, ShowsWholeMilliseconds) {
  const struct {
    int ms, rate;
    const char* shown;
  } cases[] = {
      {3333, 44100, "3.333"},  // 146985 samples: 3332.993... ms
      {1001, 22050, "1.001"},  // 22072 samples: 1000.997... ms
      {6000, 8000, "6"},
      {250, 11025, "0.25"},
  };
  for (const auto& c : cases) {
    test::StartedProgram p;
    const std::string path = test::WriteTone(test::TempPath("length" + std::to_string(c.ms) + ".wav"), c.ms, c.rate);
    p.hs.files.answers.push_back(path);
    p.f.frmParam.sound.optSinhronization(1).setValue(true);
    EXPECT_EQ(p.f.frmParam.sound.Label76.Caption(), c.shown) << c.ms << " ms at " << c.rate;
    std::remove(path.c_str());
  }
}
