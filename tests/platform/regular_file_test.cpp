// SPDX-License-Identifier: GPL-3.0-or-later
// Named files are read only when they are regular files, and the look never waits.
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/headless.h"
#include "platform/sound_file.h"

using namespace quillon;

namespace {

struct OddFiles {
  std::string dir = ::testing::TempDir();
  std::string name(const char* what) {
    // Of this process's own: a run in another build directory may be at the same test.
    return dir + "/regular_file_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + what;
  }
  std::string fifo = name("fifo");
  std::string text = name("text.txt");
  std::string empty = name("empty");
  std::string link = name("link_to_fifo");
  OddFiles() {
    std::remove(fifo.c_str());
    std::remove(link.c_str());
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
    std::ofstream(text) << "VRD_QLN\n12\n";
    std::ofstream{empty};
  }
  ~OddFiles() {
    std::remove(fifo.c_str());
    std::remove(link.c_str());
  }
};

TEST(RegularFile, OnlyRegularFilesAreRead) {
  OddFiles o;
  struct Case {
    std::string path;
    FileKind kind;
    bool read;
    size_t bytes;
  } cases[] = {
      {o.text, FileKind::Regular, true, 11},
      {o.empty, FileKind::Regular, true, 0},
      {o.fifo, FileKind::NotRegular, false, 0},  // without a writer, a plain open never returns
      {o.link, FileKind::NotRegular, false, 0},  // a link counts as what it points to
      {o.dir, FileKind::NotRegular, false, 0},
      {"/dev/zero", FileKind::NotRegular, false, 0},  // would never end
      {"/dev/null", FileKind::NotRegular, false, 0},
      {o.name("missing"), FileKind::Missing, false, 0},
      {"", FileKind::Missing, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOfFile(c.path), c.kind) << c.path;
    const auto d = ReadRegularFile(c.path, kMaxReadBytes);
    ASSERT_EQ(d.has_value(), c.read) << c.path;
    EXPECT_EQ(d ? d->size() : 0, c.bytes) << c.path;
  }
  const auto text = ReadRegularFile(o.text, kMaxReadBytes);
  ASSERT_TRUE(text);
  EXPECT_EQ(std::string(text->begin(), text->end()), "VRD_QLN\n12\n");
}

TEST(RegularFile, AFileAboveTheLimitIsNotRead) {
  OddFiles o;
  EXPECT_TRUE(ReadRegularFile(o.text, 11).has_value());
  EXPECT_FALSE(ReadRegularFile(o.text, 10).has_value());
}

// A mono 16-bit WAV of `samples` silent samples at 8000 Hz.
void WriteSilentWav(const std::string& path, std::uint32_t samples) {
  std::ofstream f(path, std::ios::binary);
  auto put = [&](std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k) f.put(static_cast<char>(v >> (8 * k)));
  };
  f.write("RIFF", 4);
  put(36 + 2 * samples, 4);
  f.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(8000, 4);
  put(16000, 4);
  put(2, 2);
  put(16, 2);
  f.write("data", 4);
  put(2 * samples, 4);
  for (std::uint32_t k = 0; k < samples; ++k) put(0, 2);
}

TEST(RegularFile, SoundTracksOpenOnlyFromRegularFiles) {
  OddFiles o;
  const std::string wav = o.name("half_second.wav");
  WriteSilentWav(wav, 4000);
  SilentSoundDevice sound;
  for (const std::string& odd : {o.fifo, o.link, o.dir, std::string("/dev/zero"), o.name("missing")}) {
    const SoundFileInfo info = ReadSoundInfo(odd);  // returns at once: nothing is waited for
    EXPECT_FALSE(info.ok) << odd;
    EXPECT_FALSE(sound.open(odd)) << odd;
    EXPECT_FALSE(sound.opened) << odd;
  }
  EXPECT_EQ(ReadSoundInfo(o.fifo).reason, "это не файл");
  EXPECT_TRUE(ReadWavePeaks(o.fifo, 10).lo.empty());
  EXPECT_TRUE(sound.open(wav));
  EXPECT_DOUBLE_EQ(sound.lengthMs(), 500);
  EXPECT_EQ(ReadWavePeaks(wav, 10).lo.size(), 10u);
}

TEST(RegularFile, TheMessageNamesTheFile) {
  EXPECT_EQ(NotAFileMessage("/tmp/p.bmp"), "Ошибка!  Неизвестный файл !  /tmp/p.bmp");
}

}  // namespace
