// SPDX-License-Identifier: GPL-3.0-or-later
// The operations that load a group or the whole project into the tool windows, the follow-up
// of every group change, and the group operations that need the windows.
#include "ui/group_interface.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "model/head_correction.h"
#include "model/hydraulics.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"
#include "ui/fountain.h"
#include "ui/number_text.h"
#include "ui/program_editor_window.h"
#include "ui/view_scenery.h"

namespace quillon {

namespace {
constexpr std::int32_t kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
}  // namespace

CountRaise WindowCountRaise(Fountain& f) {
  CountRaise r;
  r.throughControl = [&f] { f.frm1.hsbNstr.setValue(2); };
  r.reloadGroup = [&f] { SetInterfaceGroupe(f); };
  return r;
}

void GeomGroupe(Fountain& f) { GeomGroupe(f.ms, WindowCountRaise(f)); }

void KorrKvGroupe(Fountain& f) { KorrKvGroupe(f.ms, WindowCountRaise(f)); }

void SetInterfaceProject(Fountain& f) {
  ModelState& m = f.ms;
  const Long outer = m.group.flagInterface;
  m.group.flagInterface = 1;
  m.group.NgrMax = m.stores.ProjectRecord[prj::NgrMax];
  // A file may name any group; the windows can show only the sixteen there are.
  m.group.Ngr = Clamp<Long>(m.stores.ProjectRecord[prj::Ngr], 0, kGroups - 1);
  m.group.NgrShow = m.stores.ProjectRecord[prj::NgrShow];
  SetInterfaceView(f);
  f.frm1.vsb3D.setValue(static_cast<int>(m.camera.threeD));
  SetInterfaceGroupe(f);
  m.group.flagInterface = outer;
}

void SetInterfaceGroupe(Fountain& f) {
  ModelState& m = f.ms;
  m.group.flagInterfaceGroupe = 1;
  m.group.Ngr = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
  const Long g = m.group.Ngr;
  LoadWorkingFromRecord(m);
  std::array<Long, kRecordValues> loaded;
  for (int j = 0; j < kRecordValues; ++j) loaded[j] = m.stores.GR(g, j);
  f.frm1.showGroup();
  // A value beyond its control's range reached the control clamped, and the control's
  // write-back stored the clamped value; the record keeps what it held.
  for (int j = 0; j < kRecordValues; ++j) m.stores.GR(g, j) = loaded[j];
  if (m.group.Ngr == g) {
    LoadWorkingFromRecord(m);
    f.frm1.showValuesBeyondRange();
  }
  RefreshGroupe(f);
  m.group.flagInterfaceGroupe = 0;
}

void RefreshGroupe(Fountain& f) {
  ModelState& m = f.ms;
  GroupSwitchWindow& sw = f.frmSwitchGroupe;
  if (sw.optGroupeNum.has(m.group.Ngr)) sw.optGroupeNum(m.group.Ngr).setValue(true);
  if (sw.chkSolo.Value()) {
    m.group.NgrBeg = m.group.NgrEnd = static_cast<Byte>(Clamp<Long>(m.stores.ProjectRecord[prj::Ngr], 0, kGroups - 1));
  } else {
    m.group.NgrBeg = 0;
    m.group.NgrEnd = static_cast<Byte>(Clamp<Long>(m.group.NgrShow, 0, kGroups - 1));
  }
  Hydravlick(f);
  f.frm1.setCaption(f.frmMDI.mnuEnglish.Checked() ? "  Parameters of the group" : "  Параметры группы");
}

void Hydravlick(Fountain& f) {
  ModelState& m = f.ms;
  GroupParametersWindow& w = f.frm1;
  const Long type = m.stores.GR(m.group.Ngr, grp::TypeStream);
  if (type >= 0 && type <= 18) {
    // Only the catalogue types 10..18 fix the jet diameter themselves.
    const bool own = type <= 9;
    w.hsbDstrui.setVisible(own);
    w.Label49.setVisible(own);
    w.Label48.setVisible(own);
  }
  const Flows q = ComputeFlows(m);
  w.lblHeightNum.setBackColor(q.overRated ? kRed : kWhite);
  f.frmNasadki.Label16.setCaption(" Qgr =" + SignificantText(q.Qgr, 7));
  f.frmNasadki.Label17.setCaption(" Qsum=" + SignificantText(q.Qsum, 7));
}

void TypeNasadkiClick(Fountain& f) {
  ModelState& m = f.ms;
  GroupParametersWindow& w = f.frm1;
  m.group.TypeNasadki = CInt(f.frmNasadki.cboTypeNasadki.ListIndex());
  if (m.group.Ngr >= 0 && m.group.Ngr < kGroups) m.stores.GR(m.group.Ngr, grp::TypeNasadki) = m.group.TypeNasadki;
  // A multi-jet type gives its jets their own angles.
  const bool own = m.group.TypeNasadki == 0;
  if (own) {
    w.lblAngleGrad.setCaption(DegreesText(w.vsbAngle.Value()));
    w.lblBetaGrad.setCaption(DegreesText(w.vsbAngleBeta.Value()));
  } else {
    w.lblAngleGrad.setCaption("90");
    w.lblBetaGrad.setCaption("0");
  }
  w.vsbAngle.setEnabled(own);
  w.vsbAngleBeta.setEnabled(own);
  w.chkInto.setEnabled(own);
  StruiGroupe(m);
  Hydravlick(f);
}

void GroupeNumSwitch(Fountain& f) {
  f.ms.stores.ProjectRecord[prj::Ngr] = f.ms.group.Ngr;
  SetInterfaceGroupe(f);
  InterfaceScen(f);
}

void GroupeViewSwitch(Fountain& f) {
  ModelState& m = f.ms;
  m.group.GroupeView = f.frmSwitchGroupe.chkGroupeView.Value() ? 1 : 0;
  if (m.group.Ngr >= 0 && m.group.Ngr < kGroups) m.stores.GR(m.group.Ngr, grp::GroupeView) = m.group.GroupeView;
  RefreshGroupe(f);
}

}  // namespace quillon
