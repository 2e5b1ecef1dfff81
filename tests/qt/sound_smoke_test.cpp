// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QMediaPlayer>
#include <QScrollBar>
#include <QUrl>

#include "../common/sound_fixture.h"
#include "binding.h"
#include "platform/headless.h"
#include "services_qt.h"
#include "sound_qt.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {
void runFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}
}  // namespace

// Runs the event loop until done() or the deadline; true when done() came first.
template <class Done>
bool runUntil(Done done, int deadlineMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > deadlineMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// The real player on the GStreamer backend: a generated WAV plays, its position advances and a
// seek lands, with or without an audio device (GStreamer then plays into a stand-in sink).
TEST(DesktopSound, AWavPlaysAdvancesAndSeeks) {
  const std::string path = test::WriteTone(test::TempPath("smoke.wav"), 6000, 44100);
  ASSERT_FALSE(path.empty());
  QtSoundDevice dev;
  ASSERT_TRUE(dev.open(path));
  EXPECT_NEAR(dev.lengthMs(), 6000, 1);
  EXPECT_EQ(dev.positionMs(), 0);
  dev.play();
  ASSERT_TRUE(runUntil([&] { return dev.playerRunning() && dev.player()->position() > 0; }, 5000))
      << "player error: " << dev.player()->errorString().toStdString();
  const double a = dev.positionMs();
  runFor(500);
  const double b = dev.positionMs();
  EXPECT_GT(b - a, 200) << a << " -> " << b;
  EXPECT_LT(b - a, 2000) << a << " -> " << b;
  EXPECT_TRUE(dev.playerRunning());

  dev.seek(4000);
  EXPECT_TRUE(runUntil([&] { return dev.player()->position() >= 4000; }, 3000))
      << "the seek lands in the backend: " << dev.player()->position();
  const double c = dev.positionMs();
  EXPECT_GE(c, 4000);
  EXPECT_LT(c, 5500);

  dev.pause();
  const double held = dev.positionMs();
  runFor(200);
  EXPECT_EQ(dev.positionMs(), held);
  dev.close();
  EXPECT_EQ(dev.lengthMs(), 0);
  std::remove(path.c_str());
}

// When the player cannot play what libsndfile read (here: its source taken away), the position
// follows the system clock from the last seek, and stops at the track's end.
TEST(DesktopSound, APlayerThatCannotPlayFallsBackToTheClock) {
  const std::string path = test::WriteTone(test::TempPath("clock.wav"), 1500, 8000);
  QtSoundDevice dev;
  ASSERT_TRUE(dev.open(path));
  dev.player()->setSource(QUrl::fromLocalFile(QStringLiteral("/nonexistent/quillon.wav")));
  dev.play();
  runFor(300);
  EXPECT_FALSE(dev.playerRunning());
  const double p1 = dev.positionMs();
  EXPECT_GE(p1, 250);
  EXPECT_LT(p1, 1000);
  dev.seek(1000);
  const double p2 = dev.positionMs();
  EXPECT_GE(p2, 1000);
  EXPECT_LT(p2, 1200);
  runFor(800);
  EXPECT_EQ(dev.positionMs(), 1500) << "held at the end";
  std::remove(path.c_str());
}

// The media backend (GStreamer and its plugins, some megabytes resident) is started by the first
// track a device opens, not by the device: a design without sound never maps it. Each test runs
// in a process of its own, so nothing has started it here before.
TEST(DesktopSound, TheMediaBackendStartsWithTheFirstTrack) {
  auto mapped = [] {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
      if (line.find("libgstreamer-1.0") != std::string::npos || line.find("gstreamermediaplugin") != std::string::npos)
        return true;
    return false;
  };
  ASSERT_FALSE(mapped()) << "started before any device";
  const std::string path = test::WriteTone(test::TempPath("backend.wav"), 500, 8000);
  {
    QtSoundDevice dev;
    runFor(50);
    EXPECT_FALSE(mapped());
    EXPECT_EQ(dev.player(), nullptr);
    dev.play();  // nothing open: nothing to start
    dev.seek(100);
    EXPECT_EQ(dev.positionMs(), 0);
    EXPECT_FALSE(mapped());
    ASSERT_TRUE(dev.open(path));
    EXPECT_NE(dev.player(), nullptr);
    EXPECT_TRUE(mapped());
    dev.close();
  }
  std::remove(path.c_str());
}

TEST(DesktopSound, AFileThatIsNoSoundDoesNotOpen) {
  const std::string path = test::TempPath("not_sound.wav");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("RIFF this is not a wave file at all", f);
  std::fclose(f);
  QtSoundDevice dev;
  EXPECT_FALSE(dev.open(path));
  EXPECT_EQ(dev.positionMs(), 0);
  dev.play();  // nothing open: nothing happens, nothing fails
  dev.click();
  std::remove(path.c_str());
}

// The click plays from memory through the same backend; without a device it still plays out
// into the backend's stand-in sink, without an error.
TEST(DesktopSound, TheMetronomeClickPlaysFromMemory) {
  QtSoundDevice dev;
  dev.playClick();
  ASSERT_NE(dev.clickPlayer(), nullptr);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 3000 && dev.clickPlayer()->mediaStatus() != QMediaPlayer::EndOfMedia)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(dev.clickPlayer()->error(), QMediaPlayer::NoError) << dev.clickPlayer()->errorString().toStdString();
  EXPECT_EQ(dev.clickPlayer()->mediaStatus(), QMediaPlayer::EndOfMedia);
  dev.playClick();  // again, from the start
  runFor(100);
  EXPECT_EQ(dev.clickPlayer()->error(), QMediaPlayer::NoError);
}

TEST(DesktopSound, TheMetronomeClickIsAWholeWavFile) {
  const QByteArray wav = MetronomeClickWav();
  ASSERT_GT(wav.size(), 44);
  EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
  EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
  const int dataBytes = static_cast<unsigned char>(wav[40]) | (static_cast<unsigned char>(wav[41]) << 8);
  EXPECT_EQ(dataBytes, 44100 * 30 / 1000 * 2);
  EXPECT_EQ(wav.size(), 44 + dataBytes);
}

// The whole program on real widgets with the real player: the synchronisation option opens a
// generated WAV, "Play" starts it, the frame clock follows its position into the labels, and
// the seek bar moves it.
TEST(DesktopSound, TheProgramFollowsAPlayingTrack) {
  const std::string path = test::WriteTone(test::TempPath("program.wav"), 8000, 22050);
  QtClock clock;
  QtSoundDevice sound;
  HeadlessServices hs;
  Services sv = hs.services();
  sv.clock = &clock;
  sv.sound = &sound;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  f.Timer4.fire();  // the frame clock starts, as half a second after start-up
  FormView* editor = desktop.viewOf(f.frmParam);
  ASSERT_NE(editor, nullptr);
  hs.files.answers.push_back(path);
  auto* option = qobject_cast<QAbstractButton*>(editor->widgetOf(&f.frmParam.optSinhronization(1)));
  ASSERT_NE(option, nullptr);
  option->click();
  runFor(50);
  ASSERT_EQ(f.ms.audio.FlagOpenWave, True);
  EXPECT_EQ(f.frmParam.Label78.Caption(), "200");
  auto* play = qobject_cast<QAbstractButton*>(editor->widgetOf(&f.frmParam.sound.MMControl1(0)));
  ASSERT_NE(play, nullptr);
  play->click();
  ASSERT_TRUE(runUntil([&] { return f.ms.audio.PositionWaveMsec > 300; }, 5000)) << f.ms.audio.PositionWaveMsec;
  const Long frame = f.ms.audio.PositionWaveFrame;
  runFor(400);
  EXPECT_GT(f.ms.audio.PositionWaveFrame, frame + 4) << "the show follows the playing track";
  EXPECT_EQ(f.frmParam.Label49.Caption(), std::to_string(f.ms.playback.KadrPos));

  auto* bar = qobject_cast<QScrollBar*>(editor->widgetOf(&f.frmParam.HScroll1));
  ASSERT_NE(bar, nullptr);
  bar->setValue(150);  // 6 s
  ASSERT_TRUE(runUntil([&] { return f.ms.audio.PositionWaveFrame >= 150; }, 3000)) << f.ms.audio.PositionWaveFrame;
  EXPECT_LT(f.ms.audio.PositionWaveFrame, 190);
  EXPECT_EQ(f.frmParam.Label66.Caption(), "00:06");
  std::remove(path.c_str());
}
