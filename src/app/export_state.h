// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image, animation and recording exports.
#include <string>

#include "app/numbers.h"

namespace quillon {

struct ExportState {
  Long CtKadrAnim = 0;      // animation frame counter, +1 per tick while the show's start option is on
  Long CtZapis = 0;         // head bytes recorded so far, 0 while no recording goes on
  std::string TplFile;      // the recording file chosen when the recording was switched on
  Long TplHeader = -1;      // frame count last written into the open recording's header, -1 none
  std::string AnimFolder;   // folder of the animation frames, the user's last choice
  bool AnimUnsynced = false;  // frames written since the last sync: synced once the recording ends
};

}  // namespace quillon
