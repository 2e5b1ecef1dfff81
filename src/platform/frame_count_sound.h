// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound track whose position is the frame count: frame n stands at n * P ms. An offline render
// (the video export) drives it, so that its frame n sees the track exactly where a live run sees
// it at that frame, however long the frame took to draw. It plays nothing.
#include "platform/services.h"

namespace quillon {

class FrameCountSound : public SoundDevice {
 public:
  bool open(const std::string& path) override;
  void close() override { open_ = false; }
  void play() override { playing_ = true; }
  void pause() override { playing_ = false; }
  void stop() override { playing_ = false; }
  // A seek moves the frame count to the frame the position falls in.
  void seek(double ms) override;
  double lengthMs() override { return open_ ? length_ : 0; }
  double positionMs() override { return open_ ? static_cast<double>(frame_) * periodMs_ : 0; }
  bool isPlaying() const override { return open_ && playing_; }

  void setPeriod(double ms) { periodMs_ = ms > 0 ? ms : 1; }
  void setFrame(long long n) { frame_ = n < 0 ? 0 : n; }
  long long frame() const { return frame_; }

 private:
  bool open_ = false, playing_ = false;
  double length_ = 0, periodMs_ = 40;
  long long frame_ = 0;
};

}  // namespace quillon
