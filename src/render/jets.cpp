#include "render/jets.h"

#include "show/modulation.h"

namespace quillon {

void LoadDrawGroup(ModelState& m, bool fastKeyPoints) {
  const int g = Clamp<Long>(m.Ngr, 0, kGroups - 1);
  DrawGroup& d = m.render.dg;
  d.Speed = m.GR(g, grp::Speed);
  d.Angle = m.GR(g, grp::Angle);
  d.Into = m.GR(g, grp::Into);
  d.Rad = m.GR(g, grp::Rad);
  d.Rot = m.GR(g, grp::Rot);
  d.Xbeg = m.GR(g, grp::Xbeg);
  d.Ybeg = m.GR(g, grp::Ybeg);
  d.Zbeg = m.GR(g, grp::Zbeg);
  d.ColorR = m.GR(g, grp::ColorR);
  d.ColorG = m.GR(g, grp::ColorG);
  d.ColorB = m.GR(g, grp::ColorB);
  m.NstrCycle = m.GR(g, grp::Nstr);
  d.TypeStream = CInt(m.GR(g, grp::TypeStream));
  // The density and the width are loop counts of the drawing: a file may hold anything, the
  // drawing takes them inside the ranges of their controls' reach.
  d.DopPic = fastKeyPoints ? 1 : Clamp<Long>(m.GR(g, grp::DopPic), 0, 500);
  d.Height = static_cast<Single>(m.GR(g, grp::Height));
  d.AngleBeta = m.GR(g, grp::AngleBeta);
  d.TypeGroupeGeom = CInt(m.GR(g, grp::TypeGroupeGeom));
  d.Kv1 = static_cast<Single>(m.GR(g, grp::Kv1));
  d.Ka1 = static_cast<Single>(m.GR(g, grp::Ka1));
  d.Kv2 = static_cast<Single>(m.GR(g, grp::Kv2));
  d.Ka2 = static_cast<Single>(m.GR(g, grp::Ka2));
  d.TypeZapoln = CInt(m.GR(g, grp::TypeZapoln));
  d.Dstrui = Clamp<Long>(m.GR(g, grp::Dstrui), 1, 50);
  d.TypeNasadki = CInt(m.GR(g, grp::TypeNasadki));
  d.GroupeView = m.GR(g, grp::GroupeView);
  d.leftReach = FloorL(d.Dstrui / 2.0);
  d.rightReach = CLng(d.Dstrui / 2.0 + 0.1);
  d.upReach = d.downReach = d.Dstrui - 1;
}

int NozzleLoopCount(const ModelState& m) { return Clamp<Long>(m.NstrCycle, 0, kMaxNozzles); }

int JetLoopCount(const ModelState& m) {
  return Clamp<Long>(CLng(m.Strui(m.Ngr, 0, 6)), 0, kMaxNozzles);
}

void NaporNasadki(ModelState& m) {
  ComputeHead(m);
  const size_t n = static_cast<size_t>(Clamp<int>(m.stchet, 0, kMaxNozzles - 1));
  if (m.FlagCom == 1 && n < m.BufCom.size()) {
    m.BufCom[n] = static_cast<Byte>(Clamp<Long>(CLng(m.Hproz), 0, 255));
  } else if (m.FlagCom == 2 && n < m.BufCom.size()) {
    // Received heads are not clamped again: 200 lifts the jet twice as high as 100.
    m.Hproz = m.BufCom[n];
  }
  m.render.Vnasadki = ExitVelocity(m.render.dg.Height, m.Hproz);
  m.render.AngleReal = static_cast<Single>(m.render.dg.Angle);
  m.render.AngleBetaReal = static_cast<Single>(m.render.dg.AngleBeta);
  m.render.heads.push_back(m.Hproz);
}

void LoadNozzle(ModelState& m) {
  RenderState& r = m.render;
  r.XNas = CLng(m.Nas(m.Ngr, m.stchet, 0));
  r.YNas = CLng(m.Nas(m.Ngr, m.stchet, 1));
  r.ZNas = CLng(m.Nas(m.Ngr, m.stchet, 2));
  r.AzNasadki = m.Nas(m.Ngr, m.stchet, 3);
}

void SetupJet(ModelState& m) {
  RenderState& r = m.render;
  DrawGroup& d = r.dg;
  const int g = Clamp<Long>(m.Ngr, 0, kGroups - 1), j = r.NumStrui;
  auto slot = [&](int s) { return m.Strui(g, j, s); };
  if (IsRotatingType(d.TypeNasadki)) {
    // The jet turns twice per 100 frames and exits on a circle of 15 cm around the nozzle.
    const Single turn = CSng(kTurnFine / 100 * m.i * 2);
    if (!r.HistRot.empty()) r.HistRot[HistJetIndex(g, j) + static_cast<size_t>(Slot(m))] = turn;
    const double az = static_cast<double>(turn) + slot(3);
    r.SinAz = CSng(std::sin(az));
    r.CosAz = CSng(std::cos(az));
    r.Xstrui = CLng(15.0 * r.CosAz + d.Xbeg + m.SmXscr + r.XNas);
    r.Ystrui = CLng(15.0 * r.SinAz + d.Ybeg + m.SmYscr + r.YNas);
    r.Zstrui = d.Zbeg + m.SmZscr + r.ZNas;
    r.UgolA = slot(4);
    r.UgolB = slot(5);
    m.ViCor = CSng(static_cast<double>(slot(7)) * r.Vnasadki);
    d.Into = 1;
    return;
  }
  r.Xstrui = m.SmXscr + d.Xbeg + r.XNas + CLng(slot(0));
  r.Ystrui = m.SmYscr + d.Ybeg + r.YNas + CLng(slot(1));
  r.Zstrui = d.Zbeg + m.SmZscr + r.ZNas + CLng(slot(2));
  if (d.TypeNasadki == 0) {
    // The plain nozzle takes the group's own angles and the nozzle's azimuth.
    r.UgolA = r.AngleReal;
    r.UgolB = r.AngleBetaReal;
    m.ViCor = r.Vnasadki;
    r.SinAz = CSng(std::sin(static_cast<double>(r.AzNasadki)));
    r.CosAz = CSng(std::cos(static_cast<double>(r.AzNasadki)));
    return;
  }
  r.UgolA = slot(4);
  r.UgolB = slot(5);
  m.ViCor = CSng(static_cast<double>(slot(7)) * r.Vnasadki);
  r.SinAz = CSng(std::sin(static_cast<double>(slot(3))));
  r.CosAz = CSng(std::cos(static_cast<double>(slot(3))));
  d.Into = 1;
}

Single* HistVRow(ModelState& m, int g, int nozzle, int jet) {
  std::vector<Single>& v = m.render.HistV[static_cast<size_t>(Clamp(g, 0, kGroups - 1))];
  const size_t row = static_cast<size_t>(Clamp(nozzle, 0, kMaxNozzles - 1)) * 128 +
                     static_cast<size_t>(Clamp(jet, 0, 127));
  const size_t need = (row / 128 + 1) * 128 * kHistSlots;
  if (v.size() < need) v.resize(need, 0.0f);
  return v.data() + row * kHistSlots;
}

Long* TipHistory(std::vector<Long>& table, int nozzle, int jet) {
  if (table.empty()) table.assign(static_cast<size_t>(1280) * kHistSlots, 0);
  const int row = Clamp(nozzle * 10 + jet, 0, 1279);
  return table.data() + static_cast<size_t>(row) * kHistSlots;
}

void KeepJetTip(ModelState& m) {
  RenderState& r = m.render;
  if (!IsRotatingType(r.dg.TypeNasadki)) return;
  const size_t g = static_cast<size_t>(Clamp<Long>(m.Ngr, 0, kGroups - 1));
  TipHistory(r.HistXend[g], m.stchet, r.NumStrui)[Slot(m)] = r.Xend;
  TipHistory(r.HistYend[g], m.stchet, r.NumStrui)[Slot(m)] = r.Yend;
}

void SetColorCycle(ModelState& m) {
  const Long n = m.NstrCycle;
  const Single q = CSng(0.9 - 0.1 * std::sin(n != 0 ? kTurn / n * m.stchet : 0.0));
  const DrawGroup& d = m.render.dg;
  m.colorRCycle = CSng(static_cast<double>(q) * d.ColorR / 256);
  m.colorGCycle = CSng(static_cast<double>(q) * d.ColorG / 256);
  m.colorBCycle = CSng(static_cast<double>(q) * d.ColorB / 256);
}

void WhiteLight(ModelState& m) { m.colorRCycle = m.colorGCycle = m.colorBCycle = 1.0f; }

}  // namespace quillon
