// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editors' values that "Запись" has not written yet: the program editor's and the camera
// program editor's. Asked about before the user takes an editor to another scene or group by
// hand, and marked beside the editor's writing button while they stand.
namespace quillon {

class Fountain;
class Control;
class Label;

// The program editor shows values for its scene and group that differ from the show program.
bool EditorUnwritten(Fountain& f);
// The camera program editor shows values for its camera scene that differ from the camera
// program.
bool CameraEditorUnwritten(Fountain& f);

// Before the program editor leaves its scene or group because the user moved selector: with
// unwritten values, asks Write, Discard or Cancel. True when the change may go on (Write has
// written them); false on Cancel, when the caller puts its selector back. A change that is no
// action of the user's on selector (playback, the camera program) asks nothing.
bool SettleUnwrittenEditor(Fountain& f, const Control& selector);
// The same for the camera program editor and its camera-scene selector.
bool SettleUnwrittenCameraEditor(Fountain& f, const Control& selector);

// An editor's "не записано" mark as both editors show it, hidden until values are unwritten.
void StyleUnwrittenMark(Label& mark);
// Shows or hides each editor's "не записано" mark as its values stand now.
void ShowUnwrittenMarks(Fountain& f);

}  // namespace quillon
