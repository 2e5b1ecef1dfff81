// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/started_program.h"
#include "ui/video_export_window.h"

using namespace quillon;

namespace {

// An encoder that is not installed.
struct NoEncoder : ProcessRunner {
  // start() fails and fills in the error text; the other methods do nothing and report a program
  // that is not running.
  struct Missing : ChildProcess {
    bool start(const std::string&, const std::vector<std::string>&, std::string& error) override {
      error = "No such file or directory";
      return false;
    }
    bool running() override { return false; }
    bool write(const char*, std::size_t) override { return false; }
    std::int64_t bytesToWrite() override { return 0; }
    void waitForBytesWritten(int) override {}
    bool finish(int, int& code) override {
      code = -1;
      return true;
    }
    void kill() override {}
    std::string output() override { return {}; }
    std::string errorOutput() override { return {}; }
  };
  std::unique_ptr<ChildProcess> create() override { return std::make_unique<Missing>(); }
};

// The 200 by 100 picture is unlike any preset, so a test can tell when the dialog takes its size
// from the view.
struct Dialog : test::StartedProgram {
  NoEncoder none;
  VideoExportWindow& w = f.frmVideo;
  Dialog() : StartedProgram(200, 100, [this](Services& s) { s.processes = &none; }) {}
};

// The view and the camera switch are set before the menu is chosen, because opening is what copies
// them into the dialog. The size boxes stay locked until the entry for a typed size is picked.
TEST(VideoExportWindow, TheMenuOpensItPresetFromTheViewAndTheProject) {
  Dialog d;
  d.f.frmMDI.mnuVievIzo.choose();
  d.f.frmView.chkRotation.setValue(1);
  d.f.frmMDI.mnuExportVideo.choose();
  EXPECT_TRUE(d.w.Visible());
  EXPECT_TRUE(d.w.optView(1).Value());
  EXPECT_EQ(d.w.chkCamera.Value(), 1);
  EXPECT_EQ(d.w.txtWidth.Text(), "1280");
  EXPECT_EQ(d.w.txtHeight.Text(), "720");
  EXPECT_FALSE(d.w.txtWidth.Enabled());
  // No track: the range is the program, and there is no sound to include.
  EXPECT_EQ(d.w.optRange(0).Caption(), "Вся программа");
  EXPECT_FALSE(d.w.chkSound.Enabled());
  // Entry 0 stands for the size of the view, here 200 by 100.
  d.w.cboSize.setListIndex(0);
  EXPECT_EQ(d.w.txtWidth.Text(), "200");
  EXPECT_EQ(d.w.txtHeight.Text(), "100");
}

// There is no confirming step: each edit is written to the project's keys straight away. The
// second half goes the other way, from the keys to the controls.
TEST(VideoExportWindow, EveryChangeGoesIntoTheProjectsVideoKeysAndComesBackAfterARestore) {
  Dialog d;
  d.w.open();
  d.w.txtFile.setText("/tmp/show.mp4");
  // Entry 4 is the typed size; it has to be chosen before the boxes accept one.
  d.w.cboSize.setListIndex(4);
  EXPECT_TRUE(d.w.txtWidth.Enabled());
  d.w.txtWidth.setText("641");
  d.w.txtHeight.setText("481");
  d.w.cboQuality.setListIndex(2);
  d.w.optRange(1).setValue(true);
  d.w.txtTo.setText("3");
  // The key already holds "0" although the box has not been touched yet.
  EXPECT_EQ(d.m.extra.get("video.ltc"), "0");
  d.w.chkLtc.setValue(1);
  EXPECT_EQ(d.m.extra.get("video.ltc"), "1");
  EXPECT_EQ(d.m.extra.get("video.path"), "/tmp/show.mp4");
  EXPECT_EQ(d.m.extra.get("video.width"), "641");
  EXPECT_EQ(d.m.extra.get("video.height"), "481");
  EXPECT_EQ(d.m.extra.get("video.quality"), "2");
  EXPECT_EQ(d.m.extra.get("video.whole"), "0");
  EXPECT_EQ(d.m.extra.get("video.to"), "3");
  // An unusable size is not kept; the last usable one stays.
  d.w.txtWidth.setText("9");
  EXPECT_EQ(d.m.extra.get("video.width"), "641");

  // A load or an undo puts other keys in: the open dialog shows them.
  d.m.extra.set("video.width", "1920");
  d.m.extra.set("video.height", "1080");
  d.m.extra.set("video.quality", "0");
  d.m.extra.set("video.ltc", "0");
  // Putting keys into the store is followed by this call, which makes the dialog read them again.
  // 1920 by 1080 matches a preset, so the list goes to entry 2 and not back to the typed size.
  d.f.extraRestored();
  EXPECT_EQ(d.w.chkLtc.Value(), 0);
  EXPECT_EQ(d.w.cboSize.ListIndex(), 2);
  EXPECT_EQ(d.w.txtWidth.Text(), "1920");
  EXPECT_EQ(d.w.cboQuality.ListIndex(), 0);
}

// Covers a side that is too small, one that is not a number, one that is too large and an empty
// one. The reason appears in the dialog's own status line and no message box opens.
TEST(VideoExportWindow, TypedValuesThatCannotBeUsedAreRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {{"15", "720"}, {"1280", "abc"}, {"7681", "720"}, {"", "720"}};
  for (const auto& [wd, ht] : cases) {
    // A fresh dialog for each case, so the status text can only come from this click.
    Dialog d;
    d.w.open();
    d.w.txtFile.setText("/tmp/x.mp4");
    d.w.cboSize.setListIndex(4);
    d.w.txtWidth.setText(wd);
    d.w.txtHeight.setText(ht);
    d.w.cmdExport.Click();
    EXPECT_NE(d.w.lblStatus.Caption().find("Размер кадра"), std::string::npos) << wd << "x" << ht;
    EXPECT_TRUE(d.hs.messages.shown.empty());
  }
  // Here the size is the usable default and the file name is what is lacking, so the other reason
  // has to appear.
  Dialog d;
  d.w.open();
  d.w.cmdExport.Click();
  EXPECT_EQ(d.w.lblStatus.Caption(), "Выберите файл видео");
}

// The failed start has to give the installation hint in place of the system's error text, and just
// once. The dialog then switches to format 1, where the path names a folder and not a file, so the
// label changes with it.
TEST(VideoExportWindow, AMissingEncoderIsSaidOnceAndThePngSequenceIsOffered) {
  Dialog d;
  d.w.open();
  d.w.txtFile.setText("/tmp/quillon-no-encoder.mp4");
  d.w.cboSize.setListIndex(4);
  d.w.txtWidth.setText("32");
  d.w.txtHeight.setText("32");
  d.w.cmdExport.Click();
  ASSERT_EQ(d.hs.messages.shown.size(), 1u);
  EXPECT_EQ(d.hs.messages.shown[0], MissingFfmpegText());
  EXPECT_NE(MissingFfmpegText().find("пакет Debian «ffmpeg»"), std::string::npos);
  EXPECT_TRUE(d.w.optFormat(1).Value());
  EXPECT_EQ(d.w.Label1.Caption(), "Папка:");
}

}  // namespace
