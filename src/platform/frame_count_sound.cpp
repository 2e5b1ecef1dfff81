// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_count_sound.h"

#include <cmath>

#include "platform/sound_file.h"

namespace quillon {

// Takes a track's length from its file and turns seek positions into frame numbers.
bool FrameCountSound::open(const std::string& path) {
  const SoundFileInfo info = ReadSoundInfo(path);
  open_ = info.ok;
  length_ = info.ok ? info.lengthMs : 0;
  frame_ = 0;
  playing_ = false;
  return open_;
}

void FrameCountSound::seek(double ms) {
  // At 40 ms a frame, 95 ms falls in frame 2.
  setFrame(ms > 0 ? static_cast<long long>(std::floor(ms / periodMs_)) : 0);
}

}  // namespace quillon
