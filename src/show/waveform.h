// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound track's waveform under the timeline's beat grid: min/max peaks read once when the
// track opens (on a worker thread when that takes long) and drawn one column per pixel.
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "controls/surface.h"
#include "platform/sound_file.h"

namespace quillon {

// Slices read per track: enough for one column per pixel of the widest timeline.
constexpr int kWaveSlices = 4096;
// A calm blue-grey: darker than the timeline's grey so the black beat lines and the blue
// position bar stay readable over it.
constexpr std::uint32_t kWaveColor = 0x6E5A50;  // RGB(80, 90, 110)

// One min/max column per pixel of x0 .. x0 + width - 1 between rows top and bottom (bottom
// excluded), the track's silence on the middle row. Columns outside the surface are skipped.
void DrawWaveform(Surface& s, const WavePeaks& peaks, int x0, int width, int top, int bottom,
                  std::uint32_t color = kWaveColor);

// The waveform in the timeline's track rows (40 to the bottom), under the beat grid: the track
// spans frames 0 .. floor(length / P) on the scale of M frames to the picture's width, as the
// track-length bar does. The timeline draws it before the grid lines. Zoomed by `zoom` with
// frame leftFrame at column 0, it is drawn to that view.
void DrawTrackWaveform(Surface& timeline, const WavePeaks& peaks, double trackLengthMs, double P, long M,
                       double zoom = 1, double leftFrame = 0);

// Tracks up to this long have their peaks read at once, on the calling thread.
constexpr double kWaveAtOnceMs = 60000;

// Reads a track's peaks: a track of up to kWaveAtOnceMs at once, a longer one off the frame
// tick's thread. For those start() waits up to waitMs for the result; then the peaks become
// ready() on a later poll.
class WaveformLoader {
 public:
  ~WaveformLoader() { cancel(); }
  void start(const std::string& path, int slices = kWaveSlices, int waitMs = 50);
  // True once the peaks are in; the first call after they arrived also sets fresh.
  bool poll(bool* fresh = nullptr);
  const WavePeaks& peaks() const { return peaks_; }
  // Drops the peaks and stops a reading in flight.
  void cancel();

 private:
  std::shared_ptr<std::atomic<bool>> stop_;
  std::future<WavePeaks> job_;
  WavePeaks peaks_;
  bool ready_ = false;
  bool freshPending_ = false;  // arrived, not yet reported as fresh
};

}  // namespace quillon
