// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "ui/fountain.h"

namespace quillon {

// Works out where the tool windows stand around the main window and puts them there. StartLayout
// only computes the list from the windows' present sizes, PlaceWindow applies one entry, and
// StartPosWindModel applies them all and then hands the list to the arrangement.
std::vector<LayoutPlace> StartLayout(const Fountain& f) {
  const Form& mdi = f.frmMDI;
  const int L0 = mdi.Left();
  const int T0 = mdi.Top() + 750;
  const Form &view = f.frmView, &fon = f.frmFon, &pos = f.frmPosition, &nas = f.frmNasadki;
  const Form &sw = f.frmSwitchGroupe, &grp = f.frm1, &prog = f.frmProgram;
  auto& self = const_cast<Fountain&>(f);
  // The middle column gets the width the two others leave. The absolute value keeps it from going
  // negative: 10000 - 6000 - 5000 gives 1000.
  const int diagW = std::abs(mdi.Width() - view.Width() - sw.Width()), diagH = 1995;
  const int sideL = L0 + view.Width() + diagW;
  const int posTop = T0 + view.Height() + fon.Height();
  return {
      {&self.frmView, L0, T0, view.Width(), view.Height(), true},
      {&self.frmFon, L0, T0 + view.Height(), fon.Width(), fon.Height(), true},
      {&self.frmPosition, L0, posTop, pos.Width(), pos.Height(), true},
      {&self.frmDiagram, L0 + view.Width(), T0, diagW, diagH, true},
      {&self.frmGraph, L0 + view.Width(), T0 + diagH, diagW, fon.Height() + view.Height() + pos.Height() + nas.Height() - diagH,
       true},
      {&self.frmSwitchGroupe, sideL, T0, sw.Width(), sw.Height(), true},
      {&self.frm1, sideL, T0 + sw.Height(), grp.Width(), grp.Height(), true},
      {&self.frmNasadki, sideL, T0 + sw.Height() + grp.Height(), nas.Width(), nas.Height(), true},
      {&self.frmProgram, L0, posTop + pos.Height(), prog.Width(), prog.Height(), false},
  };
}

void PlaceWindow(Fountain& f, const LayoutPlace& p) {
  p.form->Move(p.left, p.top, p.width, p.height);
  if (p.shown) p.form->Show(&f.frmMDI);
  if (p.form == &f.frmDiagram) f.ms.render.redrawDiagram = 1;
}

void StartPosWindModel(Fountain& f) {
  // The whole list is computed before the first move, so all places rest on the same sizes.
  const std::vector<LayoutPlace> places = StartLayout(f);
  for (const LayoutPlace& p : places) PlaceWindow(f, p);
  f.arrangement.laidOut(places);
}

}  // namespace quillon
