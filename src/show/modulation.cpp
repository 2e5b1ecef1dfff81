// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/modulation.h"

#include <cmath>

namespace quillon {

namespace {

// A channel's sine argument divided by its period in beats. A period of 0 (possible only from
// a file) would divide by zero: such a channel stands still instead.
double PerPeriod(double x, int period) { return period != 0 ? x / period : 0.0; }

// Beats since a window opened, kept in a 16-bit counter.
Integer CounterFrom(Long beat, Integer delay) { return CInt(static_cast<double>(beat) - delay); }

bool InWindow(Long beat, Integer delay, Integer length) {
  return delay <= beat && beat < static_cast<Long>(delay) + length;
}

// One modulated channel: inside its window the counter restarts at the window's first beat and
// the sine starts at its phase (quarter turns); outside it the channel keeps its base value.
double Channel(Long beat, double k, double K, double w, Integer& counter, Integer base, Integer amp, Integer period,
               Integer phase, Integer delay, Integer length) {
  if (!InWindow(beat, delay, length)) return base;
  counter = CounterFrom(beat, delay);
  const double arg =
      PerPeriod((static_cast<double>(static_cast<float>(counter)) * K + k) * w, period) + phase * kTurn / 4;
  return amp * std::sin(arg) + base;
}

}  // namespace

void ComputeHead(ModelState& m) {
  const int g = Clamp<Long>(m.Ngr, 0, kGroups - 1);
  const int n = m.stchet;
  const Long N = m.NstrCycle;
  const Long B = m.CtLength;
  const double k = m.CtKadrov;
  const double K = m.KadrovVDole;
  const double w = m.ShagFazy;
  double h;
  if (m.ControlGroupe != 0) {
    // Group control: a plain sine of the head from the counter as playback leaves it.
    const double arg = PerPeriod((static_cast<double>(static_cast<float>(m.CtSm[g])) * K + k) * w, m.FSm);
    m.TekSm = CSng(m.ASm * std::sin(arg) + m.SmSm);
    h = m.TekSm;
  } else {
    m.TekSm = CSng(Channel(B, k, K, w, m.CtSm[g], m.SmSm, m.ASm, m.FSm, m.SmFaza, m.SmDelay, m.SmLength));
    m.TekA = CSng(Channel(B, k, K, w, m.CtA[g], m.SmA, m.AA, m.FA, m.AFaza, m.ADelay, m.ALength));
    // The phase channel is in percent of a turn.
    if (InWindow(B, m.FDelay, m.FLength)) {
      const double pct = Channel(B, k, K, w, m.CtF[g], m.SmF, m.AF, m.FF, m.FFaza, m.FDelay, m.FLength);
      m.TekF = CSng(pct * kTurn / 100);
    } else {
      m.TekF = CSng(kTurn / 100 * m.SmF);
    }
    double d = 0;
    if (InWindow(B, m.RotDelay, m.RotLength)) {
      m.CtRot[g] = CounterFrom(B, m.RotDelay);
      d = m.Vector - 1;
    }
    const int geom = m.render.dg.TypeGroupeGeom;
    if (geom == 1 || geom == 2) {
      // Open shapes: the first and last nozzle are Ext/10 turns apart.
      m.FazaStrui = N > 1 ? CSng(kTurn / (N - 1) * n * m.Ext / 10) : 0.0f;
    } else {
      // Closed shapes: the wave closes on itself around the group.
      m.FazaStrui = N > 0 ? CSng(m.Ext * (n * kTurn / N) / 10) : 0.0f;
    }
    const double arg = PerPeriod((static_cast<double>(static_cast<float>(m.CtRot[g])) * K + k) * (d * w), m.TRot) +
                       m.FazaStrui + m.TekF;
    h = CSng(m.TekA * std::sin(arg) + m.TekSm);
    if (m.Trigger == 1) h = h > CSng(m.TrgTop + 0.99) ? 99.0 : 0.0;
  }
  if (std::isnan(h) || h < 0) h = 0;
  if (h > 99) h = 99;
  // A head factor that is not a number (only a broken table could hold one) gives no head,
  // rather than a head that poisons the velocity, the link byte and the diagram.
  const double factor = m.Nas(g, n, 4);
  m.Hproz = std::isnan(factor) ? 0.0f : CSng(h * factor);
}

void ProgFountGroupe(ModelState& m) {
  const int s = m.CtScen;
  auto step = [](Integer& c, Long period) {
    c = CInt(c + 1.0);
    if (c >= period) c = 0;
  };
  for (int g = 0; g < kGroups; ++g) {
    step(m.CtRot[g], m.Scen(s, scen::TRot, g));
    step(m.CtSm[g], m.Scen(s, scen::FSm, g));
    step(m.CtA[g], m.Scen(s, scen::FA, g));
    step(m.CtF[g], m.Scen(s, scen::FF, g));
  }
}

}  // namespace quillon
