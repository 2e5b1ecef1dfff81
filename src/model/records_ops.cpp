// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/records_ops.h"
#include "model/stream_types.h"

namespace quillon {

// Moves values between the working variables and the records of the project and the groups. The
// field-list macros expand one piece of code per field, so a field added to a list reaches each
// function that uses that list. Group writes go to the record numbered Ngr, which therefore has to
// be set first.
void InitProject(ModelState& m) {
  auto& p = m.stores.ProjectRecord;
#define QUILLON_INIT_PROJECT(pos, part, name, start, put, restored) \
  SetStart(m.part.name, start);                                    \
  if (HasStart(start)) p[pos] = ToRecord(m.part.name);
  QUILLON_PROJECT_FIELDS(QUILLON_INIT_PROJECT)
#undef QUILLON_INIT_PROJECT
}

void WriteWorkingToRecord(ModelState& m, int from, int to) {
  const int g = m.group.Ngr;
  for (int j = from; j <= to; ++j) m.stores.GR(g, j) = WorkingValue(m, j);
}

// A position outside the field list yields what the record already holds, so writing a range
// across it changes nothing there.
Long WorkingValue(const ModelState& m, int j) {
  switch (j) {
#define QUILLON_WORKING_VALUE(pos, name, type, def, start, drawn, drawDef) \
  case pos:                                                                \
    return ToRecord(m.group.name);
    QUILLON_GROUP_FIELDS(QUILLON_WORKING_VALUE)
#undef QUILLON_WORKING_VALUE
    default:
      return m.stores.GR(m.group.Ngr, j);
  }
}

void LoadWorkingFromRecord(ModelState& m) {
  // An Ngr outside the table reads the nearest group: -1 reads group 0, 20 reads group 15.
  const int g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
#define QUILLON_LOAD_WORKING(pos, name, type, def, start, drawn, drawDef) FromRecord(m.group.name, m.stores.GR(g, pos));
  QUILLON_GROUP_FIELDS(QUILLON_LOAD_WORKING)
#undef QUILLON_LOAD_WORKING
}

void InitGroupes(ModelState& m) {
#define QUILLON_GROUP_START(pos, name, type, def, start, drawn, drawDef) m.group.name = start;
  QUILLON_GROUP_FIELDS(QUILLON_GROUP_START)
#undef QUILLON_GROUP_START
  for (int g = 0; g < kGroups; ++g) {
    // Both WriteWorkingToRecord and SetTypeStream take their target from Ngr.
    m.group.Ngr = g;
    WriteWorkingToRecord(m, grp::Speed, grp::ColorB);
    m.group.TypeStream = 10;
    m.stores.GR(g, grp::TypeStream) = 10;
    SetTypeStream(m);
    // Has to follow SetTypeStream, so that the record gets the values of preset 10.
    WriteWorkingToRecord(m, grp::DopPic, grp::TypeNasadki);
  }
  m.group.Ngr = 0;
  // From here each sample value is set twice, in the working copy and in record 0, because no bulk
  // write follows.
  m.group.GroupeView = 1;
  m.stores.GR(0, grp::GroupeView) = 1;
  m.group.Height = 500;
  m.stores.GR(0, grp::Height) = 500;
  m.group.TypeStream = 10;
  m.stores.GR(0, grp::TypeStream) = 10;
  SetTypeStream(m);
  m.group.Rad = 0;
  m.stores.GR(0, grp::Rad) = 0;
  m.group.Nstr = 1;
  m.stores.GR(0, grp::Nstr) = 1;
  m.group.TypeNasadki = 5;
  m.stores.GR(0, grp::TypeNasadki) = 5;
}

void PutProject(ModelState& m, bool cameraRotationOn) {
  auto& p = m.stores.ProjectRecord;
#define QUILLON_PUT_PROJECT(pos, part, name, start, put, restored) \
  if (put == 1 || (put == 2 && !cameraRotationOn)) p[pos] = ToRecord(m.part.name);
  QUILLON_PROJECT_FIELDS(QUILLON_PUT_PROJECT)
#undef QUILLON_PUT_PROJECT
  // Solo is never saved: a loaded project shows every group.
  p[prj::NgrShow] = 15;
}

void GetProject(ModelState& m) {
  const auto& p = m.stores.ProjectRecord;
#define QUILLON_GET_PROJECT(pos, part, name, start, put, restored) \
  if (restored) FromRecord(m.part.name, p[pos]);
  QUILLON_PROJECT_FIELDS(QUILLON_GET_PROJECT)
#undef QUILLON_GET_PROJECT
}

}  // namespace quillon
