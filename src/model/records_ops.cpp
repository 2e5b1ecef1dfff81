// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/records_ops.h"
#include "model/stream_types.h"

namespace quillon {

void InitProject(ModelState& m) {
  auto& p = m.ProjectRecord;
#define QUILLON_INIT_PROJECT(pos, name, start, put, restored) \
  SetStart(m.name, start);                                    \
  if (HasStart(start)) p[pos] = ToRecord(m.name);
  QUILLON_PROJECT_FIELDS(QUILLON_INIT_PROJECT)
#undef QUILLON_INIT_PROJECT
}

void WriteWorkingToRecord(ModelState& m, int from, int to) {
  const int g = m.Ngr;
  for (int j = from; j <= to; ++j) m.GR(g, j) = WorkingValue(m, j);
}

Long WorkingValue(const ModelState& m, int j) {
  switch (j) {
#define QUILLON_WORKING_VALUE(pos, name, type, def, start, drawn, drawDef) \
  case pos:                                                                \
    return ToRecord(m.name);
    QUILLON_GROUP_FIELDS(QUILLON_WORKING_VALUE)
#undef QUILLON_WORKING_VALUE
    default:
      return m.GR(m.Ngr, j);
  }
}

void LoadWorkingFromRecord(ModelState& m) {
  const int g = Clamp<Long>(m.Ngr, 0, kGroups - 1);
#define QUILLON_LOAD_WORKING(pos, name, type, def, start, drawn, drawDef) FromRecord(m.name, m.GR(g, pos));
  QUILLON_GROUP_FIELDS(QUILLON_LOAD_WORKING)
#undef QUILLON_LOAD_WORKING
}

void InitGroupes(ModelState& m) {
#define QUILLON_GROUP_START(pos, name, type, def, start, drawn, drawDef) m.name = start;
  QUILLON_GROUP_FIELDS(QUILLON_GROUP_START)
#undef QUILLON_GROUP_START
  for (int g = 0; g < kGroups; ++g) {
    m.Ngr = g;
    WriteWorkingToRecord(m, grp::Speed, grp::ColorB);
    m.TypeStream = 10;
    m.GR(g, grp::TypeStream) = 10;
    SetTypeStream(m);
    WriteWorkingToRecord(m, grp::DopPic, grp::TypeNasadki);
  }
  m.Ngr = 0;
  m.GroupeView = 1;
  m.GR(0, grp::GroupeView) = 1;
  m.Height = 500;
  m.GR(0, grp::Height) = 500;
  m.TypeStream = 10;
  m.GR(0, grp::TypeStream) = 10;
  SetTypeStream(m);
  m.Rad = 0;
  m.GR(0, grp::Rad) = 0;
  m.Nstr = 1;
  m.GR(0, grp::Nstr) = 1;
  m.TypeNasadki = 5;
  m.GR(0, grp::TypeNasadki) = 5;
}

void PutProject(ModelState& m, bool cameraRotationOn) {
  auto& p = m.ProjectRecord;
#define QUILLON_PUT_PROJECT(pos, name, start, put, restored) \
  if (put == 1 || (put == 2 && !cameraRotationOn)) p[pos] = ToRecord(m.name);
  QUILLON_PROJECT_FIELDS(QUILLON_PUT_PROJECT)
#undef QUILLON_PUT_PROJECT
  // Solo is never saved: a loaded project shows every group.
  p[prj::NgrShow] = 15;
}

void GetProject(ModelState& m) {
  const auto& p = m.ProjectRecord;
#define QUILLON_GET_PROJECT(pos, name, start, put, restored) \
  if (restored) FromRecord(m.name, p[pos]);
  QUILLON_PROJECT_FIELDS(QUILLON_GET_PROJECT)
#undef QUILLON_GET_PROJECT
}

}  // namespace quillon
