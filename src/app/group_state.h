// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current group and its working copy: the values the group window's controls write and the
// single-group computations read, plus the draw range of the frame tick.
#include "app/numbers.h"
#include "app/records.h"

namespace quillon {

struct GroupWorkingCopy {
  Long Ngr = 0;                  // current group 0..15 (during a tick: the group being drawn)
  Long NgrMax = 15;              // highest group index in use 0..15
  Long NgrShow = 15;             // last group drawn while Solo is off 0..15
  Byte NgrBeg = 0;               // first group the frame tick visits 0..15
  Byte NgrEnd = 15;              // last group the frame tick visits 0..15
  Long flagInterfaceGroupe = 0;  // 1 while SetInterfaceGroupe writes the group controls, else 0
  Long flagInterface = 0;        // 1 while SetInterfaceProject writes the controls, else 0

  // The working copy of the current group's record; units and ranges in app/records.h.
#define QUILLON_WORKING_MEMBER(pos, name, type, def, start, drawn, drawDef) type name = def;
  QUILLON_GROUP_FIELDS(QUILLON_WORKING_MEMBER)
#undef QUILLON_WORKING_MEMBER
};

}  // namespace quillon
