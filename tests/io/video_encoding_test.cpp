// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "io/video_encoding.h"

using namespace quillon;

namespace {

// With next given, the two must be neighbours, so a flag is checked together with its value; x as
// the last argument then cannot match. An empty next asks only whether x occurs. The scan goes on
// past a mismatch, so a flag given twice, such as -pix_fmt for input and output, is found with
// either value.
bool Has(const std::vector<std::string>& a, const std::string& x, const std::string& next = {}) {
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k] == x && (next.empty() || (k + 1 < a.size() && a[k + 1] == next))) return true;
  return false;
}

TEST(VideoEncoding, FrameRatesAreTheReducedThousandOverThePeriod) {
  // 1000/30 reduces by 10 to 100/3, 1000/7 stays as it is, and a denominator of 1 is dropped, so
  // 40 ms gives 25. Zero and negative periods count as 1 ms, which keeps the division defined.
  const std::pair<int, const char*> cases[] = {{40, "25"}, {30, "100/3"}, {20, "50"}, {7, "1000/7"},
                                               {1000, "1"}, {15, "200/3"}, {0, "1000"}, {-5, "1000"}};
  for (const auto& [p, want] : cases) EXPECT_EQ(FrameRateText(p), want) << p;
}

TEST(VideoEncoding, SidesRoundUpToEven) {
  // Zero and negative sides come out as 2, the smallest positive even side.
  const std::pair<int, int> cases[] = {{641, 642}, {480, 480}, {1, 2}, {0, 2}, {-3, 2}, {3839, 3840}};
  for (const auto& [n, want] : cases) EXPECT_EQ(EvenUp(n), want) << n;
}

TEST(VideoEncoding, TheQualitiesAreOrderedByCrf) {
  // In x264 a higher CRF means stronger compression, so quality 0 is the coarsest and 2 the
  // finest.
  EXPECT_GT(X264For(0).crf, X264For(1).crf);
  EXPECT_GT(X264For(1).crf, X264For(2).crf);
  // An index outside 0 to 2 falls back to the middle quality.
  EXPECT_EQ(X264For(7).crf, X264For(1).crf);
}

TEST(VideoEncoding, TheEncoderReadsRawRgbAndWritesEvenYuvH264WithFaststart) {
  EncoderJob job;
  job.output = "/x/out.mp4.part";
  job.width = 641;
  job.height = 481;
  job.periodMs = 30;
  job.frames = 100;
  std::vector<std::string> a = EncoderArguments(job);
  // Raw video carries no header, so pixel format, size and rate must all be told to the encoder.
  EXPECT_TRUE(Has(a, "-f", "rawvideo"));
  EXPECT_TRUE(Has(a, "-pix_fmt", "rgb24"));
  EXPECT_TRUE(Has(a, "-video_size", "641x481"));
  EXPECT_TRUE(Has(a, "-framerate", "100/3"));
  EXPECT_TRUE(Has(a, "-i", "pipe:0"));
  EXPECT_TRUE(Has(a, "-c:v", "libx264"));
  EXPECT_TRUE(Has(a, "-pix_fmt", "yuv420p"));
  EXPECT_TRUE(Has(a, "-movflags", "+faststart"));
  // yuv420p halves the colour planes both ways, so both sides must be even: 641x481 becomes
  // 642x482, with the picture at the top left and the black strip at the right and bottom.
  EXPECT_TRUE(Has(a, "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2:0:0:black"));
  EXPECT_EQ(a.back(), job.output);
  EXPECT_FALSE(Has(a, "-c:a"));
  EXPECT_FALSE(Has(a, "-ss"));

  job.audioPath = "/t/track.wav";
  job.audioStartMs = 4000;
  a = EncoderArguments(job);
  EXPECT_TRUE(Has(a, "-ss", "4.000"));
  // The seek belongs to the track's input, before it.
  const auto ss = std::find(a.begin(), a.end(), "-ss"), track = std::find(a.begin(), a.end(), "/t/track.wav");
  // The distance of 3 stands for -ss, 4.000, -i and then the track.
  EXPECT_EQ(ss + 3, track);
  EXPECT_TRUE(Has(a, "-c:a", "aac"));
  EXPECT_TRUE(Has(a, "-ac", "2"));
  EXPECT_TRUE(Has(a, "-ar", "48000"));
  // 100 frames of 30 ms: the sound is padded or cut to 3 s.
  EXPECT_TRUE(Has(a, "-af", "apad=whole_dur=3.000,atrim=end=3.000"));

  // Only an odd side is padded.
  const struct {
    int w, h;
    bool pad;
  } sides[] = {{640, 480, false}, {641, 480, true}, {640, 481, true}, {16, 16, false}};
  for (const auto& c : sides) {
    job.width = c.w;
    job.height = c.h;
    EXPECT_EQ(Has(EncoderArguments(job), "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2:0:0:black"), c.pad) << c.w << "x" << c.h;
    // Looking for the bare flag as well shows that an even picture gets no video filter at all,
    // not merely a different one.
    EXPECT_EQ(Has(EncoderArguments(job), "-vf"), c.pad) << c.w << "x" << c.h;
  }
}

TEST(VideoEncoding, WithLtcTheSoundIsTheMusicMixedToMonoBesideTheTimecode) {
  struct Case {
    const char* track;  // empty: no sound track
    double startMs;
    bool video;
  } cases[] = {{"/t/track.wav", 2000, true}, {"", 0, true}, {"/t/track.wav", 0, false}, {"", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.track) + (c.video ? " video" : " wav"));
    EncoderJob job;
    job.output = "/x/out.part";
    job.width = 96;
    job.height = 64;
    // The period is left at its default here; 75 frames of 40 ms give the 3.000 in the filters
    // below.
    job.frames = 75;  // 3 s at 40 ms
    job.audioPath = c.track;
    job.audioStartMs = c.startMs;
    job.ltcPath = "/x/out.part.ltc.wav";
    const std::vector<std::string> a = c.video ? EncoderArguments(job) : LtcWavArguments(job);
    const bool track = *c.track != 0;
    // The inputs in order: the frames (a video only), the track, the LTC.
    std::vector<std::string> inputs;
    for (size_t k = 0; k + 1 < a.size(); ++k)
      if (a[k] == "-i") inputs.push_back(a[k + 1]);
    std::vector<std::string> want;
    if (c.video) want.push_back("pipe:0");
    if (track) want.push_back(c.track);
    want.push_back(job.ltcPath);
    EXPECT_EQ(inputs, want);
    // Only the first case starts above zero: 2000 ms becomes 2.000.
    EXPECT_EQ(Has(a, "-ss", "2.000"), c.startMs > 0);
    const auto graph = std::find(a.begin(), a.end(), "-filter_complex");
    ASSERT_NE(graph, a.end());
    ASSERT_NE(graph + 1, a.end());
    const std::string g = *(graph + 1);
    // Both sounds go through the same chain, so they reach the join with equal rate, layout and
    // length.
    const std::string fit = "aresample=48000:ochl=mono:rematrix_maxval=1,aformat=sample_fmts=fltp:channel_layouts=mono,apad=whole_dur=3.000,"
                            "atrim=end=3.000";
    // ffmpeg numbers inputs from 0 in the order of -i; in a video the frames take 0 and the sounds
    // start at 1.
    const int first = c.video ? 1 : 0;
    // Without a track the silence is made inside the graph and uses up no input number.
    const std::string music = track ? "[" + std::to_string(first) + ":a:0]" + fit : "anullsrc=r=48000:cl=mono," + fit;
    // The LTC is input 2 in a video with a track, 1 with only one of the two, and 0 with neither.
    const std::string ltc = "[" + std::to_string(first + (track ? 1 : 0)) + ":a:0]" + fit;
    EXPECT_EQ(g, music + "[music];" + ltc + "[ltc];[music][ltc]join=inputs=2:channel_layout=stereo[a]");
    EXPECT_TRUE(Has(a, "-map", "[a]"));
    // ffmpeg refuses a simple filter on a stream that comes out of a complex graph.
    EXPECT_FALSE(Has(a, "-af"));
    EXPECT_TRUE(Has(a, "-c:a", c.video ? "aac" : "pcm_s16le"));
    // The output name ends in .part, from which ffmpeg cannot tell the container, so it has to be
    // named.
    EXPECT_TRUE(Has(a, "-f", c.video ? "mp4" : "wav"));
    EXPECT_EQ(Has(a, "-c:v", "libx264"), c.video);
    EXPECT_EQ(a.back(), job.output);
  }
}

TEST(VideoEncoding, PixelsBecomeRgbBytesRowByRow) {
  Surface s;
  s.resize(3, 2);
  // Red is in the low byte: 0x123456 is written as 56 34 12.
  s.pixels = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x000000, 0xFFFFFF};
  std::string out;
  ToRgb24(s, out);
  // The lengths are given because a zero byte would otherwise end the literal early.
  const std::string want = std::string("\xFF\x00\x00", 3) + std::string("\x00\xFF\x00", 3) +
                           std::string("\x00\x00\xFF", 3) + std::string("\x56\x34\x12", 3) +
                           std::string(3, '\0') + std::string(3, '\xFF');
  EXPECT_EQ(out, want);
}

TEST(VideoEncoding, ProbedCountsAndErrorLinesAreRead) {
  // Text without a number gives -1, which stays distinct from a count of zero.
  const std::pair<const char*, long long> counts[] = {{"250\n", 250}, {" 7", 7}, {"N/A\n", -1}, {"", -1}};
  for (const auto& [text, want] : counts) EXPECT_EQ(ParseProbedFrames(text), want) << text;
  // The final newline does not count as an empty last line.
  EXPECT_EQ(LastLines("a\n\nb\r\nc\nd\n", 2), "c\nd");
  EXPECT_EQ(LastLines("only", 5), "only");
  EXPECT_EQ(LastLines("", 5), "");
}

TEST(VideoEncoding, PngFramesAreNumberedInSixDigits) {
  EXPECT_EQ(PngFrameName("/d", 0), "/d/Кадр 000000.png");
  EXPECT_EQ(PngFrameName("/d/", 100), "/d/Кадр 000100.png");
  // Six digits are a minimum width; a longer number is kept whole.
  EXPECT_EQ(PngFrameName("d", 1234567), "d/Кадр 1234567.png");
}

TEST(VideoEncoding, SettingsGoUnderVideoKeysAndBadValuesAreIgnored) {
  VideoSettings v;
  v.format = VideoFormat::PngSequence;
  v.path = "/a/b";
  v.width = 641;
  v.height = 481;
  v.wholeProgram = false;
  v.fromScene = 2;
  v.toScene = 5;
  v.quality = 2;
  v.sound = false;
  v.cameraProgram = true;
  v.perspective = false;
  v.ltc = true;
  ProjectExtra extra;
  // A key from elsewhere is set first to show that storing leaves it in place.
  extra.set("track.file", "kept");
  StoreVideoSettings(extra, v);
  EXPECT_EQ(extra.get("track.file"), "kept");
  for (const auto& kv : extra.items)
    if (kv.first != "track.file") {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(kv.first.rfind("video.", 0), 0u) << kv.first;
    }
  const VideoSettings back = LoadVideoSettings(extra);
  EXPECT_EQ(back.format, v.format);
  EXPECT_EQ(back.path, v.path);
  EXPECT_EQ(back.width, 641);
  EXPECT_EQ(back.height, 481);
  EXPECT_FALSE(back.wholeProgram);
  EXPECT_EQ(back.fromScene, 2);
  EXPECT_EQ(back.toScene, 5);
  EXPECT_EQ(back.quality, 2);
  EXPECT_FALSE(back.sound);
  EXPECT_TRUE(back.cameraProgram);
  EXPECT_FALSE(back.perspective);
  EXPECT_TRUE(back.ltc);

  const std::pair<const char*, const char*> bad[] = {{"video.width", "9"},     {"video.width", "99999"},
                                                     {"video.height", "abc"},  {"video.quality", "3"},
                                                     {"video.from", "-1"},     {"video.to", "100"},
                                                     {"video.width", "12x"},   {"video.height", ""}};
  for (const auto& [key, value] : bad) {
    // Each round spoils one key in a copy of the good settings, so the others stay valid and only
    // the spoilt field is compared. It must return to the default, not to the stored value such as
    // 641.
    ProjectExtra e = extra;
    e.set(key, value);
    const VideoSettings r = LoadVideoSettings(e, VideoSettings{});
    const VideoSettings d;
    if (std::string(key) == "video.width") {
      EXPECT_EQ(r.width, d.width) << value;
    }
    if (std::string(key) == "video.height") {
      EXPECT_EQ(r.height, d.height) << value;
    }
    if (std::string(key) == "video.quality") {
      EXPECT_EQ(r.quality, d.quality) << value;
    }
    if (std::string(key) == "video.from") {
      EXPECT_EQ(r.fromScene, d.fromScene) << value;
    }
    if (std::string(key) == "video.to") {
      EXPECT_EQ(r.toScene, d.toScene) << value;
    }
  }
}

}  // namespace
