// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view's own steps of the frame tick and of SetInterfaceProject, for the view window's
// picture (frmGraph.pic1, drawn through frmGraph.gr).
//
// The frame tick runs, while the view window is open (its flag is 1), in this order:
//   PrepareFrame(f);   // the picture shown and made visible, painted black, a fresh Zbuf
//   DrawScenery(f);    // 3D: background (picture or horizon), ground, pool; plan: pool, grid
// and then draws the jets. Each step reads the check marks of the display menu items itself.
#include <string>

namespace quillon {

class Fountain;

// The projection follows the check mark of the 3D view item (mnuVievPersp).
void SyncViewMode(Fountain& f);
// A point the projection found at or behind the camera hides the view picture.
void ShowProjectionVerdict(Fountain& f);
// Frame preparation. Shows "Ошибка при открытии Z-буфера" when the depth buffer cannot be had;
// the frame then draws without depth test.
void PrepareFrame(Fountain& f);
// Background, ground and pool (3D view) or pool and grid (plan), each under its menu item.
void DrawScenery(Fountain& f);

// `print point X Y Z` of the automation runner: projects the model point as the drawing does
// (into Xpic, Ypic, with the depth test) and answers "Xpic Ypic FlagVisible".
std::string PrintPoint(Fountain& f, long long x, long long y, long long z);

// The camera, pool and background steps of SetInterfaceProject: the view panel, the pool panel
// and the background panel from ModelState.
void SetInterfaceView(Fountain& f);

}  // namespace quillon
