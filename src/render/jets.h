// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jet model: how a nozzle's head becomes an exit velocity, how each jet of the nozzle gets
// its exit point, direction and velocity, and the flight formula that places water a given
// time after it left the stub tip.
#include <cmath>

#include "app/model_state.h"
#include "render/camera.h"

namespace quillon {

// Angle steps of 1/1.1 degree to radians, as the flight formula takes them.
constexpr double kAngleStep = 0.015866;
// Twice the gravity in cm/s^2: v^2 / kTwoG is the rise of water thrown up at v.
constexpr double kTwoG = 1962;

// Sine and cosine together, to within an ulp or two of the library's, without a library call:
// the drop loop takes three of them per drop. Reduced to a quarter turn around 0 and evaluated
// with the classic minimax polynomials of that interval.
inline void SinCos(double x, double& s, double& c) {
  if (!(std::fabs(x) < 1e5)) {
    s = std::sin(x);
    c = std::cos(x);
    return;
  }
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00, kPio2Lo = 6.07710050650619224932e-11;
  const Long q = CLng(x * kTwoOverPi);
  const double kq = q;
  const double r = (x - kq * kPio2Hi) - kq * kPio2Lo;
  const double z = r * r;
  const double sr = r + r * z * (-1.66666666666666324348e-01 +
                                 z * (8.33333333332248946124e-03 +
                                      z * (-1.98412698298579493134e-04 +
                                           z * (2.75573137070700676789e-06 +
                                                z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const double cr = 1.0 - 0.5 * z +
                    z * z * (4.16666666666666019037e-02 +
                             z * (-1.38888888888741095749e-03 +
                                  z * (2.48015872894767294178e-05 +
                                       z * (-2.75573143513906633035e-07 +
                                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  // Quadrant by table and sign factors rather than branches: the drop angles are random, so a
  // branch on the quadrant would be mispredicted half the time.
  const double v[2] = {sr, cr};
  s = v[q & 1] * (1.0 - (q & 2));
  c = v[(q & 1) ^ 1] * (1.0 - ((q + 1) & 2));
}

// The state of water along its flight: vertical exit speed (single), rise above the tip and the
// two horizontal reaches in the jet's own frame, whole centimetres.
struct Flight {
  Single vz = 0;
  Long h = 0, L = 0, O = 0;
};

// Flight of water thrown at speed V with the jet angles turned into a = (99 - B) steps and
// b = A steps, radians, after t seconds.
// The sines and cosines of the two angles of a flight.
struct FlightAngles {
  double sa, ca, sb, cb;
};
inline FlightAngles AnglesOf(double a, double b) {
  FlightAngles g;
  SinCos(a, g.sa, g.ca);
  SinCos(b, g.sb, g.cb);
  return g;
}

inline Flight FlightAt(Single V, const FlightAngles& g, Single t) {
  Flight f;
  f.vz = CSng(V * g.sa * g.sb);
  const double td = t;
  f.h = CLng(td * f.vz - td * td * 981 / 2);
  f.L = CLng(td * CSng(V * g.sa * g.cb));
  f.O = CLng(td * CSng(V * g.ca));
  return f;
}
inline Flight FlightAt(Single V, double a, double b, Single t) { return FlightAt(V, AnglesOf(a, b), t); }

// The horizontal reaches of a flight placed around the origin (x0, y0) along the azimuth.
inline Long FlightX(const Flight& f, Single cosAz, Single sinAz, Long into, Long x0) {
  return CLng(static_cast<double>(cosAz) * f.L * into + x0 - static_cast<double>(sinAz) * f.O);
}
inline Long FlightY(const Flight& f, Single cosAz, Single sinAz, Long into, Long y0) {
  return CLng(static_cast<double>(sinAz) * f.L * into + y0 + static_cast<double>(cosAz) * f.O);
}

// Exit velocity in cm/s that lifts water height x head / 100 cm.
inline Single ExitVelocity(Single height, Single head) {
  const double lift = static_cast<double>(height) * kTwoG * head / 100;
  return CSng(std::sqrt(lift > 0 ? lift : 0.0));
}

// Copies the record of group Ngr into the drawing copy (render.dg) and NstrCycle. While
// fastKeyPoints is set ("Ключевые точки") the drawing density is 1.
void LoadDrawGroup(ModelState& m, bool fastKeyPoints);
// Nozzles and jets the loops visit, bounded to the rows of the tables.
int NozzleLoopCount(const ModelState& m);
int JetLoopCount(const ModelState& m);

// Per nozzle stchet of group Ngr, once its head Hproz is known: the exit velocity, the group's
// angles as reals, and the head noted among the frame's heads.
void NozzleExit(ModelState& m);

// Nozzle position of stchet from TabNasadok: XNas, YNas, ZNas in whole cm and AzNasadki.
void LoadNozzle(ModelState& m);
// Exit point, angles, azimuth and velocity of jet NumStrui of nozzle stchet. For the rotating
// types it also keeps the turn angle of the current slot.
void SetupJet(ModelState& m);
// After the stub has set the tip: the rotating types keep it for the current slot.
void KeepJetTip(ModelState& m);

// Light factors of nozzle stchet from the group's light colour: a dimming wave once around
// the group.
void SetColorCycle(ModelState& m);
void WhiteLight(FrameVars& m);

// Projects a model point into cam.Xpic, cam.Ypic; the depth verdict.
inline bool Project(ModelState& m, Long x, Long y, Long z) {
  PointInGraph(m, x, y, z);
  return m.cam.FlagVisible != False;
}

// Whether the nozzle type turns its jets with the animation.
inline bool IsRotatingType(int type) { return type >= 1 && type <= 3; }

// The phase slot of the frame, kept inside the histories.
inline int Slot(const FrameVars& m) { return Clamp<int>(m.i, 0, 99); }
// The 100 slots of the speed history of (group, nozzle, jet), made on first use.
Single* HistVRow(ModelState& m, int g, int nozzle, int jet);
// The same row for reading, or null while it has not been made (every slot then reads 0).
const Single* HistVRowIfMade(const ModelState& m, int g, int nozzle, int jet);
// Row r of a group's speed history.
inline Single* HistVRowAt(const RenderState::SpeedHistory& h, std::int32_t r) {
  constexpr int kPer = RenderState::SpeedHistory::kRowsPerBlock;
  return h.blocks[static_cast<size_t>(r / kPer)].get() + static_cast<size_t>(r % kPer) * kHistSlots;
}
// The middle index nozzle * 128 + jet of the speed history, kept inside the table.
inline size_t HistVRowIndex(int nozzle, int jet) {
  return static_cast<size_t>(Clamp(nozzle, 0, kMaxNozzles - 1)) * 128 + static_cast<size_t>(Clamp(jet, 0, 127));
}
// The 100 slots of a tip history row nozzle * 10 + jet of group g (jets of 10 and more share
// rows with the next nozzle; the row is kept inside the 1280 of the table).
Long* TipHistory(std::vector<Long>& table, int nozzle, int jet);

}  // namespace quillon
