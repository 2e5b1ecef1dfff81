// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/video_commands.h"

#include <ostream>

#include "script/runner.h"
#include "ui/fountain.h"
#include "ui/video_export.h"

namespace quillon {

namespace {

[[noreturn]] void fail(const std::string& why) { throw ScriptError{why}; }

// "progress N/M" about every tenth of the way, and at the end; with a cancel frame, the line of
// that frame too, and then the Cancel button pressed as a user would press it.
class ScriptProgress : public ProgressReporter {
 public:
  // A cancelAt of -1, which RunVideoCommand passes when the line has no cancel word, is meant to
  // match no frame count.
  ScriptProgress(std::ostream& out, long long cancelAt) : out_(out), cancelAt_(cancelAt) {}
  void begin(const std::string&, long long total) override {
    total_ = total;
    shown_ = 0;
  }
  bool update(long long done, const std::string&) override {
    // Totals below 10 would give a step of 0 and a division by zero below, so the step is at least
    // 1.
    const long long step = total_ / 10 > 0 ? total_ / 10 : 1;
    const bool cancel = done == cancelAt_;
    // A line is due when done enters another step than the one last shown. With a total of 95 the
    // step is 9: after 9 was shown, 17 stays silent (17 / 9 is still 1) and 18 prints. The end
    // prints even when it falls inside a step.
    if (done == total_ || done / step != shown_ / step || cancel) {
      out_ << "progress " << done << "/" << total_ << "\n";
      shown_ = done;
    }
    // False asks the export to stop; the progress line for that frame has already been written.
    return !cancel;
  }
  void end() override { out_.flush(); }

 private:
  std::ostream& out_;
  long long cancelAt_;
  long long total_ = 0, shown_ = 0;
};

int Quality(const std::string& w) {
  if (w == "draft") return 0;
  if (w == "normal") return 1;
  if (w == "high") return 2;
  fail("quality draft|normal|high");
}

// `ltc-wav PATH`: the music with the show's LTC beside it, as the timecode window writes it.
void RunLtcWav(Fountain& f, const std::vector<std::string>& w, std::ostream& out) {
  if (w.size() != 2) fail("ltc-wav PATH");
  // An export that fails is reported as output and throws nothing, so the script goes on; only
  // wrong words stop it.
  const VideoOutcome r = ExportLtcWav(f, w[1]);
  if (r.ok)
    out << "ltc-wav: " << r.frames << " frames\n";
  else
    out << "ltc-wav: failed\n";
}

}  // namespace

bool RunVideoCommand(Fountain& f, const std::vector<std::string>& w, std::ostream& out) {
  if (w[0] == "ltc-wav") {
    RunLtcWav(f, w, out);
    return true;
  }
  const bool video = w[0] == "export-video", png = w[0] == "export-png";
  if (!video && !png) return false;
  if (w.size() < 2) fail(w[0] + " needs a " + (video ? "file" : "folder"));
  // The stored settings are the starting point. Size, sound, quality and ltc keep their stored
  // values unless the line names them, while format, path, camera, perspective and range are set
  // afresh.
  VideoSettings v = LoadVideoSettings(f.ms.extra);
  v.format = video ? VideoFormat::Mp4 : VideoFormat::PngSequence;
  v.path = w[1];
  v.cameraProgram = f.frmView.chkRotation.Value() == 1;
  v.perspective = f.frmMDI.mnuVievPersp.Checked();
  v.wholeProgram = true;
  long long cancelAt = -1;
  size_t k = 2;
  // The size has no keyword, so two more words are taken as W H unless the first of them is an
  // option. A lone number falls through to the usage error below.
  if (k + 1 < w.size() && w[k] != "from" && w[k] != "nosound" && w[k] != "quality" && w[k] != "ltc" &&
      w[k] != "cancel") {
    const long long wd = ParseInteger(w[k]), ht = ParseInteger(w[k + 1]);
    if (wd < kVideoMinSide || ht < kVideoMinSide || wd > kVideoMaxWidth || ht > kVideoMaxHeight)
      fail("frame size out of range");
    v.width = static_cast<int>(wd);
    v.height = static_cast<int>(ht);
    k += 2;
  }
  // Options may come in any order, and a repeated one overrides the earlier. An option lacking its
  // words, or a video option on export-png, matches no branch and ends in the usage error.
  while (k < w.size()) {
    // Needs all four words: `from 2 to 5` sets scenes 2 and 5 and moves k on by 4. Equal scenes
    // are accepted.
    if (video && w[k] == "from" && k + 3 < w.size() && w[k + 2] == "to") {
      v.wholeProgram = false;
      v.fromScene = ParseInteger(w[k + 1], 0, 99);
      v.toScene = ParseInteger(w[k + 3], 0, 99);
      if (v.toScene < v.fromScene) fail("the last scene comes before the first");
      k += 4;
    } else if (video && w[k] == "nosound") {
      v.sound = false;
      ++k;
    } else if (video && w[k] == "quality" && k + 1 < w.size()) {
      v.quality = Quality(w[k + 1]);
      k += 2;
    } else if (video && w[k] == "ltc") {
      v.ltc = true;
      ++k;
    } else if (w[k] == "cancel" && k + 1 < w.size()) {
      cancelAt = ParseInteger(w[k + 1]);
      if (cancelAt < 1) fail("cancel: a frame count from 1");
      k += 2;
    } else {
      fail(video ? "export-video PATH [W H] [from SCENE to SCENE] [nosound] [quality Q] [ltc] [cancel N]"
                 : "export-png FOLDER [W H] [cancel N]");
    }
  }
  ScriptProgress progress(out, cancelAt);
  ProgressReporter* before = f.sv.progress;
  // The reporter lives on this stack frame, so the previous one is put back before the function
  // returns.
  f.sv.progress = &progress;
  const VideoOutcome r = ExportVideo(f, v, ExportSeed(f));
  f.sv.progress = before;
  if (r.ok)
    out << w[0] << ": " << r.frames << " frames\n";
  else if (r.cancelled)
    out << w[0] << ": " << r.message << "\n";  // what the export window's status says after a cancel
  else
    out << w[0] << ": failed\n";
  // A cancelled or failed export still counts as a line that ran.
  return true;
}

}  // namespace quillon
