// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/waveform.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quillon {

void DrawWaveform(Surface& s, const WavePeaks& peaks, int x0, int width, int top, int bottom, std::uint32_t color) {
  const int n = static_cast<int>(std::min(peaks.lo.size(), peaks.hi.size()));
  if (n == 0 || width <= 0 || bottom <= top) return;
  const int y0 = std::max(top, 0), y1 = std::min(bottom, s.height);
  if (y0 >= y1) return;
  // Rows 41 to 79 (top 41, bottom 80) give mid 60 and half 19: a peak of 1 reaches row 41, -1
  // reaches row 79, and silence is a single pixel on row 60. They come from the unclipped band, so
  // clipping does not shift the wave.
  const double mid = (top + bottom - 1) / 2.0, half = (bottom - top - 1) / 2.0;
  const int xa = std::max(x0, 0), xb = std::min(x0 + width, s.width);
  for (int x = xa; x < xb; ++x) {
    // 64 bits, because a zoomed track can be up to 1e8 columns wide and the product with the slice
    // count would overflow an int.
    const long long col = x - x0;
    int a = static_cast<int>(col * n / width), b = static_cast<int>((col + 1) * n / width);
    // With fewer slices than pixels neighbouring columns share a slice.
    if (b <= a) b = a + 1;
    float lo = peaks.lo[static_cast<size_t>(a)], hi = peaks.hi[static_cast<size_t>(a)];
    for (int k = a + 1; k < b && k < n; ++k) {
      lo = std::min(lo, peaks.lo[static_cast<size_t>(k)]);
      hi = std::max(hi, peaks.hi[static_cast<size_t>(k)]);
    }
    const int ya = std::clamp(static_cast<int>(std::lround(mid - hi * half)), y0, y1 - 1);
    const int yb = std::clamp(static_cast<int>(std::lround(mid - lo * half)), y0, y1 - 1);
    for (int y = ya; y <= yb; ++y) s.row(y)[x] = color;
  }
}

void DrawTrackWaveform(Surface& timeline, const WavePeaks& peaks, double trackLengthMs, double P, long M,
                       double zoom, double leftFrame) {
  if (!(P > 0) || M < 1 || !(trackLengthMs > 0)) return;
  const double frames = std::floor(trackLengthMs / P);
  constexpr int kTrackTop = 41;  // below the separator line at row 40
  // The unzoomed case: 60000 ms at P 40 are 1500 frames, which on M 3000 and a 757 pixel picture
  // gives 378 columns.
  if (zoom == 1 && leftFrame == 0) {
    const int width = static_cast<int>(std::min(frames * timeline.width / static_cast<double>(M), 1e6));
    DrawWaveform(timeline, peaks, 0, width, kTrackTop, timeline.height);
    return;
  }
  if (!(zoom > 0) || !std::isfinite(zoom) || !std::isfinite(leftFrame)) return;
  const double perFrame = zoom * timeline.width / static_cast<double>(M);
  // Negative once the view is scrolled right. The limits here and on width keep both, and their
  // sum in DrawWaveform, within an int.
  const double x0 = std::clamp(-leftFrame * perFrame, -1e8, 1e8);
  const int width = static_cast<int>(std::min(frames * perFrame, 1e8));
  DrawWaveform(timeline, peaks, static_cast<int>(std::lround(x0)), width, kTrackTop, timeline.height);
}

void WaveformLoader::start(const std::string& path, int slices, int waitMs) {
  cancel();
  // A short track is read here and now, whatever the machine's load: its waveform is there at
  // once, every time, and the read costs a few milliseconds at most.
  const SoundFileInfo info = ReadSoundInfo(path);
  if (info.ok && info.lengthMs <= kWaveAtOnceMs) {
    peaks_ = ReadWavePeaks(path, slices);
    ready_ = freshPending_ = true;
    return;
  }
  auto stop = std::make_shared<std::atomic<bool>>(false);
  stop_ = stop;
  // The worker holds its own copies of the path and of the shared flag, so neither depends on the
  // loader's members.
  job_ = std::async(std::launch::async, [path, slices, stop] { return ReadWavePeaks(path, slices, stop.get()); });
  // Called without fresh, so the arrival stays pending and the caller's first poll with fresh
  // still reports it.
  if (job_.wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready) poll();
}

bool WaveformLoader::poll(bool* fresh) {
  if (fresh) *fresh = false;
  if (!ready_) {
    // A zero wait makes this a mere query, so a frame tick is not held up. get() may be called
    // only once per future; ready_ keeps later calls away from it.
    if (!job_.valid() || job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    peaks_ = job_.get();
    ready_ = freshPending_ = true;
  }
  if (fresh) {
    *fresh = freshPending_;
    freshPending_ = false;
  }
  return true;
}

void WaveformLoader::cancel() {
  // The flag is set before the wait, or the wait would last for the whole read.
  if (stop_) stop_->store(true);
  if (job_.valid()) job_.wait();  // the reader checks the flag between chunks: a short wait
  job_ = {};
  stop_.reset();
  peaks_ = {};
  ready_ = freshPending_ = false;
}

}  // namespace quillon
