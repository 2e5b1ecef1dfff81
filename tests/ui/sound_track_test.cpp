// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../support/started_program.h"
#include "../common/sound_fixture.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// A started program with the sound track controls at hand. It remembers the files a test writes
// and removes them when it ends, even after a failed ASSERT, since that only returns from the test
// body.
struct Editor : test::StartedProgram {
  SoundTrackControls& s = f.frmParam.sound;
  std::vector<std::string> files;
  ~Editor() {
    for (const std::string& p : files) std::remove(p.c_str());
  }
  // A low rate keeps long tones small: 1400000 ms at 100 samples a second is 140000 samples,
  // against 11.2 million at the default 8000.
  std::string tone(const std::string& name, int ms, int rate = 8000) {
    files.push_back(test::WriteTone(test::TempPath(name), ms, rate));
    return files.back();
  }
  // The user selects "track on" and the dialog answers path (or is cancelled).
  void choose(std::optional<std::string> path) {
    // The answer has to be queued first, because setting the option is what makes the controls ask
    // for a file. An empty optional stands for a cancelled dialog.
    hs.files.answers.push_back(path);
    s.optSinhronization(1).setValue(true);
  }
  // Checks the model's flag and the controls together, so a refused or closed track may not leave
  // the option on or the seek bar enabled. The sound device is checked separately by the tests.
  bool closed() const {
    return m.audio.FlagOpenWave == False && s.optSinhronization(0).Value() && !s.optSinhronization(1).Value() &&
           !s.HScroll1.Enabled();
  }
};

}  // namespace

TEST(SoundTrack, ChoosingAFileThatCannotBeUsedChangesNothing) {
  struct Case {
    const char* what;
    int kind;  // 0 cancel, 1 not sound, 2 too long, 3 missing
    const char* message;  // start of the message, "" for none
  } cases[] = {
      {"cancel", 0, ""},
      {"not a sound file", 1, "Не удалось открыть звуковой файл "},
      {"longer than the timeline", 2, "Звуковой файл "},
      {"missing", 3, "Не удалось открыть звуковой файл "},
  };
  for (const Case& c : cases) {
    // A fresh program for each case keeps the dialog and message counts below from adding up
    // across cases.
    Editor e;
    std::optional<std::string> path;
    if (c.kind == 1) {
      path = test::TempPath("letter.wav");
      e.files.push_back(*path);
      std::ofstream(*path) << "not a song";
    } else if (c.kind == 2) {
      path = e.tone("long.wav", 1400000, 100);  // 23 min 20 s: 35000 frames at 40 ms
    } else if (c.kind == 3) {
      // Nothing is written at this path, so it isn't added to the files to remove.
      path = test::TempPath("nowhere.wav");
    }
    e.choose(path);
    EXPECT_EQ(e.hs.files.asked, 1) << c.what;
    EXPECT_TRUE(e.closed()) << c.what;
    EXPECT_FALSE(e.hs.sound.opened) << c.what;
    EXPECT_EQ(e.s.Label66.Caption(), "Нет файла") << c.what;
    // The cancelled case has no path, so *path may be read only in this branch.
    if (*c.message) {
      ASSERT_EQ(e.hs.messages.shown.size(), 1u) << c.what;
      const std::string& msg = e.hs.messages.shown[0];
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      EXPECT_EQ(msg.rfind(c.message, 0), 0u) << msg;
      EXPECT_NE(msg.find(*path), std::string::npos) << "names the file: " << msg;
      EXPECT_GT(msg.size(), std::string(c.message).size() + path->size() + 3) << "and the reason: " << msg;
    } else {
      EXPECT_TRUE(e.hs.messages.shown.empty()) << c.what;
    }
  }
}

TEST(SoundTrack, OpeningShowsTheLengthAndScalesTheTimeline) {
  Editor e;
  const std::string path = e.tone("six.wav", 6000);
  // The beat playback must be running before the track opens, or the stop checked below would
  // prove nothing.
  e.f.frmProgram.optPuskProgr.setValue(true);
  ASSERT_EQ(e.m.playback.Pusk, True);
  e.choose(path);
  EXPECT_TRUE(e.hs.messages.shown.empty());
  EXPECT_EQ(e.m.audio.FlagOpenWave, True);
  EXPECT_EQ(e.m.playback.Pusk, False) << "the track stops the beat playback";
  EXPECT_TRUE(e.f.frmProgram.optStopProgr.Value());
  EXPECT_FALSE(e.f.frmProgram.optPuskProgr.Enabled());
  EXPECT_TRUE(e.s.optSinhronization(1).Value());
  EXPECT_TRUE(e.s.HScroll1.Enabled());
  // 6000 ms is 6 s, and at 40 ms a frame 150 frames, which is also the end of the seek bar.
  EXPECT_EQ(e.s.Label76.Caption(), "6");
  EXPECT_EQ(e.s.Label78.Caption(), "150");
  EXPECT_EQ(e.s.HScroll1.Max(), 150);
  EXPECT_EQ(e.hs.settings.value("soundTrack/folder", ""), path.substr(0, path.rfind('/')));
  ASSERT_NE(e.s.wavePeaks(), nullptr);
  EXPECT_EQ(e.s.wavePeaks()->lo.size(), static_cast<size_t>(kWaveSlices));

  // A new frame period opens the track again and scales it anew.
  e.f.frmSwitchGroupe.hsbPeriodKadra.setValue(20);
  // 6000 ms at 20 ms a frame.
  EXPECT_EQ(e.s.Label78.Caption(), "300");
  EXPECT_EQ(e.m.audio.FlagOpenWave, True);

  e.s.optSinhronization(0).setValue(true);
  EXPECT_TRUE(e.closed());
  EXPECT_FALSE(e.hs.sound.opened);
  EXPECT_TRUE(e.f.frmProgram.optPuskProgr.Enabled());
  EXPECT_EQ(e.s.Label66.Caption(), "Нет аудио");
  EXPECT_EQ(e.s.Label76.Caption(), "0");
  EXPECT_EQ(e.s.Label78.Caption(), "0");
  EXPECT_EQ(e.s.wavePeaks(), nullptr);
}

// A period that makes the open track too long for the timeline closes it, with the message.
TEST(SoundTrack, APeriodThatMakesTheTrackTooLongClosesIt) {
  Editor e;
  e.choose(e.tone("twenty.wav", 1000000, 100));  // 16 min 40 s: 25000 frames at 40 ms
  // Without this check, closed() below would also hold for a track that had never opened.
  ASSERT_EQ(e.m.audio.FlagOpenWave, True);
  e.f.frmSwitchGroupe.hsbPeriodKadra.setValue(20);  // 50000 frames
  EXPECT_TRUE(e.closed());
  ASSERT_EQ(e.hs.messages.shown.size(), 1u);
  EXPECT_NE(e.hs.messages.shown[0].find("слишком длинный"), std::string::npos);
}

// The track's position decides the frame: 2345 ms at 40 ms is frame 58, beat 4, frame 8.
TEST(SoundTrack, TheTrackPositionDrivesTheShow) {
  Editor e;
  e.choose(e.tone("drive.wav", 6000));
  struct Case {
    double ms;
    // The program here is 8 beats of 500 ms, 100 frames in all, so a beat is 12.5 frames. The
    // expected values put the beat starts at the rounded-down frames 0, 12, 25, 37, 50, 62, 75 and
    // 87: frame 58 is 8 frames into beat 4, and frame 12 already opens beat 1.
    Long frame, scene, beat, inBeat, kadrPos;
    const char* time;
  } cases[] = {
      {2345, 58, 0, 4, 8, 58, "00:02"},
      {0, 0, 0, 0, 0, 0, "00:00"},
      {3960, 99, 0, 7, 12, 99, "00:03"},
      {5000, 125, 0, 7, 12, 99, "00:05"},  // beyond the program: its last frame is held
      {480, 12, 0, 1, 0, 12, "00:00"},    // seeking back jumps the show back
  };
  // One program runs through all cases in order, so the last one really seeks back, from 5000 ms
  // to 480 ms.
  for (const Case& c : cases) {
    e.hs.sound.position = c.ms;
    FrameTick(e.f);
    EXPECT_EQ(e.m.audio.PositionWaveMsec, static_cast<Long>(c.ms));
    EXPECT_EQ(e.m.audio.PositionWaveFrame, c.frame) << c.ms;
    EXPECT_EQ(e.m.audio.Sc, c.scene) << c.ms;
    EXPECT_EQ(e.m.audio.Chetv, c.beat) << c.ms;
    EXPECT_EQ(e.m.audio.Kadr, c.inBeat) << c.ms;
    EXPECT_EQ(e.m.playback.KadrPos, c.kadrPos) << c.ms;
    EXPECT_EQ(e.m.playback.CtLength, c.beat) << c.ms;
    EXPECT_EQ(e.m.playback.CtKadrov, c.inBeat) << c.ms;
    EXPECT_EQ(e.m.playback.CtSm[5], c.beat) << c.ms;
    EXPECT_EQ(e.s.Label66.Caption(), c.time) << c.ms;
    // This caption follows the track and Label49 the show, so at 5000 ms they differ: 125 against
    // the held 99.
    EXPECT_EQ(e.f.frmProgrKam.Label19.Caption(), std::to_string(c.frame)) << c.ms;
    EXPECT_EQ(e.f.frmParam.Label47.Caption(), std::to_string(c.beat)) << c.ms;
    EXPECT_EQ(e.f.frmParam.Label48.Caption(), std::to_string(c.inBeat)) << c.ms;
    EXPECT_EQ(e.f.frmParam.Label49.Caption(), std::to_string(c.kadrPos)) << c.ms;
  }
}

TEST(SoundTrack, TheSeekBarMovesTheTrack) {
  Editor e;
  e.choose(e.tone("seek.wav", 6000));
  // Frame 100 at 40 ms a frame is 4000 ms.
  e.s.HScroll1.setValue(100);
  EXPECT_EQ(e.s.lblNumKadr.Caption(), "100");
  EXPECT_EQ(e.hs.sound.position, 4000);
  e.s.MMControl1(0).Click();
  EXPECT_TRUE(e.hs.sound.playing);
  // Moves the track on as if it had played, so that the return to 4000 ms can be seen.
  e.hs.sound.position = 5200;
  e.s.MMControl1(2).Click();  // stop: back to the point chosen on the seek bar
  EXPECT_FALSE(e.hs.sound.playing);
  EXPECT_EQ(e.hs.sound.position, 4000);
}

// With a tapped beat of 500 ms the metronome beeps on the ticks in the first 37.5 ms of a beat;
// a track standing at such a position beeps on every tick.
TEST(SoundTrack, TheMetronomeBeepsOnTheTappedBeats) {
  Editor e;
  e.choose(e.tone("beat.wav", 6000));
  e.s.Check1.setValue(1);
  e.hs.sound.position = 0;
  FrameTick(e.f);
  EXPECT_EQ(e.hs.sound.clicks, 0) << "no beep before a beat has been tapped";
  // Each tap takes its time from the clock, so the clock is set before the click. Four taps give
  // three gaps of 500 ms.
  for (double t : {0.0, 500.0, 1000.0, 1500.0}) {
    e.hs.clock.set(t);
    e.s.Command3.Click();
  }
  EXPECT_EQ(e.m.audio.TempTap, 500);
  EXPECT_EQ(e.m.audio.TapCount, 4);
  EXPECT_EQ(e.s.txtTemp.Text(), "500");
  // The 37.5 ms window is shorter than the 40 ms step, so no beat can beep twice. At 520 ms the
  // tick is 20 ms into its beat and beeps; at 480 ms it is 480 ms in and stays silent.
  for (int ms = 0; ms < 2000; ms += 40) {  // a track playing at 40 ms a tick
    e.hs.sound.position = ms;
    FrameTick(e.f);
  }
  EXPECT_EQ(e.hs.sound.clicks, 4) << "0, 1000 and the ticks at 520 and 1520 ms, 20 ms into their beats";
  // 1010 ms is 10 ms into a beat, inside the window, and the position stays there for the ticks
  // that follow.
  e.hs.sound.position = 1010;
  const int before = e.hs.sound.clicks;
  FrameTick(e.f);
  FrameTick(e.f);
  EXPECT_EQ(e.hs.sound.clicks, before + 2);
  e.s.Check1.setValue(0);
  FrameTick(e.f);
  EXPECT_EQ(e.hs.sound.clicks, before + 2);
}

TEST(SoundTrack, TheTempoChangeReadsCommaOrPoint) {
  Editor e;
  e.s.txtTemp.setText("512,37");
  e.s.Command4.Click();
  EXPECT_TRUE(e.hs.messages.shown.empty());
  // The new tempo goes to every scene in the store, not just those up to the end scene, and the
  // fraction is dropped.
  for (int s = 0; s < kScenes; ++s) ASSERT_EQ(e.m.stores.Scen(s, scen::temp, 0), 512);
  // Text that is no number is refused with a message naming the range, and the tempo written
  // before stays.
  e.s.txtTemp.setText("быстро");
  e.s.Command4.Click();
  ASSERT_EQ(e.hs.messages.shown.size(), 1u);
  EXPECT_NE(e.hs.messages.shown[0].find("200 до 3000"), std::string::npos);
  EXPECT_EQ(e.m.stores.Scen(7, scen::temp, 0), 512);
}
