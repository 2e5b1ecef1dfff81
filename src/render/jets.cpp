// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/jets.h"

#include <algorithm>
#include <array>

namespace quillon {

// Turns the stored records of the group, nozzle and jet in hand into the values a jet is drawn
// from: exit point, angles, azimuth, speed and light. The functions pass nothing to each other
// directly but share the render and frame parts of the model, so order matters: the group's
// drawing copy is loaded first, then the nozzle's exit speed and position, then the jet, which
// reads all of these. The speed and tip histories kept here hold one value per phase slot, in rows
// made on first use.
void LoadDrawGroup(ModelState& m, bool fastKeyPoints) {
  const int g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
  DrawGroup& d = m.render.dg;
#define QUILLON_DRAW_COPY(pos, name, type, def, start, drawn, drawDef) QUILLON_DRAW_COPY_##drawn(pos, name)
#define QUILLON_DRAW_COPY_1(pos, name) FromRecord(d.name, m.stores.GR(g, pos));
#define QUILLON_DRAW_COPY_0(pos, name)
  QUILLON_GROUP_FIELDS(QUILLON_DRAW_COPY)
#undef QUILLON_DRAW_COPY
#undef QUILLON_DRAW_COPY_1
#undef QUILLON_DRAW_COPY_0
  m.frame.NstrCycle = m.stores.GR(g, grp::Nstr);
  // The density and the width are loop counts of the drawing: a file may hold anything, the
  // drawing takes them inside the ranges of their controls' reach.
  d.DopPic = fastKeyPoints ? 1 : Clamp<Long>(d.DopPic, 0, 500);
  d.Dstrui = Clamp<Long>(d.Dstrui, 1, 50);
  d.leftReach = FloorL(d.Dstrui / 2.0);
  // The 0.1 lifts an odd width off the rounding tie, so the two side reaches add up to the width:
  // 5 gives 2 and 3, 4 gives 2 and 2.
  d.rightReach = CLng(d.Dstrui / 2.0 + 0.1);
  d.upReach = d.downReach = d.Dstrui - 1;
}

int NozzleLoopCount(const ModelState& m) { return Clamp<Long>(m.frame.NstrCycle, 0, kMaxNozzles); }

// The jet count is read from slot 6 of the group's jet 0, so it is the same for each nozzle of the
// group; a negative count gives no jets.
int JetLoopCount(const ModelState& m) { return Clamp<Long>(CLng(m.stores.Strui(m.group.Ngr, 0, 6)), 0, kMaxNozzles); }

void NozzleExit(ModelState& m) {
  m.render.Vnasadki = ExitVelocity(m.render.dg.Height, m.frame.Hproz);
  m.render.AngleReal = static_cast<Single>(m.render.dg.Angle);
  m.render.AngleBetaReal = static_cast<Single>(m.render.dg.AngleBeta);
  // Each call adds an entry, so a second call for the same nozzle would note its head twice.
  m.render.heads.push_back(m.frame.Hproz);
}

void LoadNozzle(ModelState& m) {
  RenderState& r = m.render;
  r.XNas = CLng(m.stores.Nas(m.group.Ngr, m.frame.stchet, 0));
  r.YNas = CLng(m.stores.Nas(m.group.Ngr, m.frame.stchet, 1));
  r.ZNas = CLng(m.stores.Nas(m.group.Ngr, m.frame.stchet, 2));
  r.AzNasadki = m.stores.Nas(m.group.Ngr, m.frame.stchet, 3);
}

void SetupJet(ModelState& m) {
  RenderState& r = m.render;
  DrawGroup& d = r.dg;
  const int g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1), j = r.NumStrui;
  auto slot = [&](int s) { return m.stores.Strui(g, j, s); };
  if (IsRotatingType(d.TypeNasadki)) {
    // The jet turns twice per 100 frames and exits on a circle of 15 cm around the nozzle.
    const Single turn = CSng(kTurnFine / 100 * m.frame.i * 2);
    // The turn is kept without the jet's own azimuth, which is added only below.
    if (r.liveStreams) r.HistRot.row(g, j)[Slot(m)] = turn;
    const double az = static_cast<double>(turn) + slot(3);
    r.SinAz = CSng(std::sin(az));
    r.CosAz = CSng(std::cos(az));
    r.Xstrui = CLng(15.0 * r.CosAz + d.Xbeg + m.pool.SmXscr + r.XNas);
    r.Ystrui = CLng(15.0 * r.SinAz + d.Ybeg + m.pool.SmYscr + r.YNas);
    // Summed in 64 bits and then saturated, so large offsets cannot overflow on the way.
    r.Zstrui = camera_detail::Sat(static_cast<long long>(d.Zbeg) + m.pool.SmZscr + r.ZNas);
    r.UgolA = slot(4);
    r.UgolB = slot(5);
    m.frame.ViCor = CSng(static_cast<double>(slot(7)) * r.Vnasadki);
    // Set in the drawing copy only; the plain nozzle returns before this and keeps the group's own
    // value.
    d.Into = 1;
    return;
  }
  r.Xstrui = camera_detail::Sat(static_cast<long long>(m.pool.SmXscr) + d.Xbeg + r.XNas + CLng(slot(0)));
  r.Ystrui = camera_detail::Sat(static_cast<long long>(m.pool.SmYscr) + d.Ybeg + r.YNas + CLng(slot(1)));
  r.Zstrui = camera_detail::Sat(static_cast<long long>(d.Zbeg) + m.pool.SmZscr + r.ZNas + CLng(slot(2)));
  if (d.TypeNasadki == 0) {
    // The plain nozzle takes the group's own angles and the nozzle's azimuth.
    r.UgolA = r.AngleReal;
    r.UgolB = r.AngleBetaReal;
    m.frame.ViCor = r.Vnasadki;
    r.SinAz = CSng(std::sin(static_cast<double>(r.AzNasadki)));
    r.CosAz = CSng(std::cos(static_cast<double>(r.AzNasadki)));
    return;
  }
  r.UgolA = slot(4);
  r.UgolB = slot(5);
  m.frame.ViCor = CSng(static_cast<double>(slot(7)) * r.Vnasadki);
  r.SinAz = CSng(std::sin(static_cast<double>(slot(3))));
  r.CosAz = CSng(std::cos(static_cast<double>(slot(3))));
  d.Into = 1;
}

// Rows are numbered in the order they are first asked for, and rowAt maps a nozzle and jet to that
// number. Blocks are allocated one by one, so a row's address holds when later blocks are added.
Single* HistVRow(ModelState& m, int g, int nozzle, int jet) {
  RenderState::SpeedHistory& h = m.render.HistV[static_cast<size_t>(Clamp(g, 0, kGroups - 1))];
  const size_t row = HistVRowIndex(nozzle, jet);
  if (h.rowAt.size() <= row) h.rowAt.resize(row + 1, RenderState::SpeedHistory::kNotMade);
  if (h.rowAt[row] < 0) {
    // Must be read before rowAt is overwritten with the row number, which erases the mark.
    const bool ones = h.rowAt[row] == RenderState::SpeedHistory::kOnes;
    const std::int32_t made = h.rows++;
    const size_t block = static_cast<size_t>(made / RenderState::SpeedHistory::kRowsPerBlock);
    if (h.blocks.size() <= block) {
      const size_t n = static_cast<size_t>(RenderState::SpeedHistory::kRowsPerBlock) * kHistSlots;
      h.blocks.emplace_back(new float[n]);
      std::fill(h.blocks.back().get(), h.blocks.back().get() + n, 0.0f);
    }
    h.rowAt[row] = static_cast<std::int16_t>(made);
    if (ones) std::fill(HistVRowAt(h, made), HistVRowAt(h, made) + kHistSlots, 1.0f);
  }
  return HistVRowAt(h, h.rowAt[row]);
}

// Changes nothing in the history: a row marked as ones is answered with one shared constant array,
// and becomes a row of its own only through HistVRow.
const Single* HistVRowIfMade(const ModelState& m, int g, int nozzle, int jet) {
  static const std::array<Single, kHistSlots> kAllOnes = [] {
    std::array<Single, kHistSlots> a{};
    a.fill(1.0f);
    return a;
  }();
  const RenderState::SpeedHistory& h = m.render.HistV[static_cast<size_t>(Clamp(g, 0, kGroups - 1))];
  const size_t row = HistVRowIndex(nozzle, jet);
  if (row >= h.rowAt.size()) return nullptr;
  const std::int32_t at = h.rowAt[row];
  return at >= 0 ? HistVRowAt(h, at) : (at == RenderState::SpeedHistory::kOnes ? kAllOnes.data() : nullptr);
}

Long* TipHistory(std::vector<Long>& table, int nozzle, int jet) {
  if (table.empty()) table.assign(static_cast<size_t>(1280) * kHistSlots, 0);
  // Nozzle 2 with jet 13 gives row 33, the same as nozzle 3 with jet 3.
  const int row = Clamp(nozzle * 10 + jet, 0, 1279);
  return table.data() + static_cast<size_t>(row) * kHistSlots;
}

void KeepJetTip(ModelState& m) {
  RenderState& r = m.render;
  if (!IsRotatingType(r.dg.TypeNasadki)) return;
  const size_t g = static_cast<size_t>(Clamp<Long>(m.group.Ngr, 0, kGroups - 1));
  TipHistory(r.HistXend[g], m.frame.stchet, r.NumStrui)[Slot(m)] = r.Xend;
  TipHistory(r.HistYend[g], m.frame.stchet, r.NumStrui)[Slot(m)] = r.Yend;
}

void SetColorCycle(ModelState& m) {
  const Long n = m.frame.NstrCycle;
  // The factor runs between 0.8 and 1.0: of 4 nozzles, number 1 gets 0.8 and number 3 gets 1.0. A
  // count of 0 skips the division and gives 0.9.
  const Single q = CSng(0.9 - 0.1 * std::sin(n != 0 ? kTurn / n * m.frame.stchet : 0.0));
  const DrawGroup& d = m.render.dg;
  m.frame.colorRCycle = CSng(static_cast<double>(q) * d.ColorR / 256);
  m.frame.colorGCycle = CSng(static_cast<double>(q) * d.ColorG / 256);
  m.frame.colorBCycle = CSng(static_cast<double>(q) * d.ColorB / 256);
}

void WhiteLight(FrameVars& m) { m.colorRCycle = m.colorGCycle = m.colorBCycle = 1.0f; }

}  // namespace quillon
