// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a group or the whole project into the tool windows, the follow-up of every group
// change, and the group operations that write controls as well as ModelState.
#include "model/geometry.h"

namespace quillon {

class Fountain;

// Writes ModelState into all controls, guarded by flagInterface.
void SetInterfaceProject(Fountain& f);
// Loads the current group into the working copy and its controls, guarded by flagInterfaceGroupe.
void SetInterfaceGroupe(Fountain& f);
// Recomputes the current group's tables and the draw range after a group change.
void RefreshGroupe(Fountain& f);

// The group window's ways of raising a nozzle count: through hsbNstr, or by reloading the group.
CountRaise WindowCountRaise(Fountain& f);
// GeomGroupe and KorrKvGroupe of the current group as the group window runs them.
void GeomGroupe(Fountain& f);
void KorrKvGroupe(Fountain& f);
// Flows of the current group and of the fountain into frmNasadki; the height label's warning
// colour and the jet diameter control of frm1 by the group's stream type.
void Hydravlick(Fountain& f);
// cboTypeNasadki Click: stores the nozzle type, greys out or enables the angle controls, fills
// the jet table and recomputes the flow.
void TypeNasadkiClick(Fountain& f);
// A group button was pressed (Ngr already set).
void GroupeNumSwitch(Fountain& f);
// The group-view switch of frmSwitchGroupe.
void GroupeViewSwitch(Fountain& f);

}  // namespace quillon
