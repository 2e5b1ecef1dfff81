// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner's words for the beats of the sound track and the track strip.
#include <string>
#include <vector>

namespace quillon {

class Fountain;

// `beats ...` lines; false when the line is not one of them.
bool RunBeatCommand(Fountain& f, const std::vector<std::string>& w);
// print BeatTempo, BeatCount, BeatMark N, BeatConfidence, BeatTempoAt MS.
void RegisterBeatPrinters();

}  // namespace quillon
