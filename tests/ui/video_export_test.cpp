// SPDX-License-Identifier: GPL-3.0-or-later
// The export's render and its conversation with the encoder, with a stand-in for the encoder;
// the real one is driven in tests/qt/video_export_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/sound_fixture.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"
#include "ui/video_export.h"

using namespace quillon;

namespace {

// What the stand-in encoder was given and how it behaves.
struct EncoderScript {
  std::vector<std::vector<std::string>> args;  // per started program
  std::vector<size_t> writes;                  // sizes of the encoder's writes
  // Bytes written but not yet taken: write() adds to this and waitForBytesWritten() takes one
  // frame off. maxQueued keeps the highest value seen, so a test can check the limit after the
  // export is over.
  long long queued = 0, maxQueued = 0;
  int waits = 0;
  // A negative value means the encoder keeps running however much it gets.
  long long dieAfterBytes = -1;  // the encoder stops once it has this many
  long long received = 0;
  std::string probeAnswer = "";  // empty: the frames received
  // Has to be set before an export starts: it is the divisor for the default probe answer and the
  // amount that each wait drains.
  long long frameBytes = 0;
};

// One object plays one started program, but all of them refer to the runner's single script. That
// is how the probe, started after the encoder, can count the bytes the encoder received.
struct FakeProcess : ChildProcess {
  EncoderScript& s;
  bool probe = false, alive = false;
  std::string out;
  explicit FakeProcess(EncoderScript& sc) : s(sc) {}
  bool start(const std::string& program, const std::vector<std::string>& args, std::string&) override {
    probe = program.find("ffprobe") != std::string::npos;
    s.args.push_back(args);
    alive = true;
    // The answer is fixed at start, so the probe has to be started after the last frame is
    // written. With 1683-byte frames and 16830 bytes received it prints 10.
    if (probe) out = s.probeAnswer.empty() ? std::to_string(s.received / s.frameBytes) + "\n" : s.probeAnswer;
    return true;
  }
  bool running() override { return alive; }
  bool write(const char*, std::size_t n) override {
    if (!alive) return false;
    s.writes.push_back(n);
    s.received += static_cast<long long>(n);
    s.queued += static_cast<long long>(n);
    s.maxQueued = std::max(s.maxQueued, s.queued);
    // The write that reaches the limit still succeeds and counts; the next one is refused. A limit
    // of ten frames therefore leaves exactly ten accepted.
    if (s.dieAfterBytes >= 0 && s.received >= s.dieAfterBytes) alive = false;
    return true;
  }
  std::int64_t bytesToWrite() override { return s.queued; }
  void waitForBytesWritten(int) override {
    ++s.waits;
    // Each wait frees one frame at once, whatever timeout was asked for, so the tests spend no
    // real time waiting. This is the one place where the queue shrinks.
    s.queued = std::max<long long>(0, s.queued - s.frameBytes);
  }
  bool finish(int, int& code) override {
    // The exit code is 0 even for an encoder that stopped early, so that failure shows through
    // write() and running(), not through the code.
    code = 0;
    alive = false;
    // The last argument is taken as the output path. Creating a file there gives the export
    // something to rename or to remove; its content is not a video.
    if (!probe) std::ofstream(s.args.back().back()) << "video";
    return true;
  }
  void kill() override { alive = false; }
  std::string output() override { return out; }
  std::string errorOutput() override { return probe ? "" : "line one\nNo space left on device\n"; }
};

// The script lives in the runner and not in the process, so the counts can still be read after the
// export has destroyed its processes.
struct FakeRunner : ProcessRunner {
  EncoderScript s;
  std::unique_ptr<ChildProcess> create() override { return std::make_unique<FakeProcess>(s); }
};

// A started program whose processes come from the given runner, with a directory of its own for
// the output. The runner is kept by address, so a test declares it before this object.
struct Exporting : test::StartedProgram {
  FakeRunner* runner;
  std::filesystem::path dir;
  // The base constructor runs before the member runner is set, which is why the callback captures
  // the parameter r.
  explicit Exporting(FakeRunner& r, int w = 0, int h = 0)
      : StartedProgram(w, h, [&r](Services& s) { s.processes = &r; }), runner(&r) {
    // The process id and the test name keep tests that run at the same time apart. Cases looping
    // inside one test share the name, so the directory is emptied before each use.
    dir = std::filesystem::temp_directory_path() / ("quillon-video-" + std::to_string(::getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Exporting() { std::filesystem::remove_all(dir); }
  VideoSettings settings(int w, int h) const {
    VideoSettings v;
    v.path = (dir / "out.mp4").string();
    v.width = w;
    v.height = h;
    return v;
  }
  bool left(const std::string& name) const { return std::filesystem::exists(dir / name); }
};

// Scene 0 plays 4 beats twice and scene 1 plays 4 beats three times, at 500 ms a beat: 4000 ms and
// 6000 ms. At 40 ms a frame that is 100 and 150 frames, the numbers the range tests expect.
void TwoScenes(ModelState& m) {
  auto scene = [&m](int s, int repeat) {
    m.stores.Scen(s, scen::length, 0) = 4;
    m.stores.Scen(s, scen::NumRepeat, 0) = repeat;
    m.stores.Scen(s, scen::temp, 0) = 500;
    m.stores.Scen(s, scen::EndProgr, 0) = 0;
  };
  scene(0, 2);
  scene(1, 3);
  // Marks scene 1 as the end of the program; the helper has just cleared the mark in both scenes.
  m.stores.Scen(1, scen::EndProgr, 0) = 1;
  m.playback.TotalScenInProgr = 1;
}

TEST(VideoExportRun, WholeFramesGoToTheEncoderAndTheFileTakesItsNameWhenItHoldsThemAll) {
  FakeRunner r;
  Exporting e(r);
  // An odd width gives rows of 99 bytes, not a multiple of four, so any row padding would make a
  // write larger than the expected 1683 bytes.
  const VideoSettings v = e.settings(33, 17);
  r.s.frameBytes = 33 * 17 * 3;
  const VideoOutcome out = ExportVideo(e.f, v, 1);
  ASSERT_TRUE(out.ok) << out.message;
  const long long frames = ExportRange(e.f, v).count;
  EXPECT_EQ(out.frames, frames);
  ASSERT_EQ(r.s.writes.size(), static_cast<size_t>(frames));
  for (size_t n : r.s.writes) EXPECT_EQ(n, static_cast<size_t>(r.s.frameBytes));
  ASSERT_EQ(r.s.args.size(), 2u);  // the encoder, then the check
  // Both programs are given the temporary name, which shows that the frames are counted before the
  // file gets its final name.
  EXPECT_EQ(r.s.args[0].back(), v.path + ".part");
  EXPECT_EQ(r.s.args[1].back(), v.path + ".part");
  EXPECT_TRUE(e.left("out.mp4"));
  EXPECT_FALSE(e.left("out.mp4.part"));
  EXPECT_TRUE(e.hs.messages.shown.empty());
}

// Frames are 9216 bytes, so the queue may reach 36864. Since it drains only when the export waits,
// a render that did not wait would pile up every frame it wrote.
TEST(VideoExportRun, TheRenderWaitsForAnEncoderThatFallsBehind) {
  FakeRunner r;
  Exporting e(r);
  r.s.frameBytes = 64 * 48 * 3;
  ASSERT_TRUE(ExportVideo(e.f, e.settings(64, 48), 1).ok);
  EXPECT_GT(r.s.waits, 0);
  // No more than three frames wait, and the one just written.
  EXPECT_LE(r.s.maxQueued, 4 * r.s.frameBytes);
}

// Three ways to fail: the encoder stops after ten frames, the probe counts a different number of
// frames, or the probe gives no number at all. Each has to end in one message, with neither the
// final nor the temporary file left behind.
TEST(VideoExportRun, AFailedEncoderOrAShortFileIsOneMessageAndNoFile) {
  struct Case {
    long long dieAfterFrames;
    const char* probe;
    const char* says;
  } cases[] = {{10, "", "No space left on device"}, {-1, "99\n", "кадров из"}, {-1, "N/A\n", "кадров из"}};
  for (const Case& c : cases) {
    FakeRunner r;
    Exporting e(r);
    r.s.frameBytes = 32 * 32 * 3;
    r.s.dieAfterBytes = c.dieAfterFrames < 0 ? -1 : c.dieAfterFrames * r.s.frameBytes;
    r.s.probeAnswer = c.probe;
    const VideoOutcome out = ExportVideo(e.f, e.settings(32, 32), 1);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.cancelled);
    ASSERT_EQ(e.hs.messages.shown.size(), 1u) << c.says;
    EXPECT_NE(e.hs.messages.shown[0].find(c.says), std::string::npos) << e.hs.messages.shown[0];
    EXPECT_FALSE(e.left("out.mp4"));
    EXPECT_FALSE(e.left("out.mp4.part"));
    if (c.dieAfterFrames > 0) {
      // The tenth write was accepted before the encoder stopped, so it counts as a frame done.
      EXPECT_EQ(out.frames, c.dieAfterFrames);
    }
  }
}

TEST(VideoExportRun, SizesOutsideTheRangeAreRefusedBeforeAnythingRuns) {
  // Four pairs break one limit each, so the width and the height are both tested at the low and
  // the high end.
  const std::pair<int, int> bad[] = {{15, 100}, {100, 15}, {7681, 100}, {100, 4321}, {0, 0}};
  for (const auto& [w, h] : bad) {
    FakeRunner r;
    Exporting e(r);
    EXPECT_FALSE(ExportVideo(e.f, e.settings(w, h), 1).ok);
    EXPECT_TRUE(r.s.args.empty());
    EXPECT_EQ(e.hs.messages.shown.size(), 1u);
  }
}

TEST(VideoExportRange, TheWholeProgramTheChosenScenesOrTheWholeTrack) {
  FakeRunner r;
  Exporting e(r);
  TwoScenes(e.m);
  VideoSettings v = e.settings(64, 48);
  EXPECT_EQ(ExportRange(e.f, v).first, 0);
  EXPECT_EQ(ExportRange(e.f, v).count, 250);
  v.wholeProgram = false;
  // Scene 1 starts where the 100 frames of scene 0 end. A last scene beyond the program, as in
  // 1..7, gives the same range as 1..1.
  const std::tuple<int, int, long long, long long> scenes[] = {{0, 0, 0, 100}, {1, 1, 100, 150}, {0, 1, 0, 250},
                                                             {1, 7, 100, 150}};
  for (const auto& [from, to, first, count] : scenes) {
    v.fromScene = from;
    v.toScene = to;
    EXPECT_EQ(ExportRange(e.f, v).first, first) << from << ".." << to;
    EXPECT_EQ(ExportRange(e.f, v).count, count) << from << ".." << to;
  }
  e.f.frmSwitchGroupe.hsbPeriodKadra.setValue(30);
  v.wholeProgram = true;
  // The program's beats end on whole frames: 20 beats of 500 ms at 30 ms end on frame 333.
  EXPECT_EQ(ExportRange(e.f, v).count, 333);
  const std::string wav = test::WriteTone(test::TempPath("range.wav"), 3000, 8000);
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(wav));
  // An open track takes precedence over the scenes: 3000 / 30 = 100 frames, although the program
  // alone would give 333.
  EXPECT_EQ(ExportRange(e.f, v).count, 100);  // the whole 3 s track at 30 ms
  std::remove(wav.c_str());
}

// Positions are checked against the frame number: frame 103 has to stand at 103 * 40 = 4120 ms.
// Frame 100 is also the first of scene 1, so starting there tests that the scene counter was
// carried along.
TEST(OfflineShow, FrameNHearsTheTrackAtNTimesThePeriod) {
  FakeRunner r;
  Exporting e(r);
  TwoScenes(e.m);
  const std::string wav = test::WriteTone(test::TempPath("clock.wav"), 10000, 8000);
  ASSERT_TRUE(e.f.frmParam.sound.OpenAudio(wav));
  OfflineShow show(e.f, e.settings(32, 24), 1);
  show.startAt(100);
  // The hundred frames before were drawn for the water already in flight.
  EXPECT_EQ(show.program().frameSinks.delivered(), 100);
  for (long long n = 100; n < 104; ++n) {
    show.renderNext();
    EXPECT_EQ(show.program().ms.audio.PositionWaveFrame, n);
    EXPECT_EQ(show.program().ms.audio.PositionWaveMsec, n * 40);
    EXPECT_EQ(show.program().ms.playback.KadrPos, n);
  }
  EXPECT_EQ(show.program().ms.playback.CtScen, 1);
  // The live program's own clock was not touched.
  EXPECT_EQ(e.m.audio.PositionWaveFrame, 0);
  std::remove(wav.c_str());
}

// A live program and an offline show get the same scenes, size, view and seed, and their pixels
// are compared frame by frame. Anything that draws from the random source in a different order on
// one side makes the pictures part.
TEST(OfflineShow, EveryFrameEqualsTheLiveViewAtTheSamePositionAndSeed) {
  struct Case {
    bool perspective, camera;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const Case& c : cases) {
    const std::uint32_t seed = 4242;
    test::StartedProgram live(96, 72);
    TwoScenes(live.m);
    (c.perspective ? live.f.frmMDI.mnuVievPersp : live.f.frmMDI.mnuVievIzo).choose();
    live.f.frmView.chkRotation.setValue(c.camera ? 1 : 0);

    FakeRunner r;
    Exporting e(r, 96, 72);
    TwoScenes(e.m);
    VideoSettings v = e.settings(96, 72);
    v.perspective = c.perspective;
    v.cameraProgram = c.camera;
    OfflineShow show(e.f, v, seed);
    show.startAt(0);

    live.f.frmProgram.optPuskProgr.setValue(true);
    // Seeded last, just before the first tick, so that random numbers used during start-up and
    // setup do not shift the sequence.
    live.hs.random.seed(seed);
    int differing = 0;
    for (int n = 0; n < 30; ++n) {
      FrameTick(live.f);
      show.renderNext();
      if (show.picture().pixels != live.f.frmGraph.pic1.surface().pixels) ++differing;
    }
    EXPECT_EQ(differing, 0) << c.perspective << c.camera;
    EXPECT_EQ(show.program().ms.playback.KadrPos, live.m.playback.KadrPos);
  }
}

}  // namespace
