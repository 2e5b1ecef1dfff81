// SPDX-License-Identifier: GPL-3.0-or-later
// Beat-driven playback: frames per beat, beats per pass, passes per scene, the ends of the
// program and the scene selectors.
#include <vector>

#include "show_fixture.h"

namespace quillon::test {
namespace {

// The frames of the program each beat of the default scene (12.5 frames a beat at 40 ms)
// shows, one tick a frame: whole beats of 12 and 13 frames in turn.
TEST(Playback, BeatsOfTwelveAndAHalfFramesShowTwelveThenThirteen) {
  Show s;
  s.start();
  std::vector<std::pair<Long, Long>> firstFrameAndCount;  // per beat
  Long beat = -1;
  for (int k = 0; k < 100; ++k) {
    s.tick();
    if (s.m.playback.CtLength != beat) {
      beat = s.m.playback.CtLength;
      firstFrameAndCount.push_back({s.m.playback.KadrPos, 0});
    }
    ++firstFrameAndCount.back().second;
  }
  const std::vector<std::pair<Long, Long>> expected = {{0, 12},  {12, 13}, {25, 12}, {37, 13},
                                                       {50, 12}, {62, 13}, {75, 12}, {87, 13}};
  EXPECT_EQ(firstFrameAndCount, expected);
}

// What happens after the last frame of the end scene's last pass, with and without the
// program loop.
TEST(Playback, TheEndOfTheProgramLoopsOrStopsAndRewinds) {
  struct Case {
    int loop;
    bool runningAfter;
    Long frameAfter;
  };
  for (const Case c : {Case{1, true, 1}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.loop);
    Show s;
    s.scene(0, 8, 1);
    s.scene(1, 4, 1);  // 2 scenes: 100 + 50 frames
    s.endAt(1);
    s.prog.chkPetlyaProgr.setValue(c.loop);
    s.start();
    s.tick(150);
    EXPECT_EQ(s.m.playback.CtScen, 1);
    EXPECT_EQ(s.m.playback.KadrPos, 149);
    s.tick();
    EXPECT_EQ(s.m.playback.Pusk != 0, c.runningAfter);
    EXPECT_EQ(s.m.playback.CtScen, 0);
    EXPECT_EQ(s.m.playback.CtRepeat, 0);
    EXPECT_EQ(s.m.playback.CtLength, 0);
    EXPECT_EQ(s.m.playback.KadrPos, 0);
    EXPECT_EQ(s.prog.optStopProgr.Value(), !c.runningAfter);
    EXPECT_EQ(s.ed.hsbCtScen.Value(), 0);
    s.tick();
    EXPECT_EQ(s.m.playback.KadrPos, c.frameAfter);
  }
}

TEST(Playback, ThreePassesOfFourBeatsStepBeatAndPassThenTheNextScene) {
  Show s;
  s.scene(0, 4, 3, 400);  // 10 frames a beat
  s.scene(1, 8, 1);
  s.endAt(1);
  s.start();
  std::vector<Long> beats, passes;
  for (int k = 0; k < 120; ++k) {
    s.tick();
    if (k % 10 == 0) {
      beats.push_back(s.m.playback.CtLength);
      passes.push_back(s.m.playback.CtRepeat);
    }
  }
  EXPECT_EQ(beats, (std::vector<Long>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_EQ(passes, (std::vector<Long>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(s.m.playback.CtScen, 0);
  s.tick();
  EXPECT_EQ(s.m.playback.CtScen, 1);
  EXPECT_EQ(s.m.playback.KadrPos, 120);
  EXPECT_EQ(s.m.playback.BaseKadrPos, 120);
  EXPECT_EQ(s.prog.lblCtScen.Caption(), "1");
  EXPECT_EQ(s.ed.lblCtScen.Caption(), "1");
}

// Within a scene the frame number runs on without a gap; a scene of 37.875 frames starts the next
// one at its rounded start, frame 38, so frame 37 is never shown.
TEST(Playback, TheFrameNumberFollowsTheRoundedStartOfTheNextScene) {
  Show s;
  s.scene(0, 3, 1, 505);
  s.scene(1, 8, 1);
  s.endAt(1);
  s.start();
  std::vector<Long> frames;
  for (int k = 0; k < 40; ++k) {
    s.tick();
    frames.push_back(s.m.playback.KadrPos);
  }
  std::vector<Long> expected;
  for (Long k = 0; k <= 36; ++k) expected.push_back(k);
  for (Long k = 38; k <= 40; ++k) expected.push_back(k);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(s.m.playback.CtScen, 1);
  EXPECT_EQ(s.m.playback.BaseKadrPos, 38);
}

TEST(Playback, TheSceneLoopRepeatsThePassWithoutCountingIt) {
  Show s;
  s.scene(0, 2, 3, 400);
  s.endAt(0);
  s.prog.chkPetlyaScena.setValue(1);
  s.start();
  s.tick(65);
  EXPECT_EQ(s.m.playback.CtRepeat, 0);
  EXPECT_EQ(s.m.playback.CtLength, 0);
  EXPECT_EQ(s.m.playback.KadrPos, 4);
  s.prog.chkPetlyaScena.setValue(0);
  s.tick(20);
  EXPECT_EQ(s.m.playback.CtRepeat, 1);
}

TEST(Playback, ChoosingASceneWhileRunningContinuesFromItsFirstFrame) {
  Show s;
  for (int k = 0; k < 8; ++k) s.scene(k, 8, 1, 500 + 10 * k);
  s.endAt(7);
  s.start();
  s.tick(30);
  s.prog.hsbCtScen.setValue(5);
  EXPECT_EQ(s.m.playback.CtScen, 5);
  EXPECT_EQ(s.ed.hsbCtScen.Value(), 5);
  EXPECT_EQ(s.m.playback.CtLength, 0);
  // Scene i lasts 8 (500 + 10 i) / 40 frames; each start is rounded after every scene.
  EXPECT_EQ(s.m.playback.BaseKadrPos, 100 + 102 + 104 + 106 + 108);
  EXPECT_EQ(s.m.playback.KadrPos, s.m.playback.BaseKadrPos);
  s.tick();
  EXPECT_EQ(s.m.playback.KadrPos, s.m.playback.BaseKadrPos);
  EXPECT_TRUE(s.m.playback.Pusk);
  s.tick();
  EXPECT_EQ(s.m.playback.KadrPos, s.m.playback.BaseKadrPos + 1);
}

namespace {
// Takes the animation's frames without putting them on the disk: the names are kept.
struct FrameSink : BinaryFileWriter {
  std::vector<std::string> saved;
  bool save(const std::string& path, const std::string&, std::string*) override {
    saved.push_back(path);
    return true;
  }
};
}  // namespace

TEST(Playback, StopRewindsAndStartBeginsAtFrameZeroOfSceneZero) {
  Show s;
  FrameSink frames;
  s.f.sv.binaryFiles = &frames;
  s.scene(1, 8, 1);
  s.endAt(1);
  s.f.frmMDI.mnuAnimation.setChecked(true);
  s.start();
  EXPECT_EQ(s.prog.Label29.BackColor(), kBeatFlash);
  s.tick(130);
  EXPECT_EQ(s.m.playback.CtScen, 1);
  EXPECT_EQ(frames.saved.size(), 130u);
  s.prog.optStopProgr.setValue(true);
  EXPECT_FALSE(s.m.playback.Pusk);
  EXPECT_FALSE(s.f.frmMDI.mnuAnimation.Checked());
  EXPECT_EQ(s.m.playback.CtScen, 0);
  EXPECT_EQ(s.m.playback.KadrPos, 0);
  EXPECT_EQ(s.prog.Label47.Caption(), "0 : 0 : 0 : 0 - 0");
  s.tick(3);
  EXPECT_EQ(s.m.playback.KadrPos, 0);  // stopped: the frame stays
  s.start();
  s.tick(3);
  EXPECT_EQ(s.m.playback.KadrPos, 2);
}

TEST(Playback, ThePositionShowsInEveryShowWindow) {
  Show s;
  s.start();
  s.tick(45);  // scene 0, pass 0, beat 3, frame 7 at frame 44
  EXPECT_EQ(s.prog.Label47.Caption(), "0 : 0 : 3 : 7 - 44");
  EXPECT_EQ(s.ed.Label45.Caption(), "0");
  EXPECT_EQ(s.ed.Label46.Caption(), "0");
  EXPECT_EQ(s.ed.Label47.Caption(), "3");
  EXPECT_EQ(s.ed.Label48.Caption(), "7");
  EXPECT_EQ(s.ed.Label49.Caption(), "44");
  EXPECT_EQ(s.prog.Label29.Caption(), "3");
  // 3 beats and 7 frames of a pass of 100 frames: 48.505 of the progress line's 109 pixels.
  EXPECT_EQ(s.prog.Line1.pxWidth(), 49);
  // Beat 4 begins at frame 50; its flash lasts one tick.
  s.tick(5);
  EXPECT_EQ(s.prog.Label29.BackColor(), kBeatQuiet);
  s.tick();
  EXPECT_EQ(s.prog.Label29.BackColor(), kBeatFlash);
  s.tick();
  EXPECT_EQ(s.prog.Label29.BackColor(), kBeatQuiet);
}

}  // namespace
}  // namespace quillon::test
