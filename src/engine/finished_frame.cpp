// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frame_tick.h"

namespace quillon {

FinishedFrame FinishedFrameOf(const ModelState& m, const DisplaySwitches& sw, const Surface& picture) {
  FinishedFrame f;
  f.periodMs = sw.period;
  f.showFrame = m.playback.KadrPos;
  const bool track = m.audio.FlagOpenWave != 0;
  // An open track's position wins over the program's; without one, frame 50 at 40 ms gives 2000.
  f.showTimeMs = track ? static_cast<double>(m.audio.PositionWaveMsec) : static_cast<double>(m.playback.KadrPos) * sw.period;
  f.running = track || m.playback.Pusk != 0;
  // Picture and heads are borrowed by pointer, so both must outlive the frame's delivery.
  f.picture = &picture;
  f.pictureDrawn = sw.viewOpen;
  f.heads = &m.frameHeads;
  return f;
}

}  // namespace quillon
