// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heads of a show position other than the one shown: the show's own head computation run at
// that position, nothing drawn and nothing of the present disturbed. The lighting-network output
// uses it to send a group's heads ahead of the picture.
#include "app/model_state.h"

namespace quillon {

// A show position: scene, pass, beat within the pass, frame within the beat and the frame of
// the program.
struct ShowPosition {
  Long scene = 0, pass = 0, beat = 0, frame = 0, kadrPos = 0;
};

// The position of frame f of the program as the sound-track step finds it (vrdFullPosition):
// frames past the end of the program hold its last beat. P is the frame period in ms.
ShowPosition TrackPositionAt(const ModelState& m, Long f, double P);

// The two loop switches of beat-driven playback, at their start values.
struct BeatLoops {
  bool program = true;  // "ЦиклПрогр": after the end scene, scene 0 again; else stop at scene 0
  bool scene = false;   // "ЦиклСцены": the current pass over and over
};

// The position `ahead` frame ticks after the one now shown while the program runs by beats:
// frame by frame through the passes and scenes as the loop switches lead it.
ShowPosition BeatPositionAhead(const ModelState& m, Long ahead, double P, BeatLoops loops = {});

// How the position in hand came about, which decides the beat counters the head computation
// finds outside the channels' windows.
enum class PositionSource { Track, Beats };

// The heads of the nozzles of group g at position pos into out[0..127], 0 past the group's
// nozzle count. Every value the head computation uses or leaves is put back as it was.
void HeadsOfGroupAt(ModelState& m, int g, const ShowPosition& pos, PositionSource source, double P, Single* out);

}  // namespace quillon
