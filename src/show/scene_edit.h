// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene editor's store operations: the program's frame total with an edit applied, the
// scene clipboard and the insertion of a copy of a scene. They work on the stores alone; the
// editor window runs them and refreshes its controls.
#include "app/model_state.h"

namespace quillon {

// The message every operation shows when the program would grow past 32000 frames.
inline constexpr const char* kTooManyFrames = "Число кадров в программе не должно быть больше 32000 ";

// A scene's beats per pass, passes and beat length as an edit would leave them.
struct SceneTiming {
  Long length = 0;     // beats per pass
  Long NumRepeat = 0;  // passes
  Long temp = 0;       // ms per beat
};

// True for the parameters that belong to a group (copied per group); false for the scene
// values NumRepeat, length, EndProgr and temp, kept in group 0's block.
bool IsGroupParam(int p);
// Frames of scenes 0..TotalScenInProgr at frame period P, with scene s taking `edited` instead
// of its stored timing; summed in double without rounding.
double ProgramFramesWith(const ModelState& m, int s, const SceneTiming& edited, double P);
// The stored timing of scene s.
SceneTiming StoredTiming(const Stores& stores, int s);

// "CopyGr": group g of scene s and the scene's timing into the clipboard (mode 1).
void CopyScen_Gr(Stores& stores, int s, int g);
// "CopyAll": every group of scene s, its timing and end flag into the clipboard (mode 2).
void CopyScen_All(Stores& stores, int s);
// "Replace" into scene s for the shown group g. Returns false when nothing was pasted because
// the program would exceed 32000 frames (mode 2 only); an empty clipboard pastes nothing and
// answers true.
bool ReplaceScen(ModelState& m, int s, int g, double P);
// The clipboard's text for Label82 after a copy.
std::string ClipboardText(const Stores& stores, int s);

enum class InsertResult { Inserted, TooManyFrames, ProgramFull };
// "Insert": scene s duplicated and the program's later scenes moved up by one; the end flag of
// s moves to its copy. TotalScenInProgr and TotalKadrInProgr must be current.
InsertResult InsertScen(ModelState& m, int s, double P);

}  // namespace quillon
