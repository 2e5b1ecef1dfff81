// SPDX-License-Identifier: GPL-3.0-or-later
// Beat detection on drum tracks made here: the marks lie on the beats (not on the off-beat
// hi-hats), within 25 ms, and the tempo is within half a BPM.
#include "show/beat_detect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "../common/beat_tracks.h"

using namespace quillon;

namespace {

struct Score {
  double withinShare = 0;   // marks within 25 ms of a true beat
  double offBeatShare = 0;  // marks nearer the half-way point between two beats than a beat
  double meanErrorMs = 0, maxErrorMs = 0;  // distance to the nearest true beat
};

Score ScoreMarks(const std::vector<double>& marks, const std::vector<double>& beats) {
  Score s;
  if (marks.empty()) return s;
  int within = 0, off = 0;
  for (double m : marks) {
    double best = 1e18, bestHalf = 1e18;
    for (size_t k = 0; k < beats.size(); ++k) {
      best = std::min(best, std::abs(m - beats[k]));
      if (k + 1 < beats.size()) bestHalf = std::min(bestHalf, std::abs(m - (beats[k] + beats[k + 1]) / 2));
    }
    if (best <= 25) ++within;
    if (bestHalf < best) ++off;
    s.meanErrorMs += best / marks.size();
    s.maxErrorMs = std::max(s.maxErrorMs, best);
  }
  s.withinShare = static_cast<double>(within) / marks.size();
  s.offBeatShare = static_cast<double>(off) / marks.size();
  return s;
}

// The tempo of the marks that fall within [fromMs, toMs).
double BpmBetween(const std::vector<double>& marks, double fromMs, double toMs) {
  std::vector<double> part;
  for (double m : marks)
    if (m >= fromMs && m < toMs) part.push_back(m);
  const double ms = MarksTempoMs(part);
  return ms > 0 ? 60000 / ms : 0;
}

}  // namespace

TEST(BeatDetect, MarksLieOnTheBeatsOfMadeTracks) {
  struct Case {
    const char* what;
    std::vector<test::DrumSection> sections;
    // Tempo checks: the marks between two times (ms from the first true beat) and their BPM.
    struct Span {
      double from, to, bpm;
    };
    std::vector<Span> spans;
    int rate = 22050;
    double hatGain = 0.6;
  } cases[] = {
      {"128 BPM, off-beat hi-hats", {{128, 48}}, {{0, 1e9, 128}}},
      {"90 BPM with swing", {{90, 36, 2.0 / 3}}, {{0, 1e9, 90}}},
      {"120 then 140 BPM", {{120, 32}, {140, 36}}, {{0, 16000 - 1000, 120}, {16000 + 2000, 1e9, 140}}},
      {"128 BPM, loud hats, 44.1 kHz", {{128, 40}}, {{0, 1e9, 128}}, 44100, 2.0},
  };
  for (const Case& c : cases) {
    const test::DrumTrack t = test::MakeDrumTrack(c.sections, c.rate, c.hatGain);
    BeatDetectReport r;
    const BeatGrid g = DetectBeats(t.samples, t.rate, nullptr, &r);
    ASSERT_GE(g.marks.size(), t.beats.size() / 2) << c.what;
    const Score s = ScoreMarks(g.marks, t.beats);
    const Score alone = ScoreMarks(r.trackerMarks, t.beats);
    std::printf("[ figures  ] %-30s marks %3zu of %3zu beats, %5.1f %% within 25 ms (mean %.1f, max %.1f ms), "
                "%4.1f %% off-beat, confidence %.2f\n",
                c.what, g.marks.size(), t.beats.size(), 100 * s.withinShare, s.meanErrorMs, s.maxErrorMs,
                100 * s.offBeatShare, g.confidence);
    std::printf("[ figures  ] %-30s aubio's tracker alone: %3zu beats, %5.1f %% within 25 ms, %4.1f %% off-beat, "
                "%.2f BPM; SoundTouch %.2f BPM\n",
                c.what, r.trackerMarks.size(), 100 * alone.withinShare, 100 * alone.offBeatShare, r.trackerBpm,
                r.soundTouchBpm);
    EXPECT_GE(s.withinShare, 0.95) << c.what;
    EXPECT_LE(s.offBeatShare, 0.05) << c.what;
    for (const auto& sp : c.spans) {
      const double bpm = BpmBetween(g.marks, t.beats.front() + sp.from, t.beats.front() + sp.to);
      std::printf("[ figures  ] %-30s tempo %.3f BPM (true %.0f)\n", c.what, bpm, sp.bpm);
      EXPECT_NEAR(bpm, sp.bpm, 0.5) << c.what;
    }
  }
}

// The detector's library comes into the process with the first detection, not with the program:
// it brings the codecs of libavcodec along, which a design without a track never needs.
TEST(BeatDetect, ItsLibraryIsOpenedByTheFirstDetectionAlone) {
  auto mapped = [] {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
      if (line.find("libaubio") != std::string::npos || line.find("libavcodec") != std::string::npos) return true;
    return false;
  };
  // Each test runs in a process of its own: no detection has run in this one yet.
  EXPECT_FALSE(mapped());
  const test::DrumTrack t = test::MakeDrumTrack({{120, 16}});
  BeatDetectReport report;
  EXPECT_FALSE(DetectBeats(t.samples, t.rate, nullptr, &report).empty());
  EXPECT_EQ(report.error, "");
  EXPECT_TRUE(mapped());
}

// Detection gives nothing rather than a guess for what has no beat, and stops when cancelled.
TEST(BeatDetect, SilenceShortInputAndCancelGiveNoMarks) {
  const test::DrumTrack t = test::MakeDrumTrack({{120, 16}});
  std::atomic<bool> stop{true};
  EXPECT_TRUE(DetectBeats(t.samples, t.rate, &stop).empty());
  EXPECT_TRUE(DetectBeats(std::vector<float>(22050 * 5, 0.f), 22050).empty());
  EXPECT_TRUE(DetectBeats(std::vector<float>(100, 0.1f), 22050).empty());
  EXPECT_TRUE(DetectBeats(t.samples, 0).empty());
  EXPECT_TRUE(DetectBeatsInFile("/nonexistent/quillon-beats.wav").empty());
}

TEST(BeatDetect, TheTempoOfMarksSurvivesAMissingBeat) {
  struct Case {
    std::vector<double> marks;
    double ms;
  } cases[] = {
      {{}, 0},
      {{100}, 0},
      {{0, 500, 1000, 1500}, 500},
      {{0, 500, 1500, 2000, 2500}, 500},   // the beat at 1000 missed
      {{10, 478.75, 947.5, 1416.25}, 468.75},
  };
  for (const Case& c : cases) EXPECT_NEAR(MarksTempoMs(c.marks), c.ms, 1e-9) << c.marks.size();
}
