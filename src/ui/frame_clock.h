// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame clock's two halves, which a front end calls around its wait.
namespace quillon {

class Fountain;

// The start of a frame: the clock read, then one frame tick.
void FrameBegin(Fountain& f);
// The end of a frame after the wait: the measured frame length shown, red when it overran.
void FrameEnd(Fountain& f);

}  // namespace quillon
