// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program after the desktop start, for the group windows' tests.
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"
#include "ui/group_interface.h"
#include "support/started_program.h"

namespace quillon::test {

struct GroupWindows : StartedProgram {
  GroupParametersWindow& w = f.frm1;
  GroupSwitchWindow& sw = f.frmSwitchGroupe;
  JetsWindow& jets = f.frmParStream;
  NozzleBankWindow& bank = f.frmNasadki;

  // Records replaced wholesale and the tables and controls derived again, as a project load does.
  void reload() {
    GeomAllGroupes(m);
    StruiAllGroupes(m);
    SetInterfaceProject(f);
  }
  void select(int g) { sw.optGroupeNum(g).setValue(true); }
};

constexpr std::int32_t kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

}  // namespace quillon::test
