// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each control of each window sets, as a user reads it: a short name, the unit, and for a
// slider how its value reads in that unit. The tool tips and the names of the history's steps
// are made from it, so that both say the same, and a slider's range is read from the slider
// itself, so that a tool tip cannot promise a range the slider does not have.
#include <string>

namespace quillon {

class Control;
class Fountain;

// What a step on the control changes, and so what its name in the history adds to the short
// name: the group shown, the scene of the program editor, the camera scene.
enum class Scope { None, Group, SceneGroup, Scene, CameraScene };

struct ControlHelp {
  const char* control;  // the control's name; every element of an array alike
  const char* name;     // short, as a step of the history is named: "Высота струи"
  const char* unit;     // "" when the value has none
  // A slider shows scale * Value + offset in unit; scale 0: no range is shown.
  double scale = 0;
  double offset = 0;
  Scope scope = Scope::None;
  const char* tip = nullptr;  // the tool tip, where the name alone says too little
};

// The entry for c, or null when its window's table has none.
const ControlHelp* FindControlHelp(const Control& c);
// The entry for the control of that name in the window of that name.
const ControlHelp* FindControlHelp(const std::string& form, const std::string& control);
// What c's tool tip says from its entry: the name (or the longer tip), the unit in brackets,
// and a slider's range read from the slider: "Высота струи (м) — от 0 до 20".
std::string HelpToolTip(const Control& c, const ControlHelp& h);
// The step a user's action on c is named by in the history ("" when the table has no entry):
// the short name, and the group or scene the step changes: "Высота струи группы 3".
std::string HelpStepName(const Fountain& f, const Control& c);
// Gives every control of every window with an entry its tool tip; a tool tip a window set
// itself stays.
void InstallToolTips(Fountain& f);

}  // namespace quillon
