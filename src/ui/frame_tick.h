#pragma once
// The frame tick and the frame clock as the windows drive them.
#include "engine/display_switches.h"

namespace quillon {

class Fountain;

// The menu check marks, open flags and the period the tick reads, as they stand now.
DisplaySwitches ReadDisplaySwitches(const Fountain& f);
// One frame of the animation.
void FrameTick(Fountain& f);
// The frame clock: the start of a frame (tick included) and its end after the wait.
void FrameBegin(Fountain& f);
void FrameEnd(Fountain& f);

}  // namespace quillon
