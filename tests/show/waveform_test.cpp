// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <fstream>

#include "../common/sound_fixture.h"
#include "platform/sound_file.h"
#include "show/waveform.h"

using namespace quillon;

namespace {
constexpr std::uint32_t kGrey = 0x808080, kInk = 0x112233;

int Painted(const Surface& s, int x) {
  int n = 0;
  for (int y = 0; y < s.height; ++y) n += s.row(y)[x] == kInk;
  return n;
}
int TopPainted(const Surface& s, int x) {
  for (int y = 0; y < s.height; ++y)
    if (s.row(y)[x] == kInk) return y;
  return -1;
}
}  // namespace

// The formats a show designer brings, written here and read back: length at once, samples too.
TEST(SoundFile, ReadsTheLengthOfEachFormat) {
  struct Case {
    const char* name;
    int format;
    int rate, channels, ms;
  } cases[] = {
      {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 1500},
      {"tone_stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 250},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, 1000},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 1000},
      {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 1000},
  };
  for (const Case& c : cases) {
    const std::string path = test::WriteTone(test::TempPath(c.name), c.ms, c.rate, c.channels, 0.5, c.format);
    ASSERT_FALSE(path.empty()) << c.name;
    const SoundFileInfo info = ReadSoundInfo(path);
    EXPECT_TRUE(info.ok) << c.name << ": " << info.reason;
    EXPECT_NEAR(info.lengthMs, c.ms, 1) << c.name;
    EXPECT_EQ(info.sampleRate, c.rate) << c.name;
    EXPECT_EQ(info.channels, c.channels) << c.name;
    std::remove(path.c_str());
  }
}

TEST(SoundFile, FilesThatAreNotSoundSayWhy) {
  const std::string text = test::TempPath("text.wav"), empty = test::TempPath("empty.wav"),
                    cut = test::TempPath("cut.wav");
  std::ofstream(text) << "this is a letter, not a song";
  std::ofstream(empty).close();
  // A header that promises a second of sound over no data at all.
  const std::string whole = test::WriteTone(test::TempPath("whole.wav"), 1000);
  {
    std::ifstream in(whole, std::ios::binary);
    std::string head(44, '\0');
    in.read(head.data(), 44);
    std::ofstream(cut, std::ios::binary).write(head.data(), 44);
  }
  for (const std::string& p : {text, empty, cut, test::TempPath("missing.wav")}) {
    const SoundFileInfo info = ReadSoundInfo(p);
    EXPECT_FALSE(info.ok) << p;
    EXPECT_FALSE(info.reason.empty()) << p;
    std::remove(p.c_str());
  }
  std::remove(whole.c_str());
}

TEST(SoundFile, PeaksFollowTheSamples) {
  const std::string path = test::WriteTone(test::TempPath("peaks.wav"), 1000, 8000, 2, 0.5);
  const WavePeaks p = ReadWavePeaks(path, 50);
  ASSERT_EQ(p.lo.size(), 50u);
  EXPECT_EQ(p.frames, 8000);
  for (size_t k = 0; k < p.lo.size(); ++k) {
    EXPECT_NEAR(p.hi[k], 0.5, 0.01) << k;
    EXPECT_NEAR(p.lo[k], -0.5, 0.01) << k;
  }
  std::atomic<bool> stop{true};
  const WavePeaks none = ReadWavePeaks(path, 50, &stop);
  EXPECT_EQ(none.hi[0], 0.0f) << "a cancelled reading stops before the first chunk";
  EXPECT_TRUE(ReadWavePeaks(test::TempPath("missing.wav"), 50).lo.empty());
  std::remove(path.c_str());
}

TEST(Waveform, OneMinMaxColumnPerPixel) {
  WavePeaks p;
  // 8 slices over 4 pixels: two slices a pixel, each pixel taking the wider of its pair.
  p.lo = {-1, 0, 0, 0, -0.5f, 0, 0, 0};
  p.hi = {1, 0, 0, 0, 0, 0.5f, 0, 0};
  Surface s;
  s.resize(10, 21);
  std::fill(s.pixels.begin(), s.pixels.end(), kGrey);
  DrawWaveform(s, p, 3, 4, 0, 21, kInk);
  struct Case {
    int x, painted, top;
  } cases[] = {
      {2, 0, -1},   // left of the track
      {3, 21, 0},   // full scale: every row
      {4, 1, 10},   // silence: the middle row only
      {5, 11, 5},   // -0.5 .. 0.5
      {6, 1, 10},
      {7, 0, -1},   // right of the track
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Painted(s, c.x), c.painted) << "x " << c.x;
    EXPECT_EQ(TopPainted(s, c.x), c.top) << "x " << c.x;
  }
}

TEST(Waveform, StaysInsideItsRowsAndThePicture) {
  WavePeaks p;
  p.lo.assign(100, -1);
  p.hi.assign(100, 1);
  Surface s;
  s.resize(20, 30);
  std::fill(s.pixels.begin(), s.pixels.end(), kGrey);
  DrawWaveform(s, p, -5, 40, 10, 20, kInk);  // wider than the picture on both sides
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      EXPECT_EQ(s.row(y)[x] == kInk, y >= 10 && y < 20) << x << "," << y;
  DrawWaveform(s, WavePeaks{}, 0, 20, 0, 30, 0);  // no peaks: nothing drawn
  EXPECT_EQ(s.row(0)[0], kGrey);
}

// On the timeline: the track rows only, as wide as the track on the timeline's scale.
TEST(Waveform, OnTheTimelineTheTrackRowsAsWideAsTheTrack) {
  WavePeaks p;
  p.lo.assign(kWaveSlices, -1);
  p.hi.assign(kWaveSlices, 1);
  struct Case {
    double ms;
    long M;
    int columns;
  } cases[] = {{4000, 99, 101}, {4000, 199, 50}, {0, 99, 0}, {4000, 0, 0}};
  for (const Case& c : cases) {
    Surface s;
    s.resize(100, 80);
    DrawTrackWaveform(s, p, c.ms, 40, c.M);
    int columns = 0, upper = 0;
    for (int x = 0; x < s.width; ++x) columns += s.row(60)[x] == kWaveColor;
    for (int y = 0; y <= 40; ++y)
      for (int x = 0; x < s.width; ++x) upper += s.row(y)[x] != 0;
    EXPECT_EQ(columns, std::min(c.columns, 100)) << c.ms << " ms over " << c.M;
    EXPECT_EQ(upper, 0) << "the program rows stay clear";
  }
}

TEST(Waveform, AShortTrackIsReadyAtOnceAndALongOneLater) {
  // A short track has its waveform the moment it opens, on any machine under any load, so the
  // timeline drawn right after shows it; a long one (more than a minute) is read by the worker.
  const std::string shortTrack = test::WriteTone(test::TempPath("loader_short.wav"), 12000);
  WaveformLoader w;
  w.start(shortTrack, 64, 0);
  ASSERT_TRUE(w.poll());
  EXPECT_EQ(w.peaks().lo.size(), 64u);
  const std::string longTrack = test::WriteTone(test::TempPath("loader_long.wav"), 61000, 100);
  w.start(longTrack, 64, 0);
  bool ready = false;
  for (int k = 0; k < 1000 && !(ready = w.poll()); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(ready) << "the worker's peaks arrive on a later poll";
  EXPECT_EQ(w.peaks().lo.size(), 64u);
  std::remove(shortTrack.c_str());
  std::remove(longTrack.c_str());
}

TEST(Waveform, TheLoaderReadsOffTheTicksThread) {
  const std::string path = test::WriteTone(test::TempPath("loader.wav"), 500);
  WaveformLoader w;
  w.start(path, 64, 2000);
  bool fresh = false;
  ASSERT_TRUE(w.poll(&fresh));
  EXPECT_TRUE(fresh);
  EXPECT_EQ(w.peaks().lo.size(), 64u);
  EXPECT_TRUE(w.poll(&fresh));
  EXPECT_FALSE(fresh) << "fresh once only";
  w.cancel();
  EXPECT_FALSE(w.poll());
  EXPECT_TRUE(w.peaks().lo.empty());
  std::remove(path.c_str());
}
