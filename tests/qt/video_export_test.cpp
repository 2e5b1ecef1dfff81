// SPDX-License-Identifier: GPL-3.0-or-later
// The video export through the real encoder: files checked with ffprobe, frames decoded back and
// compared with the live view, cancel, a full disk and a missing encoder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/mount.h>

#include "common/sound_fixture.h"
#include "io/video_encoding.h"
#include "process_qt.h"
#include "services_qt.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"
#include "ui/video_export.h"

using namespace quillon;

namespace {

// A base class of Exporting, listed ahead of StartedProgram, so that these services are built
// before the program that gets pointers to them and are destroyed after it.
struct QtParts {
  QtProcessRunner processes;
  QtImageIO images;
};

// Cancels once the export has done `at` frames.
struct CancelAt : ProgressReporter {
  // With `at` left at -1 no count of finished frames matches it, so the export runs through.
  // `last` keeps the latest count reported, for the cancel test to compare.
  long long at = -1, total = 0, last = 0;
  void begin(const std::string&, long long t) override { total = t; }
  bool update(long long done, const std::string&) override {
    last = done;
    return done != at;
  }
  void end() override {}
};

// Two scenes of 4 and 6 s: four beats of 500 ms, twice and three times.
void TwoScenes(ModelState& m) {
  // Length times beat times repeats gives the duration: 4 * 500 * 2 is 4000 ms and 4 * 500 * 3 is
  // 6000 ms, together 10 s or 250 frames of 40 ms.
  auto scene = [&m](int s, int repeat) {
    m.stores.Scen(s, scen::length, 0) = 4;
    m.stores.Scen(s, scen::NumRepeat, 0) = repeat;
    m.stores.Scen(s, scen::temp, 0) = 500;
    m.stores.Scen(s, scen::EndProgr, 0) = 0;
  };
  scene(0, 2);
  scene(1, 3);
  // Must come after scene(1, 3), which clears this mark; it makes the second scene the last of the
  // program.
  m.stores.Scen(1, scen::EndProgr, 0) = 1;
  m.playback.TotalScenInProgr = 1;
}

// A started program whose process runner, image files and progress are replaced by the ones held
// here, with a temporary directory that goes away with it. The order of the bases matters: the
// lambda hands out pointers into QtParts while StartedProgram is being built.
struct Exporting : QtParts, test::StartedProgram {
  QTemporaryDir dir;
  CancelAt progress;
  explicit Exporting(int w = 0, int h = 0)
      : StartedProgram(w, h, [this](Services& s) {
          s.processes = &processes;
          s.images = &images;
          s.progress = &progress;
        }) {}
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
  // Leaves the format at its default; the tests that want PNG files set it afterwards, and then
  // the path names a directory.
  VideoSettings settings(const std::string& file, int w, int h, int quality = 0) const {
    VideoSettings v;
    v.path = file;
    v.width = w;
    v.height = h;
    v.quality = quality;
    return v;
  }
  void twoScenes() { TwoScenes(m); }
  // Lists plain files at the top level only. A directory left behind or files inside one do not
  // show, so the cancel test looks into the export's own path as well.
  QStringList filesLeft() const { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
};

// What ffprobe says of one entry of a stream ("v:0", "a:0").
std::string Probe(const std::string& file, const char* stream, const char* entry) {
  // The output options strip section marks and key names, leaving the bare value to compare. An
  // ffprobe that does not start or finish gives a text that no expectation matches.
  QProcess p;
  p.start("ffprobe", {"-v", "error", "-select_streams", stream, "-show_entries", QString("stream=") + entry, "-of",
                      "default=noprint_wrappers=1:nokey=1", QString::fromStdString(file)});
  if (!p.waitForFinished(60000)) return "<no answer>";
  return p.readAllStandardOutput().trimmed().toStdString();
}

// Frame n of a video, decoded to rgb24.
QByteArray DecodedFrame(const std::string& file, int n) {
  // Frames count from 0, and the comma is escaped because the filter syntax would otherwise split
  // there. The sync option passes frames through without repeating any. A failure gives an empty
  // array, which Psnr rates as 0.
  QProcess p;
  p.start("ffmpeg", {"-v", "error", "-i", QString::fromStdString(file), "-vf", QString("select=eq(n\\,%1)").arg(n),
                     "-vsync", "0", "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "pipe:1"});
  if (!p.waitForFinished(60000)) return {};
  return p.readAllStandardOutput();
}

// Peak signal-to-noise ratio in decibels over all colour bytes: 10 * log10(255² / mean squared
// error). A mean squared error of about 20.6 gives 35 dB. Sizes that differ or an empty picture
// give 0, so they fail a lower bound, and equal pictures give 99 in place of infinity.
double Psnr(const std::string& a, const QByteArray& b) {
  if (a.size() != static_cast<size_t>(b.size()) || a.empty()) return 0;
  double se = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    const double d = static_cast<unsigned char>(a[k]) - static_cast<unsigned char>(b[static_cast<int>(k)]);
    se += d * d;
  }
  if (se == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 / (se / static_cast<double>(a.size())));
}

// The live view's picture at frame n of a started show: a program of its own, seeded as the
// export seeds its instance when the show starts.
Surface LiveFrame(int w, int h, std::uint32_t seed, int n) {
  test::StartedProgram live(w, h);
  TwoScenes(live.m);
  live.f.frmProgram.optPuskProgr.setValue(true);
  // Seeded after the show is started and before the first tick, so random numbers drawn earlier
  // have no effect on the drops.
  live.hs.random.seed(seed);
  // Frame 0 is the picture after the first tick, so frame n needs n + 1 ticks: 101 for frame 100.
  for (int k = 0; k <= n; ++k) FrameTick(live.f);
  return live.f.frmGraph.pic1.surface();
}

TEST(VideoExport, TenSecondsOfATwoSceneShowWithAMonoTrackGiveEveryFrameAndStereoSound) {
  Exporting e;
  e.twoScenes();
  // One channel at 22050 Hz on purpose: the two channels at 48000 Hz expected below can then only
  // come from a conversion.
  const std::string wav = test::WriteTone(e.path("mono.wav"), 10000, 22050, 1);
  ASSERT_FALSE(wav.empty());
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(wav));
  const std::string out = e.path("show.mp4");
  const VideoOutcome r = ExportVideo(e.f, e.settings(out, 160, 120), 7);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.frames, 250);
  EXPECT_EQ(Probe(out, "v:0", "codec_name"), "h264");
  EXPECT_EQ(Probe(out, "v:0", "nb_frames"), "250");
  EXPECT_EQ(Probe(out, "v:0", "r_frame_rate"), "25/1");
  EXPECT_EQ(Probe(out, "v:0", "pix_fmt"), "yuv420p");
  EXPECT_EQ(Probe(out, "a:0", "codec_name"), "aac");
  EXPECT_EQ(Probe(out, "a:0", "channels"), "2");
  EXPECT_EQ(Probe(out, "a:0", "sample_rate"), "48000");
  // AAC is coded in blocks of 1024 samples, about 21 ms at 48000 Hz, so the length need not be 10
  // s to the millisecond.
  EXPECT_NEAR(std::atof(Probe(out, "a:0", "duration").c_str()), 10.0, 0.05);
  // Besides the track and the video nothing may remain, so working files of the export would show
  // here.
  EXPECT_EQ(e.filesLeft(), QStringList({"mono.wav", "show.mp4"}));
}

TEST(VideoExport, SizesAndPeriodsReachTheFileAsTheyShould) {
  struct Case {
    // Odd sizes go up to the next even number, since yuv420p halves the colour planes both ways:
    // 641x481 becomes 642x482, and 17x16 becomes 18x16. A period of 30 ms is 1000/30 frames a
    // second, which ffprobe writes as 100/3.
    int w, h, period;
    const char *width, *height, *rate;
  } cases[] = {{641, 481, 40, "642", "482", "25/1"}, {17, 16, 40, "18", "16", "25/1"}, {160, 120, 30, "160", "120", "100/3"}};
  for (const Case& c : cases) {
    Exporting e;
    e.f.frmSwitchGroupe.hsbPeriodKadra.setValue(c.period);
    const std::string out = e.path("size.mp4");
    const VideoOutcome r = ExportVideo(e.f, e.settings(out, c.w, c.h), 3);
    ASSERT_TRUE(r.ok) << r.message << " " << c.w << "x" << c.h;
    EXPECT_EQ(Probe(out, "v:0", "width"), c.width);
    EXPECT_EQ(Probe(out, "v:0", "height"), c.height);
    EXPECT_EQ(Probe(out, "v:0", "r_frame_rate"), c.rate);
    EXPECT_EQ(Probe(out, "v:0", "nb_frames"), std::to_string(r.frames));
    // The count worked out beforehand must agree with the frames written, whatever the length of
    // the show the program starts with.
    EXPECT_EQ(r.frames, ExportRange(e.f, e.settings(out, c.w, c.h)).count);
  }
}

TEST(VideoExport, FrameHundredEqualsTheLiveViewInTheVideoAndExactlyInThePngs) {
  const int w = 320, h = 240;
  const std::uint32_t seed = 12345;
  // The reference comes from a separate program with the same scenes, size and seed, so the export
  // cannot influence it.
  const Surface live = LiveFrame(w, h, seed, 100);
  std::string want;
  ToRgb24(live, want);

  Exporting e;
  e.twoScenes();
  const std::string out = e.path("high.mp4");
  VideoOutcome r = ExportVideo(e.f, e.settings(out, w, h, 2), seed);
  ASSERT_TRUE(r.ok) << r.message;
  const double psnr = Psnr(want, DecodedFrame(out, 100));
  // H.264 loses detail, so the video only has to come close; the PNG further down must match byte
  // for byte.
  EXPECT_GT(psnr, 35.0);
  std::printf("frame 100 of the high-quality video: PSNR %.1f dB\n", psnr);

  VideoSettings png = e.settings(e.path("frames"), w, h);
  png.format = VideoFormat::PngSequence;
  r = ExportVideo(e.f, png, seed);
  ASSERT_TRUE(r.ok) << r.message;
  QImage img(QString::fromStdString(PngFrameName(png.path, 100)));
  ASSERT_FALSE(img.isNull());
  // Brought to three bytes a pixel, the layout of ToRgb24, whatever format the PNG was loaded in.
  img = img.convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(img.width(), w);
  std::string got;
  // Row by row, because QImage pads its rows to a multiple of four bytes and the padding must not
  // get into the comparison.
  for (int y = 0; y < h; ++y) got.append(reinterpret_cast<const char*>(img.constScanLine(y)), static_cast<size_t>(w) * 3);
  // Comparing a bool keeps 230400 raw bytes out of the failure message; the PSNR says how far
  // apart the pictures are.
  EXPECT_EQ(got == want, true) << "PSNR of the PNG " << Psnr(want, QByteArray::fromStdString(got));
  // A different seed draws other drops: the comparison above can fail.
  EXPECT_NE(Psnr(want, QByteArray::fromStdString(got)), Psnr(want, [] {
              std::string other;
              ToRgb24(LiveFrame(320, 240, 999, 100), other);
              return QByteArray::fromStdString(other);
            }()));
}

TEST(VideoExport, ACancelHalfWayLeavesNoFile) {
  for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::PngSequence}) {
    Exporting e;
    VideoSettings v = e.settings(e.path(format == VideoFormat::Mp4 ? "cancel.mp4" : "cancel"), 160, 120);
    v.format = format;
    // Half of the planned frames, so that output has already been started when update() refuses to
    // go on. The check below makes sure the show is long enough for that.
    e.progress.at = ExportRange(e.f, v).count / 2;
    ASSERT_GT(e.progress.at, 1);
    const VideoOutcome r = ExportVideo(e.f, v, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.cancelled);
    // No further progress may be reported after the refusal.
    EXPECT_EQ(e.progress.last, e.progress.at);
    EXPECT_TRUE(e.filesLeft().isEmpty()) << e.filesLeft().join(",").toStdString();
    // For the PNG sequence the path is a directory, whose files filesLeft() does not see.
    EXPECT_TRUE(QDir(QString::fromStdString(v.path)).entryList(QDir::Files).isEmpty());
    // The user asked for the cancel, so no message box may appear.
    EXPECT_TRUE(e.hs.messages.shown.empty());
  }
}

TEST(VideoExport, AFullDiskGivesOneMessageWithTheEncodersWordsAndNoFile) {
  Exporting e;
  const QString small = e.dir.filePath("small");
  ASSERT_TRUE(QDir().mkpath(small));
  // A file system of 64 KB, far too small for this video, makes the encoder's writes fail without
  // filling a real disk.
  if (::mount("tmpfs", small.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
  const std::string out = (small + "/full.mp4").toStdString();
  const VideoOutcome r = ExportVideo(e.f, e.settings(out, 640, 480, 2), 1);
  // Listed before the unmount, as afterwards the directory no longer shows what was on the small
  // disk.
  const QStringList left = QDir(small).entryList(QDir::Files | QDir::NoDotAndDotDot);
  ::umount(small.toLocal8Bit().constData());
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();
  ASSERT_EQ(e.hs.messages.shown.size(), 1u);
  // The text shown to the user and the one returned to the caller must be the same.
  EXPECT_EQ(e.hs.messages.shown[0], r.message);
  EXPECT_NE(r.message.find("ffmpeg"), std::string::npos) << r.message;
  // The encoder's own words follow the first line.
  EXPECT_NE(r.message.find('\n'), std::string::npos) << r.message;
}

TEST(VideoExport, AMissingEncoderIsNamedWithItsPackageAndThePngSequenceStillWorks) {
  Exporting e;
  qputenv("QUILLON_FFMPEG", "/nonexistent/quillon-ffmpeg");
  const VideoOutcome r = ExportVideo(e.f, e.settings(e.path("none.mp4"), 160, 120), 1);
  // Taken back before the checks, since a failing ASSERT leaves the test at once and would leave
  // the variable set.
  qunsetenv("QUILLON_FFMPEG");
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(e.hs.messages.shown.size(), 1u);
  EXPECT_EQ(e.hs.messages.shown[0], MissingFfmpegText());
  EXPECT_NE(r.message.find("пакет Debian «ffmpeg»"), std::string::npos);
  EXPECT_TRUE(e.filesLeft().isEmpty());
  VideoSettings png = e.settings(e.path("frames"), 160, 120);
  png.format = VideoFormat::PngSequence;
  EXPECT_TRUE(ExportVideo(e.f, png, 1).ok);
}

}  // namespace
