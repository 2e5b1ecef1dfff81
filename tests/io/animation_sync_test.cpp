// SPDX-License-Identifier: GPL-3.0-or-later
// The animation frames are saved without waiting for the disk, each whole under its name, and
// handed to the disk once, when the recording ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export_fixture.h"
#include "app/numbers.h"
#include "io/bitmap.h"
#include "io/exports.h"
#include "platform/headless.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The program's own saver underneath, every call counted.
class CountingSaver : public BinaryFileWriter {
 public:
  explicit CountingSaver(FileWriter& w) : inner_(w) {}
  bool save(const std::string& path, const std::string& bytes, std::string* error) override {
    ++synced;
    return inner_.save(path, bytes, error);
  }
  bool saveUnsynced(const std::string& path, const std::string& bytes, std::string* error) override {
    ++unsynced;
    return inner_.saveUnsynced(path, bytes, error);
  }
  bool syncSaved(std::string* error) override {
    ++syncs;
    return inner_.syncSaved(error);
  }
  int synced = 0, unsynced = 0, syncs = 0;

 private:
  WholeFileSaver inner_;
};

// Files in the folder that are not finished frames: the savers' temporary files.
std::vector<std::string> Leftovers(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() != ".bmp") out.push_back(e.path().filename().string());
  return out;
}

TEST(AnimationSync, FramesAreWholeWithoutASyncEachAndSyncedOnceWhenTheRecordingEnds) {
  AtomicFileWriter files;
  CountingSaver saver(files);
  {
    ExportProgram p;
    p.f.sv.binaryFiles = &saver;
    p.answer(p.dir.string());
    p.mdi.mnuAnimation.choose();
    p.f.frmProgram.optPuskProgr.setValue(true);
    for (int k = 0; k < 4; ++k) {
      p.ticks(1);
      // Whole under its final name as soon as the tick is over.
      Surface back;
      ASSERT_TRUE(BmpImageIO().load(AnimationFrameName(p.dir.string(), k), back)) << k;
      EXPECT_EQ(back.pixels, p.f.frmGraph.pic1.surface().pixels) << k;
    }
    EXPECT_EQ(saver.unsynced, 4);
    EXPECT_EQ(saver.synced, 0);
    EXPECT_EQ(saver.syncs, 0);
    EXPECT_TRUE(Leftovers(p.dir).empty());
    // "Стоп" ends the recording: one sync for all of it, and none after.
    p.f.frmProgram.optStopProgr.setValue(true);
    p.ticks(3);
    EXPECT_EQ(saver.syncs, 1);
    EXPECT_TRUE(p.hs.messages.shown.empty());

    // A recording still going when the program ends is synced as it closes.
    p.mdi.mnuAnimation.setChecked(true);
    p.f.frmProgram.optPuskProgr.setValue(true);
    p.ticks(2);
    EXPECT_EQ(saver.unsynced, 6);
    EXPECT_EQ(saver.syncs, 1);
  }
  EXPECT_EQ(saver.syncs, 2);
}

// Which door of the file writer a save went through.
class DoorWriter : public FileWriter {
 public:
  std::unique_ptr<SavedFile> begin(const std::string& path, std::string& error) override {
    ++synced;
    return inner.begin(path, error);
  }
  std::unique_ptr<SavedFile> beginUnsynced(const std::string& path, std::string& error) override {
    ++unsynced;
    return inner.beginUnsynced(path, error);
  }
  AtomicFileWriter inner;
  int synced = 0, unsynced = 0;
};

TEST(AnimationSync, TheSaverSyncsTheFoldersItWroteUnsyncedAndSaysWhenItCannot) {
  const auto dir = std::filesystem::temp_directory_path() / ("quillon-unsynced-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  DoorWriter doors;
  WholeFileSaver saver(doors);
  std::string error;
  EXPECT_TRUE(saver.syncSaved(&error));  // nothing written: nothing to do
  ASSERT_TRUE(saver.saveUnsynced((dir / "a.bin").string(), "abc", &error)) << error;
  ASSERT_TRUE(saver.saveUnsynced((dir / "b.bin").string(), "de", &error)) << error;
  EXPECT_EQ(doors.unsynced, 2);
  EXPECT_EQ(doors.synced, 0);
  EXPECT_EQ(ReadBytes(dir / "a.bin"), "abc");
  EXPECT_EQ(ReadBytes(dir / "b.bin"), "de");
  EXPECT_TRUE(saver.syncSaved(&error)) << error;
  ASSERT_TRUE(saver.save((dir / "c.bin").string(), "f", &error)) << error;
  EXPECT_EQ(doors.synced, 1);
  std::filesystem::remove_all(dir);

  // The folder gone before the sync: the sync says why it failed.
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(saver.saveUnsynced((dir / "d.bin").string(), "g", &error)) << error;
  std::filesystem::remove_all(dir);
  error.clear();
  EXPECT_FALSE(saver.syncSaved(&error));
  EXPECT_FALSE(error.empty());
  // Reported once: the failed folder is not tried again.
  EXPECT_TRUE(saver.syncSaved(&error));
}

}  // namespace

namespace {

TEST(AnimationSync, ABitmapEncodedIntoAReusedBufferIsTheFreshOne) {
  // Widths of every padding (0 to 3 bytes a row); the buffer last held a larger picture of
  // bytes that are never black, so any byte left over shows.
  std::string buffer(4096, '\xEE');
  for (int w : {1, 2, 3, 4, 5, 7}) {
    Surface s;
    s.resize(w, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < w; ++x) s.row(y)[x] = static_cast<std::uint32_t>(RGB(10 * x + 1, 20 * y + 2, x + y + 3));
    EncodeBmp(s, buffer);
    EXPECT_EQ(buffer, EncodeBmp(s)) << w;
    // A buffer of the frame's own size, as a recording's next frame finds it, is written over.
    std::string same(buffer.size(), '\xEE');
    EncodeBmp(s, same);
    EXPECT_EQ(same, buffer) << w;
  }
}

}  // namespace
