// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The video export: the show rendered offline at any size in a program instance of its own,
// frame n exactly as the live view draws it at show position n, encoded by the `ffmpeg` program
// (or written as a PNG sequence), with progress, cancel and a check of the finished file.
#include <cstdint>
#include <memory>
#include <string>

#include "io/video_encoding.h"
#include "platform/frame_count_sound.h"
#include "platform/headless.h"

namespace quillon {

class Fountain;

// The frames an export covers: program frames first .. first + count - 1.
struct VideoRange {
  long long first = 0;
  long long count = 0;
};
// With a track open: the whole track (or the frames of the chosen scenes on it); else the whole
// program or the chosen scenes, each to the end of its last beat.
VideoRange ExportRange(Fountain& live, const VideoSettings& v);
// The first frame of scene s of the program at period P, and the frame past the program's last.
long long SceneStartFrame(const Fountain& f, Long scene);
long long ProgramEndFrame(const Fountain& f);

// A second program loaded with the live one's document: its project, view switches, camera,
// frame period and sound track; its view picture is width x height and its sound clock is the
// frame count. It sends nothing anywhere.
class OfflineShow {
 public:
  OfflineShow(Fountain& live, const VideoSettings& v, std::uint32_t seed);
  ~OfflineShow();
  // Positions the show at program frame `first` (the next render draws it), the frames before it
  // drawn so that the water is in the air as in a run that came from the start.
  void startAt(long long first);
  // Draws the next frame and steps on.
  void renderNext();
  const Surface& picture() const;
  Fountain& program() { return *f_; }
  long long nextFrame() const { return next_; }

 private:
  RecordingMessageBox messages_;
  FrameCountSound sound_;
  XorShiftRandom random_;
  MemorySettings settings_;
  std::unique_ptr<Fountain> f_;
  std::uint32_t seed_;
  long long next_ = 0;
  bool track_ = false;
};

struct VideoOutcome {
  bool ok = false;
  bool cancelled = false;
  std::string message;     // what the user is told when it did not work
  long long frames = 0;    // frames written
  double renderMs = 0, convertMs = 0, encodeMs = 0;  // time spent drawing, converting, writing
};

// The export as the dialog and the runner start it: renders, encodes, reports progress through
// the program's progress service, checks the file and puts it under its name only when it is
// whole. A failure or a cancel leaves no file of this export behind; a failure's message goes to
// the message box too. seed: the drops' random numbers, as the live program's generator would
// be seeded for the same picture.
VideoOutcome ExportVideo(Fountain& live, const VideoSettings& v, std::uint32_t seed);
// The music of the whole track (or silence as long as the program) on channel 1 and the show's
// LTC on channel 2, at the timecode window's rate and offset, as a stereo 16-bit 48 kHz WAV
// file, encoded by `ffmpeg`; it takes its name only when whole. frames: the show frames it spans.
VideoOutcome ExportLtcWav(Fountain& live, const std::string& path);
// The seed of an export: the next number of the program's generator.
std::uint32_t ExportSeed(Fountain& live);

}  // namespace quillon
