#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QUrl>

#include "../common/sound_fixture.h"
#include "sound_qt.h"

using namespace quillon;

namespace {
void runFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}
}  // namespace

// The real player on the GStreamer backend: a generated WAV plays, its position advances and a
// seek lands, with or without an audio device.
TEST(DesktopSound, AWavPlaysAdvancesAndSeeks) {
  const std::string path = test::WriteTone(test::TempPath("smoke.wav"), 4000, 44100);
  ASSERT_FALSE(path.empty());
  QtSoundDevice dev;
  ASSERT_TRUE(dev.open(path));
  EXPECT_NEAR(dev.lengthMs(), 4000, 1);
  EXPECT_EQ(dev.positionMs(), 0);
  dev.play();
  runFor(800);
  EXPECT_TRUE(dev.playerRunning()) << "player error: " << dev.player()->errorString().toStdString();
  const double p1 = dev.positionMs();
  EXPECT_GT(p1, 200);
  EXPECT_LT(p1, 1600);
  EXPECT_GT(static_cast<double>(dev.player()->position()), 100) << "the backend's own position";
  dev.seek(2500);
  runFor(400);
  const double p2 = dev.positionMs();
  EXPECT_GE(p2, 2500);
  EXPECT_LT(p2, 3300);
  EXPECT_GE(static_cast<double>(dev.player()->position()), 2500) << "the seek landed in the backend";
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
