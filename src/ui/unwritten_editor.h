// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program editor's values that "Запись" has not written yet: asked about before the user
// takes the editor to another scene or group by hand.
namespace quillon {

class Fountain;
class Control;

// The editor shows values for its scene and group that differ from the show program.
bool EditorUnwritten(Fountain& f);
// Before the editor leaves its scene or group because the user moved selector: with unwritten
// values, asks Write, Discard or Cancel. True when the change may go on (Write has written them);
// false on Cancel, when the caller puts its selector back. A change that is no action of the
// user's on selector (playback, the camera program) asks nothing.
bool SettleUnwrittenEditor(Fountain& f, const Control& selector);

}  // namespace quillon
