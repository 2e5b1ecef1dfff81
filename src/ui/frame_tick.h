// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame tick as the windows drive it.
#include "engine/display_switches.h"

namespace quillon {

class Fountain;

// The menu check marks, open flags and the period the tick reads, as they stand now.
DisplaySwitches ReadDisplaySwitches(const Fountain& f);
// One frame of the animation.
void FrameTick(Fountain& f);

}  // namespace quillon
