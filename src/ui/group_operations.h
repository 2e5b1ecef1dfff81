#pragma once
// Operations of the group windows that write controls as well as ModelState.
#include <string>

#include "model/geometry.h"

namespace quillon {

class Fountain;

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

// A number as a label shows it: up to 15 significant digits, no exponent for usual sizes,
// "0.5" not ".5".
std::string NumberText(double v);
// A number rounded to at most 2 decimals, halves to even.
std::string Round2Text(double v);
// An angle in steps of 1/1.1 degree as degrees with at most 2 decimals.
std::string DegreesText(Long steps);

}  // namespace quillon
