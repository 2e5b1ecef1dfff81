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
  const int g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
  const int n = m.frame.stchet;
  const Long N = m.frame.NstrCycle;
  const Long B = m.playback.CtLength;
  const double k = m.playback.CtKadrov;
  const double K = m.playback.KadrovVDole;
  const double w = m.playback.ShagFazy;
  double h;
  if (m.playback.ControlGroupe != 0) {
    // Group control: a plain sine of the head from the counter as playback leaves it.
    const double arg = PerPeriod((static_cast<double>(static_cast<float>(m.playback.CtSm[g])) * K + k) * w, m.playback.FSm);
    m.playback.TekSm = CSng(m.playback.ASm * std::sin(arg) + m.playback.SmSm);
    h = m.playback.TekSm;
  } else {
    m.playback.TekSm = CSng(Channel(B, k, K, w, m.playback.CtSm[g], m.playback.SmSm, m.playback.ASm, m.playback.FSm, m.playback.SmFaza, m.playback.SmDelay, m.playback.SmLength));
    m.playback.TekA = CSng(Channel(B, k, K, w, m.playback.CtA[g], m.playback.SmA, m.playback.AA, m.playback.FA, m.playback.AFaza, m.playback.ADelay, m.playback.ALength));
    // The phase channel is in percent of a turn.
    if (InWindow(B, m.playback.FDelay, m.playback.FLength)) {
      const double pct = Channel(B, k, K, w, m.playback.CtF[g], m.playback.SmF, m.playback.AF, m.playback.FF, m.playback.FFaza, m.playback.FDelay, m.playback.FLength);
      m.playback.TekF = CSng(pct * kTurn / 100);
    } else {
      m.playback.TekF = CSng(kTurn / 100 * m.playback.SmF);
    }
    double d = 0;
    if (InWindow(B, m.playback.RotDelay, m.playback.RotLength)) {
      m.playback.CtRot[g] = CounterFrom(B, m.playback.RotDelay);
      d = m.playback.Vector - 1;
    }
    const int geom = m.render.dg.TypeGroupeGeom;
    if (geom == 1 || geom == 2) {
      // Open shapes: the first and last nozzle are Ext/10 turns apart.
      m.playback.FazaStrui = N > 1 ? CSng(kTurn / (N - 1) * n * m.playback.Ext / 10) : 0.0f;
    } else {
      // Closed shapes: the wave closes on itself around the group.
      m.playback.FazaStrui = N > 0 ? CSng(m.playback.Ext * (n * kTurn / N) / 10) : 0.0f;
    }
    const double arg = PerPeriod((static_cast<double>(static_cast<float>(m.playback.CtRot[g])) * K + k) * (d * w), m.playback.TRot) +
                       m.playback.FazaStrui + m.playback.TekF;
    h = CSng(m.playback.TekA * std::sin(arg) + m.playback.TekSm);
    if (m.playback.Trigger == 1) h = h > CSng(m.playback.TrgTop + 0.99) ? 99.0 : 0.0;
  }
  if (std::isnan(h) || h < 0) h = 0;
  if (h > 99) h = 99;
  // A head factor that is not a number (only a broken table could hold one) gives no head,
  // rather than a head that poisons the velocity, the link byte and the diagram.
  const double factor = m.stores.Nas(g, n, 4);
  m.frame.Hproz = std::isnan(factor) ? 0.0f : CSng(h * factor);
}

void ProgFountGroupe(ModelState& m) {
  const int s = m.playback.CtScen;
  auto step = [](Integer& c, Long period) {
    c = CInt(c + 1.0);
    if (c >= period) c = 0;
  };
  for (int g = 0; g < kGroups; ++g) {
    step(m.playback.CtRot[g], m.stores.Scen(s, scen::TRot, g));
    step(m.playback.CtSm[g], m.stores.Scen(s, scen::FSm, g));
    step(m.playback.CtA[g], m.stores.Scen(s, scen::FA, g));
    step(m.playback.CtF[g], m.stores.Scen(s, scen::FF, g));
  }
}

}  // namespace quillon
