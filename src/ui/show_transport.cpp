// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/show_transport.h"

#include "ui/fountain.h"

namespace quillon {

// Makes Space one play and stop switch for all windows; for the show it sets the option buttons,
// so buttons and playback agree.
void ToggleShowPlayback(Fountain& f) {
  if (f.ms.audio.FlagOpenWave) {
    SoundDevice* d = f.sv.sound;
    if (!d) return;
    if (d->isPlaying())
      d->pause();
    else
      d->play();
    return;
  }
  ProgramWindow& w = f.frmProgram;
  if (f.ms.playback.Pusk)
    w.optStopProgr.setValue(true);
  else if (w.optPuskProgr.Enabled())
    w.optPuskProgr.setValue(true);
}

void InstallSpaceKey(Fountain& f) {
  for (Form* fm : f.forms()) {
    // Copied before the assignment below replaces it; a window without a handler gives an empty
    // one.
    auto own = fm->KeyPress;
    fm->KeyPress = [&f, own](int& key) {
      if (key == kSpaceKey) {
        ToggleShowPlayback(f);
        key = 0;
        return;
      }
      if (own) own(key);
    };
  }
}

}  // namespace quillon
