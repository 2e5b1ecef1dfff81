// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frozen copy of the drop loop as it stood before the drops were split into computing and
// applying (one generator for the whole frame, a range check on every rounding, the projection
// and its depth test per drop, the splash angles evaluated afresh), with its own copies of the
// trigonometry, the flight and the projection, so that later changes to the program do not move
// this reference. The benchmark measures the program's gain against it; nothing else uses it.
#include <cmath>
#include <cstdint>

#include "app/model_state.h"
#include "render/camera.h"
#include "render/jets.h"
#include "render/mix_color.h"
#include "render/raster.h"

namespace quillon {
namespace frozen {

struct DropRandom {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  void seed(std::uint32_t s) {
    state = s ? (static_cast<std::uint64_t>(s) << 32) ^ s ^ 0x9E3779B97F4A7C15ull : 0x9E3779B97F4A7C15ull;
  }
  void step() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
  }
  float next() {
    step();
    return static_cast<float>(state >> 40) * (1.0f / 16777216.0f);
  }
  void next2(float& a, float& b) {
    step();
    a = static_cast<float>(state >> 40) * (1.0f / 16777216.0f);
    b = static_cast<float>((state >> 8) & 0xFFFFFFu) * (1.0f / 16777216.0f);
  }
};

inline DropRandom& FrozenRandom() {
  static DropRandom r;
  return r;
}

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


inline Long Sat(long long v) {
  return static_cast<Long>(v > 2147483647LL ? 2147483647LL : (v < -2147483648LL ? -2147483648LL : v));
}

inline void FrozenPointInGraph(ModelState& m, Long x, Long y, Long z, Long& X, Long& Y) {
  
  CameraState& cam = m.cam;
  const double gh = m.camera.GraphHeight, gw = m.camera.GraphWidth;
  long long key;
  Long px, py;
  if (cam.perspective) {
    const double cr = m.camera.CosUgolRot, sr = m.camera.SinUgolRot;
    const Long xr = CLng(cr * x - sr * y), yr = CLng(sr * x + cr * y);
    const double t = m.camera.t;
    const double c = std::sqrt(1 - t * t);
    const Long D = Sat(static_cast<long long>(CLng(yr * c - t * z)) - m.camera.KameraOrt);
    if (D <= 0) {
      cam.pictureHidden = true;
      return;
    }
    const Long v = CLng(t * yr + z * c - t * m.camera.KameraY - m.camera.KameraH * c);
    const double mm = CSng(1 - static_cast<double>(m.camera.size) / D);
    px = CLng(xr - mm * xr);
    py = CLng(v - mm * v);
    X = CLng(px / 5000.0 * gh + gw / 2 + m.camera.PosXpic);
    Y = CLng((0.5 - py / 5000.0) * gh - m.camera.PosYpic);
    key = static_cast<long long>(yr) - 1000000;
  } else {
    // A pool of no size would divide by zero; the plan then scales as for a 1 cm pool.
    const double r = m.pool.RadBas >= 1 ? m.pool.RadBas : 1;
    px = CLng((static_cast<double>(x) - m.pool.SmXscr) / r * 2400);
    py = CLng((static_cast<double>(y) - m.pool.SmYscr) / r * 2400);
    X = CLng(px / 5000.0 * gh + gw / 2);
    Y = CLng((0.5 - py / 5000.0) * gh);
    key = static_cast<long long>(y) - 1000000;
  }
  X = Clamp<Long>(X, -32000, 32000);
  Y = Clamp<Long>(Y, -32000, 32000);
  if (X < 1 || X > m.camera.GraphWidth - 2 || Y < 1 || Y > m.camera.GraphHeight - 2) {
    cam.FlagVisible = False;
    return;
  }
  if (cam.zbufWidth != m.camera.GraphWidth || cam.zbufHeight != m.camera.GraphHeight || cam.Zbuf.empty()) {
    cam.FlagVisible = True;  // no buffer for this picture: no depth test
    return;
  }
  Long& cell = cam.Zbuf[static_cast<size_t>(X) + static_cast<size_t>(Y) * static_cast<size_t>(m.camera.GraphWidth)];
  const Long k = Sat(key);
  if (k < cell) {
    cell = k;
    cam.FlagVisible = True;
  } else {
    cam.FlagVisible = False;
  }
}

// The usual call: the pixel goes to cam.Xpic, cam.Ypic.

inline void FrozenPointInGraph(ModelState& m, Long x, Long y, Long z) { FrozenPointInGraph(m, x, y, z, m.cam.Xpic, m.cam.Ypic); }

// The splash angle factor: the same steps of 1/1.1 degree with the finer half turn.
constexpr double kSplashStep = kHalfTurnFine / 1.1 / 180;

// The values of one portion's flight that every drop of it shares.
struct PortionFrame {
  Single cosAz, sinAz;
  Long x0, y0, z0, into;
};

// The drop being drawn.
struct Drop {
  Single V, A, B, t;  // speed, angle A, 99 minus angle B, flight time
  Flight fl;
};

// Sine and cosine of a random angle, to about 3e-8: the angle itself is random, so the drop
// loop does not pay for the last digits.
inline void SinCosCoarse(double x, double& s, double& c) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00, kPio2Lo = 6.07710050650619224932e-11;
  const Long q = CLng(x * kTwoOverPi);
  const double r = (x - q * kPio2Hi) - q * kPio2Lo;
  const double z = r * r;
  const double sr = r + r * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
  const double cr = 1.0 - 0.5 * z + z * z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320)));
  const double v[2] = {sr, cr};
  s = v[q & 1] * (1.0 - (q & 2));
  c = v[(q & 1) ^ 1] * (1.0 - ((q + 1) & 2));
}

// Cosine and sine of phi = u x 6.28 for a random u in [0, 1), from a table of 4096 steps with
// linear interpolation (to about 3e-7): the scatter direction of a drop.
struct TurnTable {
  static constexpr int kSteps = 4096;
  double cs[kSteps + 1][2];
  TurnTable() {
    for (int k = 0; k <= kSteps; ++k) {
      const double phi = kTurn * k / kSteps;
      cs[k][0] = std::cos(phi);
      cs[k][1] = std::sin(phi);
    }
  }
  void at(float u, double& c, double& s) const {
    const double x = static_cast<double>(u) * kSteps;
    int k = static_cast<int>(x);
    k = k < 0 ? 0 : (k >= kSteps ? kSteps - 1 : k);
    const double f = x - k;
    c = cs[k][0] + (cs[k + 1][0] - cs[k][0]) * f;
    s = cs[k][1] + (cs[k + 1][1] - cs[k][1]) * f;
  }
};
inline const TurnTable& Turns() {
  static const TurnTable table;
  return table;
}

// Sine and cosine of a small angle (|d| < 0.05) by their series, to a few parts in 1e17.
inline void SinCosSmall(double d, double& s, double& c) {
  const double z = d * d;
  s = d * (1 - z * (1.0 / 6) * (1 - z * (1.0 / 20) * (1 - z * (1.0 / 42))));
  c = 1 - z * 0.5 * (1 - z * (1.0 / 12) * (1 - z * (1.0 / 30) * (1 - z * (1.0 / 56))));
}

// The sine and cosine of base + d from those of base: the drop angles scatter by a fraction of
// a degree around their portion's, so the drop loop turns the portion's values instead of
// evaluating the angle afresh.
inline void TurnBy(double base, double sb, double cb, double d, double& s, double& c) {
  if (d == 0) {
    s = sb;
    c = cb;
  } else if (std::fabs(d) < 0.005) {
    // The usual scatter, well under a degree: two terms of each series reach 1e-20.
    const double z = d * d;
    const double sd = d * (1 - z * (1.0 / 6) * (1 - z * (1.0 / 20)));
    const double cd = 1 - z * 0.5 * (1 - z * (1.0 / 12) * (1 - z * (1.0 / 30)));
    s = sb * cd + cb * sd;
    c = cb * cd - sb * sd;
  } else if (std::fabs(d) < 0.05) {
    double sd, cd;
    SinCosSmall(d, sd, cd);
    s = sb * cd + cb * sd;
    c = cb * cd - sb * sd;
  } else {
    SinCos(base + d, s, c);
  }
}

// The decisions below are taken on random numbers, so they are written without branches: a
// branch on a coin toss is mispredicted every other drop.
inline double Sign(double v) { return static_cast<double>(static_cast<int>(v > 0) - static_cast<int>(v < 0)); }

inline Long LightChannel(Single factor, double w) { return Clamp<Long>(CLng(factor * 255.0 * w), 0, 255); }

// A drop at or below the mirror scatters up to six pixels on it, half mixed with the picture,
// while it has sunk less than 15 % of its rise.
template <class Painter>
void Splash(ModelState& m, Painter& p, const Drop& d, const PortionFrame& pf) {
  if (d.V == 0) return;
  const Long mirror = m.pool.SmZscr - pf.z0;
  const Long apex = CLng(static_cast<double>(d.fl.vz) * d.fl.vz / kTwoG + pf.z0 - m.pool.SmZscr);
  if (!(d.fl.h > mirror - 0.15 * apex)) return;
  const Flight c = FlightAt(d.V, d.B * kSplashStep, d.A * kSplashStep, d.t);
  const Long x = FlightX(c, pf.cosAz, pf.sinAz, pf.into, pf.x0);
  const Long y = FlightY(c, pf.cosAz, pf.sinAz, pf.into, pf.y0);
  const double r = CLng(apex * 0.1);
  DropRandom& rnd = FrozenRandom();
  const Long colour =
      RGB(LightChannel(m.frame.colorRCycle, 1), LightChannel(m.frame.colorGCycle, 1), LightChannel(m.frame.colorBCycle, 1));
  for (int q = 0; q < 6; ++q) {
    float r1, r2, r3, r4;
    rnd.next2(r1, r2);
    rnd.next2(r3, r4);
    double s, co;
    SinCosCoarse(kTurn / 5 * q + r2, s, co);
    const Long xq = CLng(r1 * r * co + x);
    SinCosCoarse(q * kTurn / 5 + r4, s, co);
    const Long yq = CLng(r * r3 * s + y);
    int X, Y;
    if (p.project(xq, yq, m.pool.SmZscr, X, Y)) p.splashPixel(X, Y, colour);
  }
}

// The drop loop of one jet, with the painter deciding what a projected drop does to the
// picture: the program's painter tests depth and mixes, the benchmark's floor just writes.
// Painter: bool project(x, y, z, X&, Y&); void drop(X, Y, colour, c, left, top, right, bottom);
// void splashPixel(X, Y, colour).
template <class Painter>
void LiveStreamLoop(ModelState& m, Painter& p) {
  RenderState& r = m.render;
  const DrawGroup& dg = r.dg;
  const int g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
  const int jet = r.NumStrui;
  const int i = Slot(m);
  
  Single* hv = HistVRow(m, g, m.frame.stchet, jet);
  Single* ha = r.HistA.row(g, jet);
  Single* hb = r.HistB.row(g, jet);
  DropRandom& rnd = FrozenRandom();

  const double kv1 = dg.Kv1 * 5.0 / 1000, ka1 = dg.Ka1 / 10.0 * 2;
  const double kv2 = dg.Kv2 * 3.0 / 1000, ka2 = dg.Ka2 / 10.0 * 2;

  // The new portion: the larger deflections go with the smaller speed boosts.
  const double r1 = rnd.next();
  const double theta = rnd.next() * kTurn;
  hv[i] = CSng((kv1 * r1 + 1) * m.frame.ViCor);
  ha[i] = CSng((1 - r1) * std::cos(theta) * ka1 + r.UgolA);
  hb[i] = CSng(99 - r.UgolB + (1 - r1) * std::sin(theta) * ka1);

  const bool rotating = IsRotatingType(dg.TypeNasadki);
  const Long* tipX = rotating ? TipHistory(r.HistXend[static_cast<size_t>(g)], m.frame.stchet, jet) : nullptr;
  const Long* tipY = rotating ? TipHistory(r.HistYend[static_cast<size_t>(g)], m.frame.stchet, jet) : nullptr;
  const Single* turn = r.HistRot.read(g, jet);
  const Single jetAz = m.stores.Strui(g, jet, 3);
  const double H = m.camera.GraphHeight;
  const double dop = dg.DopPic;
  const double dt = m.playback.A;
  const Long mirror = m.pool.SmZscr - r.Zend;
  double sAz, cAz;
  SinCos(r.AzNasadki, sAz, cAz);
  const Single cR = m.frame.colorRCycle, cG = m.frame.colorGCycle, cB = m.frame.colorBCycle;
  const TurnTable& turns = Turns();

  PortionFrame pf{r.CosAz, r.SinAz, r.Xend, r.Yend, r.Zend, dg.Into};
  Single Vp = hv[i], Ap = ha[i], Bp = hb[i];
  int s = i;
  long long drops = 0;
  for (int k = 0; k < kHistSlots; ++k) {
    const Single V = hv[s], Ak = ha[s], Bk = hb[s];
    const Single tk = CSng(k * dt);
    Single c = CSng((V - 981.0 * tk + 0.001) / (V + 0.001));
    c = Clamp(c, -1.0f, 1.0f);
    Long n;
    switch (dg.TypeZapoln) {
      case 1:
        n = CLng(H * ((c * 0.9 + 1) * (dop - 1) + 1) / 600);
        break;
      case 2:
        n = CLng(H * (dop * (1 - c * 0.9) / 600));
        break;
      default:
        n = CLng(dop / 600 * H);
        break;
    }
    if (n < 1 || std::fabs(static_cast<double>(V) - Vp) > 100) n = 1;
    drops += n;
    if (rotating) {
      // The water flies from where the nozzle pointed when this portion was thrown.
      double sr, cr;
      SinCos(static_cast<double>(jetAz) + turn[s], sr, cr);
      pf.cosAz = static_cast<Single>(cr);
      pf.sinAz = static_cast<Single>(sr);
      pf.x0 = tipX[s];
      pf.y0 = tipY[s];
    }
    const double absC = std::fabs(static_cast<double>(c));
    const double scatter = Clamp(1 - c * 1.4, 0.0, 1.0);
    const double spread = (absC + 0.3) * ka2 * scatter;
    const double growth = absC * (static_cast<double>(V) - Vp);
    const double invN = 1.0 / n;
    // The angles of the younger portion, which its drops scatter around.
    const double a0 = Bp * kAngleStep, b0 = Ap * kAngleStep;
    double sa0, ca0, sb0, cb0;
    SinCos(a0, sa0, ca0);
    SinCos(b0, sb0, cb0);
    for (Long j = 0; j < n; ++j) {
      Drop d;
      const double share = j * invN;
      float rv, rphi, ra, rb;
      rnd.next2(rv, rphi);
      rnd.next2(ra, rb);
      d.V = CSng((rv * kv2 + 1) * (Vp + growth * share));
      double sinPhi, cosPhi;
      turns.at(rphi, cosPhi, sinPhi);
      const double sA = Sign(0.5 - ra);
      const double sB = Sign(0.5 - rb);
      d.A = CSng(spread * cosPhi * sA + Ap);
      d.B = CSng(spread * sinPhi * sB + Bp);
      d.t = CSng((share + k) * dt);
      FlightAngles ang;
      TurnBy(a0, sa0, ca0, (static_cast<double>(d.B) - Bp) * kAngleStep, ang.sa, ang.ca);
      TurnBy(b0, sb0, cb0, (static_cast<double>(d.A) - Ap) * kAngleStep, ang.sb, ang.cb);
      d.fl = FlightAt(d.V, ang, d.t);
      if (d.fl.vz == 0 || d.fl.h <= mirror) {
        Splash(m, p, d, pf);
        continue;
      }
      const Long x = FlightX(d.fl, pf.cosAz, pf.sinAz, pf.into, pf.x0);
      const Long y = FlightY(d.fl, pf.cosAz, pf.sinAz, pf.into, pf.y0);
      int X, Y;
      if (!p.project(x, y, pf.z0 + d.fl.h, X, Y)) continue;
      // cos(phi + AzNasadki) by the sum rule.
      const double cz = cosPhi * cAz - sinPhi * sAz;
      double w = 1 - std::fabs(cz * cz) * 0.4;
      // Near the top of the jet, where c is small, drops flash at full brightness.
      Single u1, u2;
      rnd.next2(u1, u2);
      const bool flash = (CSng(u1 * 0.7) > c) & (CSng(-u2 * 0.7) < c);
      w += static_cast<double>(flash) * (1 - w);
      const Long colour = RGB(LightChannel(cR, w), LightChannel(cG, w), LightChannel(cB, w));
      // Falling water stretches into a streak, the longer the steeper and faster it falls: the
      // box from (X - 1, Y - 1) to (X + 1, Y + 1 + floor(|e c| x 3)); else the drop box.
      const bool streak = (c < 0) & (-rnd.next() > c);
      const double e = std::max((ang.sb * ang.sa - 0.7) * 3.33, 0.0);
      const int tail = static_cast<int>(std::fabs(e * c) * 3);  // 0..3.4: truncation is the floor
      const int left = streak ? 1 : dg.leftReach, up = streak ? 1 : dg.upReach;
      const int right = streak ? 1 : dg.rightReach, down = streak ? 1 + tail : dg.downReach;
      p.drop(X, Y, colour, c, X - left, Y - up, X + right, Y + down);
    }
    Vp = V;
    Ap = Ak;
    Bp = Bk;
    s = s == 0 ? kHistSlots - 1 : s - 1;
  }
  r.dropsEvaluated += drops;
}


// The program's painter of the time: the depth test of the projection, the drop's colour mixed
// with the pixel it lands on, an ellipse without outline.
struct DepthPainter {
  ModelState& m;
  Raster& gr;
  bool project(Long x, Long y, Long z, int& X, int& Y) {
    FrozenPointInGraph(m, x, y, z);
    X = m.cam.Xpic;
    Y = m.cam.Ypic;
    return m.cam.FlagVisible != False;
  }
  void drop(int X, int Y, Long colour, Single c, int left, int top, int right, int bottom) {
    Long fill = static_cast<Long>(gr.fillColor);
    MixColor(gr.surface(), X, Y, colour, c, fill);
    gr.fillColor = static_cast<std::uint32_t>(fill);
    gr.ellipse(left, top, right, bottom);
  }
  void splashPixel(int X, int Y, Long colour) {
    Long fill = colour;
    MixColor(gr.surface(), X, Y, colour, -0.5f, fill);
    gr.setPixel(X, Y, static_cast<std::uint32_t>(fill));
  }
};

#if defined(__GNUC__)
__attribute__((flatten))
#endif
inline void DrawLiveStream(ModelState& m, Raster& gr) {
  gr.penStyle = kPenInvisible;
  gr.penWidth = 1;
  DepthPainter p{m, gr};
  LiveStreamLoop(m, p);
}

}  // namespace frozen
}  // namespace quillon
