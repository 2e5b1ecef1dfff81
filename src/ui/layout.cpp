/*
 * Tiles the tool windows from the main window's origin: a column on the left, a column on the
 * right, and the diagram above the graph in between. Most positions are sums of the current sizes
 * of windows placed earlier, so the order of the moves matters.
 */
#include <cstdlib>

#include "ui/fountain.h"

namespace quillon {

void StartPosWindModel(Fountain& f) {
  Form& mdi = f.frmMDI;
  const int L0 = mdi.Left();
  const int T0 = mdi.Top() + 750;
  auto at = [&](Form& w, int left, int top) {
    w.Move(left, top, w.Width(), w.Height());
    w.Show(&mdi);
  };
  Form &view = f.frmView, &fon = f.frmFon, &pos = f.frmPosition, &diag = f.frmDiagram, &graph = f.frmGraph;
  Form &sw = f.frmSwitchGroupe, &grp = f.frm1, &nas = f.frmNasadki, &prog = f.frmProgram;
  at(view, L0, T0);
  at(fon, L0, T0 + view.Height());
  at(pos, L0, T0 + view.Height() + fon.Height());
  // abs keeps the width positive when the main window is narrower than both side columns together.
  diag.Move(L0 + view.Width(), T0, std::abs(mdi.Width() - view.Width() - sw.Width()), 1995);
  diag.Show(&mdi);
  f.ms.render.redrawDiagram = 1;
  graph.Move(L0 + view.Width(), T0 + diag.Height(), diag.Width(),
             fon.Height() + view.Height() + pos.Height() + nas.Height() - diag.Height());
  graph.Show(&mdi);
  at(sw, L0 + view.Width() + diag.Width(), T0);
  at(grp, sw.Left(), T0 + sw.Height());
  at(nas, sw.Left(), T0 + sw.Height() + grp.Height());
  // Moved under the pool panel but not shown.
  prog.Move(L0, pos.Top() + pos.Height(), prog.Width(), prog.Height());
}

}  // namespace quillon
