// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/geometry.h"

#include <cmath>

#include "model/head_correction.h"
#include "model/records_ops.h"

namespace quillon {

namespace {

// The last rows of a group describe no nozzle unless Nstr reaches them; only the formulas'
// spacing needs a count of at least one.
double Spacing(int rows) { return rows > 0 ? rows : 1; }

void Ring(ModelState& m, int g, int rows) {
  const double n = Spacing(rows);
  for (int i = 0; i < rows; ++i) {
    // 6.28, not 2 pi: a ring of four is not quite symmetric, and stored shows rely on it.
    const Single a = CSng((m.group.Rot / 100.0 + i) * (kTurn / n));
    m.stores.Nas(g, i, 0) = CSng(static_cast<double>(CSng(std::cos(a))) * m.group.Rad);
    m.stores.Nas(g, i, 1) = CSng(static_cast<double>(CSng(std::sin(a))) * m.group.Rad);
    m.stores.Nas(g, i, 2) = 0;
    m.stores.Nas(g, i, 3) = a;
  }
}

void Line(ModelState& m, int g, int rows) {
  const double phi = m.group.Rot * kTurnFine / 100;
  const Single azimuth = CSng(phi + kQuarterTurnFine);
  for (int i = 0; i < rows; ++i) {
    const double t = rows > 1 ? 2.0 * i / (rows - 1) - 1 : 0.0;
    m.stores.Nas(g, i, 0) = CSng(t * (m.group.Rad * std::cos(phi)));
    m.stores.Nas(g, i, 1) = CSng(t * (m.group.Rad * std::sin(phi)));
    m.stores.Nas(g, i, 2) = 0;
    m.stores.Nas(g, i, 3) = azimuth;
  }
}

void HalfRing(ModelState& m, int g, int rows) {
  const double step = rows > 1 ? kHalfTurnFine / (rows - 1) : 0.0;
  for (int i = 0; i < rows; ++i) {
    const Single a = CSng(step * i + m.group.Rot * kTurnFine / 100);
    m.stores.Nas(g, i, 0) = CSng(static_cast<double>(CSng(std::cos(a))) * m.group.Rad);
    m.stores.Nas(g, i, 1) = CSng(static_cast<double>(CSng(std::sin(a))) * m.group.Rad);
    m.stores.Nas(g, i, 2) = 0;
    m.stores.Nas(g, i, 3) = a;
  }
}

void Ellipse(ModelState& m, int g, int rows, double k) {
  const double n = Spacing(rows);
  const double phi = m.group.Rot * kTurnFine / 100;
  const Single backLo = CSng(kQuarterTurnFine), backHi = CSng(4.712385);
  for (int i = 0; i < rows; ++i) {
    const Single a = CSng(kTurn / n * i);
    Single u = CSng(static_cast<double>(CSng(std::cos(a))) * m.group.Rad);
    // Keeps the quotient below defined at the two ends of the minor axis.
    if (u == 0) u = CSng(0.0001);
    const Single v = CSng(m.group.Rad * k * static_cast<double>(CSng(std::sin(a))));
    m.stores.Nas(g, i, 0) = static_cast<Single>(CLng(u * std::cos(phi) - v * std::sin(phi)));
    m.stores.Nas(g, i, 1) = static_cast<Single>(CLng(v * std::cos(phi) + u * std::sin(phi)));
    // The direction from the centre to the nozzle, not the normal of the ellipse.
    double az = std::atan(static_cast<double>(v) / u) + phi;
    if (a > backLo && a < backHi) az += kHalfTurnFine;
    m.stores.Nas(g, i, 3) = CSng(az);
  }
}

}  // namespace

const std::vector<std::string>& GroupGeometryNames() {
  static const std::vector<std::string> names = {
      "0-Кольцо", "1-Линия", "2-Полукольцо", "3-Эллипс  1:0.75", "4-Эллипс  1:0.5", "5", "6", "7"};
  return names;
}

int NozzleRows(Long nstr) { return static_cast<int>(Clamp<Long>(nstr, 0, kMaxNozzles)); }

void RaiseNozzleCount(ModelState& m) {
  m.group.Nstr = 2;
  m.stores.GR(m.group.Ngr, grp::Nstr) = 2;
}

void GeomGroupe(ModelState& m, const CountRaise& raise) {
  const int g = m.group.Ngr;
  if (g < 0 || g >= kGroups) return;
  const Long type = m.stores.GR(g, grp::TypeGroupeGeom);
  // A line or half ring needs two ends.
  if ((type == 1 || type == 2) && m.group.Nstr == 1) {
    RaiseNozzleCount(m);
    if (raise.throughControl) raise.throughControl();
  }
  const int rows = NozzleRows(m.group.Nstr);
  switch (type) {
    case 0:
    case 7:
      Ring(m, g, rows);
      break;
    case 1:
      Line(m, g, rows);
      break;
    case 2:
      HalfRing(m, g, rows);
      break;
    case 3:
      Ellipse(m, g, rows, 0.75);
      break;
    case 4:
      Ellipse(m, g, rows, 0.5);
      break;
    default:
      break;  // 5, 6 and anything a file holds: the rows keep their contents
  }
}

void GeomAllGroupes(ModelState& m) {
  m.stores.TabNasadok.fill(0);
  const Long last = Clamp<Long>(m.group.NgrMax, -1, kGroups - 1);
  for (Long g = 0; g <= last; ++g) {
    m.group.Ngr = g;
    m.group.Rad = m.stores.GR(g, grp::Rad);
    m.group.Rot = m.stores.GR(g, grp::Rot);
    m.group.Nstr = m.stores.GR(g, grp::Nstr);
    m.group.TypeGroupeGeom = CInt(m.stores.GR(g, grp::TypeGroupeGeom));
    m.group.KorrKv = CInt(m.stores.GR(g, grp::KorrKv));
    // Counts are raised here in the model alone: the window's count control would also select
    // the group's button and make it the project's current group, so a loaded project would
    // open on another group than the one it was saved with.
    GeomGroupe(m);
    KorrKvGroupe(m);
  }
  m.group.Ngr = 0;
}

}  // namespace quillon
