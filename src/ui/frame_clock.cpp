// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fountain.h"
#include "ui/frame_clock.h"
#include "ui/frame_tick.h"

namespace quillon {

// Measures a frame from before its tick to the end of the wait, so FrameBegin must come before
// FrameEnd.
void FrameBegin(Fountain& f) {
  f.ms.playback.TimeKadrStart = f.sv.clock->nowMs();
  FrameTick(f);
}

void FrameEnd(Fountain& f) {
  f.ms.playback.TimeKadrFact = f.sv.clock->nowMs() - f.ms.playback.TimeKadrStart;
  Label& l = f.frmSwitchGroupe.Label17;
  l.setCaption(std::to_string(CLng(f.ms.playback.TimeKadrFact)));
  // Two milliseconds of grace: at a period of 40, 42 stays blue and 43 turns red.
  l.setBackColor(f.ms.playback.TimeKadrFact > f.period() + 2 ? RGB(255, 0, 0) : RGB(155, 197, 227));
}

}  // namespace quillon
