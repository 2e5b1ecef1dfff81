/*
 * Keeps three stores in step: the working copy (plain fields of ModelState), the table of group
 * records and the project record. The Init functions set start values in both a variable and its
 * record, while the others copy one way between them. Group copies act on the group in Ngr, so Ngr
 * has to be set first. Records hold whole numbers, and real fields are rounded on the way in.
 */
#include "model/records_ops.h"

#include "model/stream_types.h"

namespace quillon {

// TypeBassein and the project record's Height are not touched here and keep what they held.
void InitProject(ModelState& m) {
  m.SmZscr = 30;
  m.size = 10000;
  m.RadBas = 400;
  m.Ngr = 0;
  m.threeD = 0;
  m.SmXscr = 0;
  m.SmYscr = 0;
  m.NgrShow = 15;
  m.NgrMax = 15;
  m.KameraY = -2000;
  m.KameraH = 500;
  m.PosX = 0;
  m.PosY = -20;
  m.rotBas = -25;
  m.Nuglov = 80;
  m.GridXmin = -5000;
  m.GridYmax = 5000;
  m.GridXmax = 5000;
  m.GridYmin = -5000;
  m.KameraInCentr = 1;
  auto& p = m.ProjectRecord;
  p[prj::NgrMax] = m.NgrMax;
  p[prj::Ngr] = m.Ngr;
  p[prj::RadBas] = m.RadBas;
  p[prj::threeD] = m.threeD;
  p[prj::size] = m.size;
  p[prj::SmXscr] = m.SmXscr;
  p[prj::SmYscr] = m.SmYscr;
  p[prj::NgrShow] = m.NgrShow;
  p[prj::SmZscr] = m.SmZscr;
  p[prj::KameraY] = m.KameraY;
  p[prj::KameraH] = m.KameraH;
  p[prj::PosX] = m.PosX;
  p[prj::PosY] = m.PosY;
  p[prj::rotBas] = m.rotBas;
  p[prj::Nuglov] = m.Nuglov;
  p[prj::GridXmin] = m.GridXmin;
  p[prj::GridYmax] = m.GridYmax;
  p[prj::GridXmax] = m.GridXmax;
  p[prj::GridYmin] = m.GridYmin;
  p[prj::KameraInCentr] = m.KameraInCentr;
}

// Both ends of from..to are included. Ngr is used as it stands, so it must already be a valid
// group.
void WriteWorkingToRecord(ModelState& m, int from, int to) {
  const int g = m.Ngr;
  for (int j = from; j <= to; ++j) m.GR(g, j) = WorkingValue(m, j);
}

Long WorkingValue(const ModelState& m, int j) {
  switch (j) {
    case grp::Speed: return m.Speed;
    case grp::Angle: return m.Angle;
    case grp::Into: return m.Into;
    case grp::Rad: return m.Rad;
    case grp::Rot: return m.Rot;
    case grp::Nstr: return m.Nstr;
    case grp::Xbeg: return m.Xbeg;
    case grp::Ybeg: return m.Ybeg;
    case grp::Zbeg: return m.Zbeg;
    case grp::ColorR: return m.ColorR;
    case grp::ColorG: return m.ColorG;
    case grp::ColorB: return m.ColorB;
    case grp::TypeStream: return m.TypeStream;
    case grp::DopPic: return m.DopPic;
    // Heads and the four K values are reals in the working copy; halves go to the even neighbour,
    // so 2.5 is stored as 2 and 3.5 as 4.
    case grp::Height: return CLng(m.Height);
    case grp::KorrKv: return m.KorrKv;
    case grp::Reserved16: return m.Reserved16;
    case grp::Reserved17: return m.Reserved17;
    case grp::AngleBeta: return m.AngleBeta;
    case grp::TypeGroupeGeom: return m.TypeGroupeGeom;
    case grp::Kv1: return CLng(m.Kv1);
    case grp::Ka1: return CLng(m.Ka1);
    case grp::Kv2: return CLng(m.Kv2);
    case grp::Ka2: return CLng(m.Ka2);
    case grp::TypeZapoln: return m.TypeZapoln;
    case grp::Dstrui: return m.Dstrui;
    case grp::GroupeView: return m.GroupeView;
    case grp::TypeNasadki: return m.TypeNasadki;
    // A position without a working field yields the record's own value, so writing it back through
    // WriteWorkingToRecord changes nothing.
    default: return m.GR(m.Ngr, j);
  }
}

void LoadWorkingFromRecord(ModelState& m) {
  // An index outside the table reads the nearest group, for example 20 reads record 15, but Ngr
  // itself is not corrected.
  const int g = Clamp<Long>(m.Ngr, 0, kGroups - 1);
  auto r = [&](int j) { return m.GR(g, j); };
  m.Speed = r(grp::Speed);
  m.Angle = r(grp::Angle);
  m.Into = r(grp::Into);
  m.Rad = r(grp::Rad);
  m.Rot = r(grp::Rot);
  m.Nstr = r(grp::Nstr);
  m.Xbeg = r(grp::Xbeg);
  m.Ybeg = r(grp::Ybeg);
  m.Zbeg = r(grp::Zbeg);
  m.ColorR = r(grp::ColorR);
  m.ColorG = r(grp::ColorG);
  m.ColorB = r(grp::ColorB);
  m.TypeStream = CInt(r(grp::TypeStream));
  m.DopPic = r(grp::DopPic);
  m.Height = static_cast<Single>(r(grp::Height));
  m.KorrKv = CInt(r(grp::KorrKv));
  m.Reserved16 = r(grp::Reserved16);
  m.Reserved17 = r(grp::Reserved17);
  m.AngleBeta = r(grp::AngleBeta);
  m.TypeGroupeGeom = CInt(r(grp::TypeGroupeGeom));
  m.Kv1 = static_cast<Single>(r(grp::Kv1));
  m.Ka1 = static_cast<Single>(r(grp::Ka1));
  m.Kv2 = static_cast<Single>(r(grp::Kv2));
  m.Ka2 = static_cast<Single>(r(grp::Ka2));
  m.TypeZapoln = CInt(r(grp::TypeZapoln));
  m.Dstrui = r(grp::Dstrui);
  m.GroupeView = r(grp::GroupeView);
  m.TypeNasadki = CInt(r(grp::TypeNasadki));
}

// The fields set first are a template for all groups, but the stream preset overrides some of
// them: DopPic starts as 1 and reaches the records as 15, because type 10 says so. Positions 28
// and 29 are not written.
void InitGroupes(ModelState& m) {
  m.Speed = 95;
  m.Angle = 99;
  m.Into = 1;
  m.Rad = 50;
  m.Rot = 0;
  m.Nstr = 2;
  m.Xbeg = m.Ybeg = m.Zbeg = 0;
  m.ColorR = m.ColorG = m.ColorB = 255;
  m.TypeStream = 10;
  m.DopPic = 1;
  m.Height = 0;
  m.KorrKv = 0;
  m.Reserved16 = m.Reserved17 = 0;
  m.AngleBeta = 0;
  m.TypeGroupeGeom = 0;
  m.Kv1 = m.Ka1 = m.Kv2 = m.Ka2 = 0;
  m.TypeZapoln = 0;
  m.Dstrui = 2;
  m.GroupeView = 0;
  m.TypeNasadki = 0;
  for (int g = 0; g < kGroups; ++g) {
    m.Ngr = g;
    // The two range writes leave out TypeStream, which is stored by itself between them. The
    // second must follow SetTypeStream, so that it copies the preset values rather than the
    // template's.
    WriteWorkingToRecord(m, grp::Speed, grp::ColorB);
    m.TypeStream = 10;
    m.GR(g, grp::TypeStream) = 10;
    SetTypeStream(m);
    WriteWorkingToRecord(m, grp::DopPic, grp::TypeNasadki);
  }
  // Group 0 becomes the visible sample, with one nozzle of type 5 and a head of 500. Ngr has to be
  // 0 before SetTypeStream, which writes to the record of the current group. Each value is set in
  // the working copy and the record alike, so the two agree on return.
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
  p[prj::NgrMax] = m.NgrMax;
  p[prj::Ngr] = m.Ngr;
  p[prj::RadBas] = m.RadBas;
  p[prj::size] = m.size;
  // The working head of the current group also travels in the project record.
  p[prj::Height] = CLng(m.Height);
  p[prj::SmXscr] = m.SmXscr;
  p[prj::SmYscr] = m.SmYscr;
  // The record gets 15 whatever NgrShow holds now; the variable itself is left alone.
  p[prj::NgrShow] = 15;
  p[prj::SmZscr] = m.SmZscr;
  p[prj::PosX] = m.PosX;
  p[prj::PosY] = m.PosY;
  p[prj::rotBas] = m.rotBas;
  p[prj::Nuglov] = m.Nuglov;
  p[prj::GridXmin] = m.GridXmin;
  p[prj::GridYmax] = m.GridYmax;
  p[prj::GridXmax] = m.GridXmax;
  p[prj::GridYmin] = m.GridYmin;
  p[prj::KameraInCentr] = m.KameraInCentr;
  p[prj::TypeBassein] = m.TypeBassein;
  // While the camera rotates, these three positions keep the values from the last time it stood
  // still or was initialised, so a passing camera position is not recorded.
  if (!cameraRotationOn) {
    p[prj::threeD] = m.threeD;
    p[prj::KameraY] = m.KameraY;
    p[prj::KameraH] = m.KameraH;
  }
}

// The four grid limits are stored by PutProject but not read back, so the variables keep their
// present values. NgrMax and Ngr arrive unclamped, which is why StruiAllGroupes and
// LoadWorkingFromRecord limit them on their own.
void GetProject(ModelState& m) {
  const auto& p = m.ProjectRecord;
  m.NgrMax = p[prj::NgrMax];
  m.Ngr = p[prj::Ngr];
  m.RadBas = p[prj::RadBas];
  m.threeD = p[prj::threeD];
  m.size = p[prj::size];
  // This overwrites the working head; a later LoadWorkingFromRecord replaces it with the group's
  // own.
  m.Height = static_cast<Single>(p[prj::Height]);
  m.SmXscr = p[prj::SmXscr];
  m.SmYscr = p[prj::SmYscr];
  m.NgrShow = p[prj::NgrShow];
  m.SmZscr = p[prj::SmZscr];
  m.KameraY = p[prj::KameraY];
  m.KameraH = p[prj::KameraH];
  m.PosX = p[prj::PosX];
  m.PosY = p[prj::PosY];
  m.rotBas = p[prj::rotBas];
  m.Nuglov = p[prj::Nuglov];
  m.KameraInCentr = p[prj::KameraInCentr];
  m.TypeBassein = p[prj::TypeBassein];
}

}  // namespace quillon
