// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "io/bitmap.h"
#include "io/exports.h"
#include "export_fixture.h"
#include "common/sound_fixture.h"

using namespace quillon;
using quillon::test::ExportProgram;
using quillon::test::ReadBytes;
using quillon::test::WriteBytes;

namespace {

// Takes ints so that bytes above 127, such as 129, can be written plainly. Zero bytes are kept
// too, where a string made from a literal would end at the first one.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// Starts a TPL recording into name through the menu.
void StartRecording(ExportProgram& p, const std::string& name) {
  // The answer has to be queued before the menu is chosen, because the dialog takes it while the
  // command runs.
  p.answer(p.path(name));
  p.mdi.mnuCreateTPL.choose();
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(p.mdi.mnuCreateTPL.Checked());
}

// Starts the show with "Пуск" (a running show goes on) and runs n frames of it.
void RunFrames(ExportProgram& p, int n) {
  p.f.frmProgram.optPuskProgr.setValue(true);
  p.ticks(n);
}

void Stop(ExportProgram& p) { p.f.frmProgram.optStopProgr.setValue(true); }

// A recording file that refuses to be written after a number of writes.
class FailingPatcher : public FilePatcher {
 public:
  explicit FailingPatcher(int allowed) : allowed_(allowed) {}
  // Succeeds without touching the disk, so that the first failure a test sees comes from a write.
  bool open(const std::string& p) override {
    path_ = p;
    open_ = true;
    return true;
  }
  bool isOpen() const override { return open_; }
  const std::string& path() const override { return path_; }
  // The count is tested before it drops: with 4 allowed, four writes succeed and the fifth sees 0
  // and fails. It then goes negative, so the writes after that fail as well.
  bool writeAt(std::int64_t, const std::string&) override { return allowed_-- > 0; }
  void close() override { open_ = false; }

 private:
  int allowed_;
  bool open_ = false;
  std::string path_;
};

}  // namespace

TEST(TplFile, NewFileIsExactlyItsHeader) {
  // The first two bytes are the number of frames, low byte first, and are zero until a frame is
  // recorded. The third stays 78 (0x4E) in the recordings below.
  EXPECT_EQ(NewTplFile(), Bytes({0x00, 0x00, 0x4E}));
  ExportProgram p;
  StartRecording(p, "new.tpl");
  EXPECT_EQ(ReadBytes(p.dir / "new.tpl"), Bytes({0x00, 0x00, 0x4E}));
  EXPECT_EQ(p.m.exports.TplFile, p.path("new.tpl"));
}

TEST(TplFile, ReplacesAnOlderLongerRecordingWhole) {
  ExportProgram p;
  // Far longer than a header, so a file that was only overwritten at its start would still be 500
  // bytes long.
  WriteBytes(p.dir / "old.tpl", std::string(500, '\x81'));
  StartRecording(p, "old.tpl");
  EXPECT_EQ(ReadBytes(p.dir / "old.tpl"), NewTplFile());
}

TEST(TplFile, CancelledOrUnwritableDialogLeavesNoRecording) {
  ExportProgram p;
  // An empty answer is a cancelled dialog, which must leave the mark off without a message. The
  // unwritable path below also leaves it off, but with one message naming the file.
  p.hs.files.answers.push_back(std::nullopt);
  p.mdi.mnuCreateTPL.choose();
  EXPECT_FALSE(p.mdi.mnuCreateTPL.Checked());
  EXPECT_TRUE(p.hs.messages.shown.empty());

  p.answer(p.path("no/such/folder/x.tpl"));
  p.mdi.mnuCreateTPL.choose();
  EXPECT_FALSE(p.mdi.mnuCreateTPL.Checked());
  ASSERT_EQ(p.hs.messages.shown.size(), 1u);
  EXPECT_NE(p.hs.messages.shown[0].find("x.tpl"), std::string::npos);
}

TEST(TplFile, SecondChoiceEndsTheRecordingWithoutADialogAndKeepsTheFile) {
  ExportProgram p;
  p.nozzlesAtHead(2, 50);
  StartRecording(p, "keep.tpl");
  RunFrames(p, 1);
  const int asked = p.hs.files.asked;
  p.mdi.mnuCreateTPL.choose();
  EXPECT_FALSE(p.mdi.mnuCreateTPL.Checked());
  EXPECT_EQ(p.hs.files.asked, asked);
  // The show goes on after the recording has ended. These two frames must add nothing, so the file
  // stays at 3 header bytes plus one frame of 2 nozzles.
  RunFrames(p, 2);
  EXPECT_EQ(ReadBytes(p.dir / "keep.tpl"), Bytes({1, 0, 78, 129, 129}));
}

TEST(TplRecording, FourNozzlesAtHead50ForTenFrames) {
  ExportProgram p;
  p.nozzlesAtHead(4, 50);
  StartRecording(p, "show.tpl");
  RunFrames(p, 10);
  const std::string file = ReadBytes(p.dir / "show.tpl");
  // 3 header bytes and 10 frames of 4 nozzles, one byte each: 3 + 40 = 43.
  ASSERT_EQ(file.size(), 43u);
  EXPECT_EQ(file.substr(0, 3), Bytes({10, 0, 78}));
  EXPECT_EQ(file.substr(3), std::string(40, static_cast<char>(129)));
  // CtZapis counts nozzle bytes, not frames, so it is 40 where the header says 10.
  EXPECT_EQ(p.m.exports.CtZapis, 40);
}

TEST(TplRecording, FileIsCompleteAfterEveryNozzle) {
  // The recording is read back after each nozzle's byte, from inside the tick.
  struct Watching : StreamFilePatcher {
    std::vector<size_t> sizes;
    bool writeAt(std::int64_t offset, const std::string& bytes) override {
      const bool ok = StreamFilePatcher::writeAt(offset, bytes);
      // Writes at offset 0 go to the header and are left out, which leaves one size for each
      // nozzle byte. ReadBytes opens the file separately, so a byte still held in the patcher's
      // stream buffer would be missing from the size.
      if (offset > 0) sizes.push_back(ReadBytes(path()).size());
      return ok;
    }
  } watching;
  // Declared after watching, so the program that is handed its address is destroyed first.
  ExportProgram p;
  p.f.sv.patcher = &watching;
  p.nozzlesAtHead(3, 99);
  StartRecording(p, "live.tpl");
  RunFrames(p, 2);
  // The header makes 3 bytes, so the first frame's three nozzles bring the file to 4, 5 and 6, and
  // the second frame's to 7, 8 and 9.
  EXPECT_EQ(watching.sizes, (std::vector<size_t>{4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ReadBytes(p.dir / "live.tpl"), Bytes({2, 0, 78, 255, 255, 255, 255, 255, 255}));
}

TEST(TplRecording, StoppedShowRecordsAnewFromTheStart) {
  ExportProgram p;
  p.nozzlesAtHead(2, 99);
  StartRecording(p, "again.tpl");
  RunFrames(p, 3);
  EXPECT_EQ(ReadBytes(p.dir / "again.tpl").substr(0, 2), Bytes({3, 0}));
  Stop(p);
  // A tick of the stopped show comes before the check that the byte counter is back at 0, from
  // where the next run writes again at the first byte after the header.
  p.ticks(1);
  EXPECT_EQ(p.m.exports.CtZapis, 0);
  // A different head, so that the bytes of the second run can be told from the 255s of the first.
  p.m.stores.Scen(0, scen::SmSm, 0) = 10;
  RunFrames(p, 1);
  // 10 % gives 25.8, so 26; the later bytes of the first run stay.
  EXPECT_EQ(ReadBytes(p.dir / "again.tpl"), Bytes({1, 0, 78, 26, 26, 255, 255, 255, 255}));
}

TEST(TplRecording, HeadBytes) {
  struct Case {
    float head;
    int byte;
  } cases[] = {{0, 0}, {50, 129}, {99, 255}, {1, 3}, {10, 26}, {98, 253}, {255, 255}, {-3, 0}, {1e30f, 255}};
  // The byte is the head times 2.58, rounded to the nearest whole number: 98 gives 252.84, so 253,
  // and 99 gives 255.42, so 255. Heads outside the range are held to 0 and 255. For 1e30 the limit
  // must come before the conversion to an integer, which is undefined for a value that does not
  // fit.
  for (const Case& c : cases) EXPECT_EQ(TplHeadByte(c.head), c.byte) << c.head;
}

TEST(TplRecording, NoRecordingWhileTheShowIsStoppedOrTheMarkIsOff) {
  ExportProgram p;
  StartRecording(p, "idle.tpl");
  p.ticks(3);
  EXPECT_EQ(ReadBytes(p.dir / "idle.tpl"), NewTplFile());
  // Choosing the menu again takes the mark off, so the running frames below meet the other
  // condition: a show without a recording. CtZapis stays 0 there, unlike the animation's counter,
  // which runs with every show.
  p.mdi.mnuCreateTPL.choose();
  RunFrames(p, 2);
  EXPECT_EQ(ReadBytes(p.dir / "idle.tpl"), NewTplFile());
  EXPECT_EQ(p.m.exports.CtZapis, 0);
}

TEST(TplRecording, AWriteThatFailsStopsTheRecordingWithOneMessage) {
  ExportProgram p;
  FailingPatcher failing(4);
  p.f.sv.patcher = &failing;
  p.nozzlesAtHead(4, 50);
  StartRecording(p, "fail.tpl");
  // Five frames of four nozzles need 20 nozzle bytes, far more than the four writes allowed, so
  // the failure falls inside the run. The frames after it must not repeat the message.
  RunFrames(p, 5);
  EXPECT_FALSE(p.mdi.mnuCreateTPL.Checked());
  EXPECT_FALSE(failing.isOpen());
  EXPECT_EQ(p.m.exports.CtZapis, 0);
  ASSERT_EQ(p.hs.messages.shown.size(), 1u);
  EXPECT_NE(p.hs.messages.shown[0].find("fail.tpl"), std::string::npos);
}

TEST(Bitmap, EncodesBottomUpRowsPaddedToFourBytes) {
  Surface s;
  s.resize(3, 2);
  // Two pixels in opposite corners, each with three different channel values, so that swapped
  // rows, columns or colours would all show.
  s.row(0)[0] = RGB(1, 2, 3);
  s.row(1)[2] = RGB(255, 128, 7);
  const std::string b = EncodeBmp(s);
  // Three pixels take 9 bytes, padded to 12 a row; two rows follow the 54 bytes of headers, 78 in
  // all.
  ASSERT_EQ(b.size(), 54u + 2 * 12);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(b[2]), 54 + 24);
  EXPECT_EQ(static_cast<unsigned char>(b[28]), 24);  // bits per pixel
  // The bottom row comes first: its third pixel, blue green red.
  EXPECT_EQ(b.substr(54 + 6, 3), Bytes({7, 128, 255}));
  EXPECT_EQ(b.substr(54 + 9, 3), Bytes({0, 0, 0}));  // padding
  // The top row comes second, 12 bytes after the bottom one, and its first pixel is again stored
  // blue, green, red.
  EXPECT_EQ(b.substr(54 + 12, 3), Bytes({3, 2, 1}));
}

TEST(SaveFrmGraph, WritesTheViewPixelForPixel) {
  ExportProgram p;
  p.ticks(3);
  p.answer(p.path("view.bmp"));
  p.mdi.mnuSaveFrmGraph.choose();
  Surface back;
  ASSERT_TRUE(BmpImageIO().load(p.path("view.bmp"), back));
  const Surface& view = p.f.frmGraph.pic1.surface();
  ASSERT_EQ(back.width, view.width);
  ASSERT_EQ(back.height, view.height);
  EXPECT_EQ(back.pixels, view.pixels);
  // Guards against a match of two empty pictures: the view must really have something drawn in it.
  EXPECT_GT(std::count_if(view.pixels.begin(), view.pixels.end(), [](std::uint32_t c) { return c != 0; }), 100);
  EXPECT_TRUE(p.hs.messages.shown.empty());
}

TEST(SaveFrmGraph, CancelEndsSilentlyAndAFailedWriteSaysSo) {
  ExportProgram p;
  p.hs.files.answers.push_back(std::nullopt);
  p.mdi.mnuSaveFrmGraph.choose();
  EXPECT_TRUE(p.hs.messages.shown.empty());
  p.answer(p.path("missing/view.bmp"));
  p.mdi.mnuSaveFrmGraph.choose();
  ASSERT_EQ(p.hs.messages.shown.size(), 1u);
  EXPECT_NE(p.hs.messages.shown[0].find("view.bmp"), std::string::npos);
  // The failed save must not create the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(p.dir / "missing"));
}

TEST(Animation, FrameNames) {
  EXPECT_EQ(AnimationFrameName("/tmp/film", 42), "/tmp/film/Кадр 000042.bmp");
  EXPECT_EQ(AnimationFrameName("/tmp/film/", 0), "/tmp/film/Кадр 000000.bmp");
  EXPECT_EQ(AnimationFrameName("D:\\film\\", 999999), "D:\\film\\Кадр 999999.bmp");
  // Six digits are the least width, not a limit: a longer number is written in full. A separator
  // is added only where the folder does not already end in a slash or a backslash.
  EXPECT_EQ(AnimationFrameName("f", 1234567), "f/Кадр 1234567.bmp");
}

TEST(Animation, ThreeRunningFramesAreThreeBitmapsOfTheView) {
  ExportProgram p;
  p.answer(p.dir.string());
  p.mdi.mnuAnimation.choose();
  ASSERT_TRUE(p.mdi.mnuAnimation.Checked());
  p.f.frmProgram.optPuskProgr.setValue(true);
  for (int k = 0; k < 3; ++k) {
    p.ticks(1);
    Surface back;
    ASSERT_TRUE(BmpImageIO().load(AnimationFrameName(p.dir.string(), k), back)) << k;
    // Compared before the next tick, which draws into the same surface.
    EXPECT_EQ(back.pixels, p.f.frmGraph.pic1.surface().pixels) << k;
  }
  EXPECT_EQ(p.m.exports.CtKadrAnim, 3);
  EXPECT_FALSE(std::filesystem::exists(AnimationFrameName(p.dir.string(), 3)));
  EXPECT_TRUE(p.hs.messages.shown.empty());
  // "Стоп" ends the film: the mark is cleared and a new run saves nothing, numbering anew.
  Stop(p);
  EXPECT_FALSE(p.mdi.mnuAnimation.Checked());
  // Four frames, because the new run counts from 0: if it were still saving, its last frame would
  // be number 3, the one name the first run did not leave behind.
  RunFrames(p, 4);
  EXPECT_EQ(p.m.exports.CtKadrAnim, 4);
  EXPECT_FALSE(std::filesystem::exists(AnimationFrameName(p.dir.string(), 3)));
}

TEST(Animation, CounterRunsWithTheShowWhetherOrNotFramesAreSaved) {
  ExportProgram p;
  p.ticks(2);
  EXPECT_EQ(p.m.exports.CtKadrAnim, 0);
  RunFrames(p, 2);
  EXPECT_EQ(p.m.exports.CtKadrAnim, 2);
  p.answer(p.dir.string());
  p.mdi.mnuAnimation.choose();
  p.ticks(1);
  // Two frames ran before the mark was set, so the first one saved is number 2; the film does not
  // start at 0 when it is switched on during a show.
  EXPECT_TRUE(std::filesystem::exists(AnimationFrameName(p.dir.string(), 2)));
  EXPECT_FALSE(std::filesystem::exists(AnimationFrameName(p.dir.string(), 0)));
}

TEST(Animation, AFolderThatCannotBeWrittenSwitchesTheAnimationOffWithOneMessage) {
  ExportProgram p;
  p.answer(p.path("gone"));
  p.mdi.mnuAnimation.choose();
  // The folder does not exist, yet the mark is accepted: the trouble is found only when the first
  // frame is saved.
  ASSERT_TRUE(p.mdi.mnuAnimation.Checked());
  RunFrames(p, 5);
  EXPECT_FALSE(p.mdi.mnuAnimation.Checked());
  ASSERT_EQ(p.hs.messages.shown.size(), 1u);
  EXPECT_NE(p.hs.messages.shown[0].find("Кадр 000000.bmp"), std::string::npos);
  // The counter goes on through all five frames although saving ended with the first.
  EXPECT_EQ(p.m.exports.CtKadrAnim, 5);
  EXPECT_FALSE(std::filesystem::exists(p.dir / "gone"));
}

TEST(Animation, FolderDialogStartsAtTheLastFolderAndCancelLeavesTheMarkOff) {
  ExportProgram p;
  p.hs.settings.setValue(kAnimFolderKey, "/srv/films");
  p.hs.files.answers.push_back(std::nullopt);
  p.mdi.mnuAnimation.choose();
  EXPECT_FALSE(p.mdi.mnuAnimation.Checked());
  // The dialog opens at the folder kept in the settings. An accepted choice replaces it, as the
  // last dialog of this test shows by starting at p.dir.
  EXPECT_EQ(p.hs.files.lastFolderStart, "/srv/films");

  p.answer(p.dir.string());
  p.mdi.mnuAnimation.choose();
  EXPECT_TRUE(p.mdi.mnuAnimation.Checked());
  EXPECT_EQ(p.hs.settings.value(kAnimFolderKey, ""), p.dir.string());
  // Clearing the mark asks nothing.
  const int asked = p.hs.files.asked;
  p.mdi.mnuAnimation.choose();
  EXPECT_FALSE(p.mdi.mnuAnimation.Checked());
  EXPECT_EQ(p.hs.files.asked, asked);
  p.hs.files.answers.push_back(std::nullopt);
  p.mdi.mnuAnimation.choose();
  EXPECT_EQ(p.hs.files.lastFolderStart, p.dir.string());
}

TEST(Animation, FramesAreWrittenWhileATrackPlays) {
  ExportProgram p;
  const std::string wav = test::WriteTone(p.path("track.wav"), 2000, 8000);
  ASSERT_TRUE(p.f.frmParam.sound.OpenAudio(wav));
  p.answer(p.dir.string());
  p.mdi.mnuAnimation.choose();
  ASSERT_TRUE(p.mdi.mnuAnimation.Checked());
  // An open track that does not play moves nothing: no film.
  p.ticks(2);
  EXPECT_FALSE(std::filesystem::exists(AnimationFrameName(p.dir.string(), 0)));
  p.f.frmParam.sound.MMControl1(0).Click();
  ASSERT_TRUE(p.hs.sound.isPlaying());
  for (int k = 0; k < 3; ++k) {
    // The test moves the track itself, to 0, 40 and 80 ms. The frame at position 0 is saved too,
    // since it is playing that counts and not the position.
    p.hs.sound.position = 40.0 * k;
    p.ticks(1);
    EXPECT_TRUE(std::filesystem::exists(AnimationFrameName(p.dir.string(), k))) << k;
  }
  p.f.frmParam.sound.MMControl1(1).Click();
  p.ticks(1);
  // Number 3 would be the next frame, so its absence shows that the tick after the second button
  // saved nothing.
  EXPECT_FALSE(std::filesystem::exists(AnimationFrameName(p.dir.string(), 3)));
  EXPECT_TRUE(p.hs.messages.shown.empty());
}
