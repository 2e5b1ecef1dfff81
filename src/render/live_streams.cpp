#include "render/live_streams.h"

#include <algorithm>
#include <type_traits>

#include "render/drop_lanes.h"
#include "render/jet_random.h"
#include "render/mix_color.h"
#include "render/raster.h"

namespace quillon {

namespace live_detail {
const TurnTable& Turns() {
  static const TurnTable table;
  return table;
}
}  // namespace live_detail

void InitLiveStreams(ModelState& m) {
  RenderState& r = m.render;
  const size_t perJet = static_cast<size_t>(kGroups) * 128 * kHistSlots;
  r.HistA.assign(perJet, 1.0f);
  r.HistB.assign(perJet, 1.0f);
  r.HistRot.assign(perJet, 0.0f);
  for (int g = 0; g < kGroups; ++g)
    for (int jet = 0; jet < 128; ++jet) {
      Single* row = HistVRow(m, g, 0, jet);
      std::fill(row, row + kHistSlots, 1.0f);
    }
}

JetJob JetOf(const ModelState& m) {
  const RenderState& r = m.render;
  JetJob j;
  j.g = Clamp<Long>(m.Ngr, 0, kGroups - 1);
  j.stchet = m.stchet;
  j.NumStrui = r.NumStrui;
  j.slot = static_cast<Integer>(Slot(m));
  j.Into = r.dg.Into;
  j.Xstrui = r.Xstrui;
  j.Ystrui = r.Ystrui;
  j.Zstrui = r.Zstrui;
  j.UgolA = r.UgolA;
  j.UgolB = r.UgolB;
  j.SinAz = r.SinAz;
  j.CosAz = r.CosAz;
  j.Xend = r.Xend;
  j.Yend = r.Yend;
  j.Zend = r.Zend;
  j.AzNasadki = r.AzNasadki;
  j.ViCor = m.ViCor;
  j.colorR = m.colorRCycle;
  j.colorG = m.colorGCycle;
  j.colorB = m.colorBCycle;
  return j;
}

void LoadJet(ModelState& m, const JetJob& j) {
  RenderState& r = m.render;
  m.stchet = j.stchet;
  r.NumStrui = j.NumStrui;
  r.dg.Into = j.Into;
  r.Xstrui = j.Xstrui;
  r.Ystrui = j.Ystrui;
  r.Zstrui = j.Zstrui;
  r.UgolA = j.UgolA;
  r.UgolB = j.UgolB;
  r.SinAz = j.SinAz;
  r.CosAz = j.CosAz;
  r.Xend = j.Xend;
  r.Yend = j.Yend;
  r.Zend = j.Zend;
  r.AzNasadki = j.AzNasadki;
  m.ViCor = j.ViCor;
  m.colorRCycle = j.colorR;
  m.colorGCycle = j.colorG;
  m.colorBCycle = j.colorB;
}

void ThrowPortion(ModelState& m, JetJob& job) {
  RenderState& r = m.render;
  if (r.HistA.empty()) InitLiveStreams(m);
  job.index = r.jetsThisFrame++;
  JetRandom rnd(r.frameSeed, job.index);
  const DrawGroup& dg = r.dg;
  const double kv1 = dg.Kv1 * 5.0 / 1000, ka1 = dg.Ka1 / 10.0 * 2;
  float r1f, u;
  rnd.next2(r1f, u);
  const double r1 = r1f;
  const double theta = u * kTurn;
  // The larger deflections go with the smaller speed boosts.
  job.V0 = CSng((kv1 * r1 + 1) * job.ViCor);
  job.A0 = CSng((1 - r1) * std::cos(theta) * ka1 + job.UgolA);
  job.B0 = CSng(99 - job.UgolB + (1 - r1) * std::sin(theta) * ka1);
  const int i = job.slot;
  HistVRow(m, job.g, job.stchet, job.NumStrui)[i] = job.V0;
  r.HistA[HistJetIndex(job.g, job.NumStrui) + static_cast<size_t>(i)] = job.A0;
  r.HistB[HistJetIndex(job.g, job.NumStrui) + static_cast<size_t>(i)] = job.B0;
}

DropFrame DropFrameOf(const ModelState& m) {
  DropFrame f;
  f.proj = ProjectionOf(m);
  // The tables depend on the picture, its offsets and the view scale only: kept while those stay.
  struct Key {
    bool perspective;
    double gw, gh, size;
    Long PosXpic, PosYpic;
    bool operator==(const Key& o) const {
      return perspective == o.perspective && gw == o.gw && gh == o.gh && size == o.size && PosXpic == o.PosXpic &&
             PosYpic == o.PosYpic;
    }
  };
  static std::shared_ptr<PixelTables> tables;
  static Key made{};
  static Projection madeFor;
  const Key key{f.proj.perspective, f.proj.gw, f.proj.gh, f.proj.size, f.proj.PosXpic, f.proj.PosYpic};
  if (!tables || !(key == made)) {
    tables = std::make_shared<PixelTables>();
    madeFor = f.proj;
    tables->attach(madeFor);
    made = key;
  }
  f.proj.columnOf = madeFor.columnOf;
  f.proj.pxLo = madeFor.pxLo;
  f.proj.pxHi = madeFor.pxHi;
  f.proj.rowOf = madeFor.rowOf;
  f.proj.pyLo = madeFor.pyLo;
  f.proj.pyHi = madeFor.pyHi;
  f.proj.scaleOf = madeFor.scaleOf;
  f.proj.dMost = madeFor.dMost;
  f.tables = tables;
  f.H = m.GraphHeight;
  f.dt = m.A;
  f.SmZscr = m.SmZscr;
  return f;
}

namespace {

using namespace live_detail;

// The slots of one jet's histories as its drops read them; slot i of the frame from the job,
// since another nozzle of the group may already have overwritten the shared rows.
struct JetHistory {
  Single V[kHistSlots], A[kHistSlots], B[kHistSlots];
  Single cosAz[kHistSlots], sinAz[kHistSlots];
  Long x0[kHistSlots], y0[kHistSlots];
};

void ReadHistory(const ModelState& m, const JetJob& job, const DrawGroup& dg, JetHistory& h) {
  const RenderState& r = m.render;
  const int g = job.g, jet = Clamp<int>(job.NumStrui, 0, 127);
  const Single* hv = HistVRowIfMade(m, g, job.stchet, jet);
  const bool haveA = !r.HistA.empty();
  const size_t aRow = HistJetIndex(g, jet);
  for (int s = 0; s < kHistSlots; ++s) {
    h.V[s] = hv ? hv[s] : 0.0f;
    h.A[s] = haveA ? r.HistA[aRow + static_cast<size_t>(s)] : 1.0f;
    h.B[s] = haveA ? r.HistB[aRow + static_cast<size_t>(s)] : 1.0f;
    h.cosAz[s] = job.CosAz;
    h.sinAz[s] = job.SinAz;
    h.x0[s] = job.Xend;
    h.y0[s] = job.Yend;
  }
  const int i = job.slot;
  h.V[i] = job.V0;
  h.A[i] = job.A0;
  h.B[i] = job.B0;
  if (!IsRotatingType(dg.TypeNasadki)) return;
  // The water flies from where the nozzle pointed when each portion was thrown.
  const Single jetAz = m.Strui(g, jet, 3);
  const std::vector<Long>& tx = r.HistXend[static_cast<size_t>(g)];
  const std::vector<Long>& ty = r.HistYend[static_cast<size_t>(g)];
  const size_t tipRow = static_cast<size_t>(Clamp(job.stchet * 10 + jet, 0, 1279)) * kHistSlots;
  const bool haveTips = tx.size() >= tipRow + kHistSlots && ty.size() >= tipRow + kHistSlots;
  for (int s = 0; s < kHistSlots; ++s) {
    const Single turn = r.HistRot.empty() ? 0.0f : r.HistRot[aRow + static_cast<size_t>(s)];
    double sr, cr;
    SinCos(static_cast<double>(jetAz) + turn, sr, cr);
    h.cosAz[s] = static_cast<Single>(cr);
    h.sinAz[s] = static_cast<Single>(sr);
    h.x0[s] = haveTips ? tx[tipRow + static_cast<size_t>(s)] : 0;
    h.y0[s] = haveTips ? ty[tipRow + static_cast<size_t>(s)] : 0;
  }
  // This frame's turn and tip are the job's own.
  h.x0[i] = job.Xend;
  h.y0[i] = job.Yend;
}

// Whether every value the drops of this jet round can be shown to fit a Long: then the roundings
// skip their range checks. The bounds are loose on purpose; a jet that fails them is drawn
// with the checked roundings, to the same pixels.
bool JetFitsLongs(const DropFrame& fr, const DrawGroup& dg, const JetJob& job, const JetHistory& h) {
  double vmax = 0, xmax = 0, ymax = 0;
  for (int s = 0; s < kHistSlots; ++s) {
    vmax = std::max(vmax, std::fabs(static_cast<double>(h.V[s])));
    xmax = std::max(xmax, std::fabs(static_cast<double>(h.x0[s])));
    ymax = std::max(ymax, std::fabs(static_cast<double>(h.y0[s])));
  }
  const double kv2 = std::fabs(dg.Kv2 * 3.0 / 1000);
  const double v = vmax * (1 + kv2) * (1 + 1e-6) + 1;
  const double t = 100 * std::fabs(fr.dt) * (1 + 1e-6) + 1e-6;
  const double into = std::fabs(static_cast<double>(job.Into));
  const double mirror = std::fabs(static_cast<double>(fr.SmZscr) - job.Zend);
  const double reach = t * v + 1;
  const double rise = t * v + 490.5 * t * t + 1;
  const double splash = (v * v / kTwoG + mirror + 1) * 0.1 + 2;
  const double x = xmax + reach * (into + 1) + splash + 2;
  const double y = ymax + reach * (into + 1) + splash + 2;
  const double z = std::fabs(static_cast<double>(job.Zend)) + rise + std::fabs(static_cast<double>(fr.SmZscr)) + 1;
  const Projection& p = fr.proj;
  double X, Y;
  if (p.perspective) {
    const double P = x + y + 1, scale = 2 + std::fabs(p.size);
    const double D = P + z + std::fabs(static_cast<double>(p.KameraOrt)) + 1;
    const double V = P + z + std::fabs(static_cast<double>(p.KameraY)) + std::fabs(static_cast<double>(p.KameraH)) + 1;
    X = P * scale / 5000 * p.gh + p.gw + std::fabs(static_cast<double>(p.PosXpic)) + 1;
    Y = (0.5 + V * scale / 5000) * p.gh + std::fabs(static_cast<double>(p.PosYpic)) + 1;
    if (!(D < 2e9 && V * scale < 2e9 && P * scale < 2e9)) return false;
  } else {
    const double px = (x + std::fabs(static_cast<double>(p.SmXscr))) / p.planR * 2400 + 1;
    const double py = (y + std::fabs(static_cast<double>(p.SmYscr))) / p.planR * 2400 + 1;
    X = px / 5000 * p.gh + p.gw + 1;
    Y = (0.5 + py / 5000) * p.gh + 1;
    if (!(px < 2e9 && py < 2e9)) return false;
  }
  const double light = std::max({std::fabs(job.colorR), std::fabs(job.colorG), std::fabs(job.colorB)}) * 255 + 1;
  return x < 2e9 && y < 2e9 && z < 2e9 && rise < 2e9 && X < 2e9 && Y < 2e9 && light < 2e9;
}

// Whether no drop of a portion can show: every one is at or below the mirror and has sunk more
// than 15 % of its rise, so it neither flies nor splashes. vb bounds the drops' speeds, [t0, t1]
// their flight times. The rise of a drop is concave in its time and, with the splash term,
// convex in its vertical speed, so the two ends of the speed range at their highest times
// bound every drop; a centimetre of margin covers the roundings.
bool PortionSunk(double vb, double t0, double t1, Long mirror) {
  auto worst = [&](double vz) {
    const double tv = Clamp(vz / 981, t0, t1);
    const double rise = tv * vz - 490.5 * tv * tv;
    return rise + 0.5 + 0.15 * std::max(0.0, vz * vz / kTwoG - mirror + 0.5);
  };
  const double limit = mirror - 1.0;
  return worst(vb) < limit && worst(-vb) < limit;
}

// PortionSunk of portions k0 up to kEnd, each with its speed bound vb[k] and flight times from k dt
// to (k + 1) dt; two portions at a time where there are lanes, with the same operations on each.
void SunkPortions(const double* vb, int k0, int kEnd, double dt, Long mirror, bool* sunk) {
  for (int k = 0; k < kEnd; ++k) sunk[k] = false;
  if (!(dt > 0)) return;
  auto t0Of = [&](double k) { return k * dt * (1 - 1e-6) - 1e-9; };
  auto t1Of = [&](double k) { return (k + 1) * dt * (1 + 1e-6) + 1e-9; };
  int k = k0;
#if defined(__SSE2__)
  using namespace lanes;
  const D2 zero = Splat(0.0), half = Splat(0.5), g = Splat(981), g2 = Splat(490.5), twoG = Splat(kTwoG),
           share = Splat(0.15), m = Splat(static_cast<double>(mirror)), limit = Splat(mirror - 1.0);
  for (; k + 1 < kEnd; k += 2) {
    const double ks[2] = {static_cast<double>(k), static_cast<double>(k + 1)};
    const double t0s[2] = {t0Of(ks[0]), t0Of(ks[1])}, t1s[2] = {t1Of(ks[0]), t1Of(ks[1])};
    const D2 t0 = Load(t0s), t1 = Load(t1s);
    auto worst = [&](D2 vz) {
      const D2 q = vz / g;
      const D2 tv = Select(Less(q, t0), t0, Select(Less(t1, q), t1, q));
      const D2 rise = tv * vz - g2 * tv * tv;
      return rise + half + share * Max(zero, vz * vz / twoG - m + half);
    };
    const D2 v = Load(vb + k);
    const int bits = Bits(And(Less(worst(v), limit), Less(worst(zero - v), limit)));
    sunk[k] = (bits & 1) != 0;
    sunk[k + 1] = (bits & 2) != 0;
  }
#endif
  for (; k < kEnd; ++k) sunk[k] = PortionSunk(vb[k], t0Of(k), t1Of(k), mirror);
}

template <class R>
inline Flight FlightOf(Single V, const FlightAngles& g, Single t) {
  Flight f;
  f.vz = CSng(V * g.sa * g.sb);
  const double td = t;
  f.h = R::r(td * f.vz - td * td * 981 / 2);
  f.L = R::r(td * CSng(V * g.sa * g.cb));
  f.O = R::r(td * CSng(V * g.ca));
  return f;
}

// What the loop keeps of the projections it has made, for a point behind the camera: that one
// repeats the last projection's pixel and verdict.
struct LastLanding {
  bool outside = false;  // the last projection fell off the picture (verdict false)
  int X = 0, Y = 0;
};

template <class R>
class JetDrops {
 public:
  JetDrops(const DropFrame& fr, const DrawGroup& dg, const JetJob& job, const JetHistory& h, DropList& out)
      : fr_(fr), dg_(dg), job_(job), h_(h), out_(out), rnd_(JetRandom(0, 0)) {}

  // The drops of portions k0 up to k1 (of 0..99). The portions before k0 are walked for their
  // drop counts only, so that every drop draws the same random numbers in any split of the jet.
  void run(std::uint64_t frameSeed, int k0, int k1) {
    rnd_ = JetRandom(frameSeed, job_.index);
    const double kv2 = dg_.Kv2 * 3.0 / 1000, ka2 = dg_.Ka2 / 10.0 * 2;
    const double H = fr_.H, dop = dg_.DopPic, dt = fr_.dt;
    mirror_ = fr_.SmZscr - job_.Zend;
    double sAz, cAz;
    SinCos(job_.AzNasadki, sAz, cAz);
    const TurnTable& turns = Turns();
    const Single cR = job_.colorR, cG = job_.colorG, cB = job_.colorB;
    splashColour_ = RGB(Channel(cR, 1), Channel(cG, 1), Channel(cB, 1));
    // White light: the three channels are one.
    const bool white = cR == cG && cG == cB;
    white_ = white;
    dropBox_ = DropFragment::Box(dg_.leftReach, dg_.upReach, dg_.rightReach, dg_.downReach);
    const int i = job_.slot;
    const int kEnd = std::min(k1, kHistSlots);
    // Every portion's drop count, its c and whether it has sunk, in a loop of their own: the
    // divisions of one portion do not wait for the drops of the one before.
    Single cOf[kHistSlots];
    Long nOf[kHistSlots];
    bool sunkOf[kHistSlots];
    double vbOf[kHistSlots];  // a bound of the portion's drops' speeds
    {
      Single Vy = h_.V[i];
      int sy = i;
      for (int k = 0; k < kEnd; ++k) {
        const Single V = h_.V[sy];
        const Single tk = CSng(k * dt);
        Single c = CSng((V - 981.0 * tk + 0.001) / (V + 0.001));
        c = Clamp(c, -1.0f, 1.0f);
        Long n;
        switch (dg_.TypeZapoln) {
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
        if (n < 1 || std::fabs(static_cast<double>(V) - Vy) > 100) n = 1;
        const double vb = std::max(std::fabs(static_cast<double>(V)), std::fabs(static_cast<double>(Vy))) *
                              (1 + std::fabs(kv2)) * (1 + 1e-6) +
                          1e-6;
        cOf[k] = c;
        nOf[k] = n;
        vbOf[k] = vb;
        Vy = V;
        sy = sy == 0 ? kHistSlots - 1 : sy - 1;
      }
    }
    SunkPortions(vbOf, k0, kEnd, dt, mirror_, sunkOf);
    // Portion k reads slot s and its younger neighbour, the slot read before it (portion 0 is
    // its own): most portions of a jet have sunk, and those read only their counts.
    int s = i, younger = i;
    std::uint64_t drop = 0;  // the drop's place in the jet: its block of random positions
    const std::uint64_t thin = fr_.thin;
    for (int k = 0; k < kEnd; ++k, younger = s, s = s == 0 ? kHistSlots - 1 : s - 1) {
      const Long n = nOf[k];
      if (k < k0) {
        drop += static_cast<std::uint64_t>(n);
        continue;
      }
      // A thinned frame takes the drops whose place in the jet is a multiple of thin: the same
      // share of every jet, each drop with the random numbers it has in the full picture.
      const std::uint64_t first = drop;
      drop += static_cast<std::uint64_t>(n);
      // A full frame (thin 1, n at least 1) takes every drop without the 64-bit divisions.
      Long j0 = 0;
      if (thin == 1) {
        out_.drops += n;
      } else {
        j0 = static_cast<Long>((thin - first % thin) % thin);
        if (j0 < n) out_.drops += (n - 1 - j0) / static_cast<Long>(thin) + 1;
      }
      if (j0 >= n || sunkOf[k]) continue;
      {
        const Single V = h_.V[s], Vp = h_.V[younger], Ap = h_.A[younger], Bp = h_.B[younger];
        const Single c = cOf[k];
        cosAz_ = h_.cosAz[s];
        sinAz_ = h_.sinAz[s];
        x0_ = h_.x0[s];
        y0_ = h_.y0[s];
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
        const Long step = static_cast<Long>(thin);
        if constexpr (kBatched) {
          Portion pv;
          pv.Vp = Vp, pv.Ap = Ap, pv.Bp = Bp, pv.c = c;
          pv.growth = growth, pv.spread = spread, pv.invN = invN, pv.k = k, pv.dt = dt, pv.kv2 = kv2;
          pv.a0 = a0, pv.sa0 = sa0, pv.ca0 = ca0, pv.b0 = b0, pv.sb0 = sb0, pv.cb0 = cb0;
          pv.cAz = cAz, pv.sAz = sAz;
          pv.first = first, pv.j0 = j0, pv.n = n, pv.step = step;
          batchedDrops(pv);
        } else {
          for (Long j = j0; j < n; j += step) {
            base_ = 1 + (first + static_cast<std::uint64_t>(j)) * kDrawsPerDrop;
            const double share = j * invN;
            float rv, rphi, ra, rb;
            spare_ = pair(0, rv, rphi) << 8;
            spare_ |= pair(1, ra, rb) & 0xFFu;
            Drop d;
            d.V = CSng((rv * kv2 + 1) * (Vp + growth * share));
            double sinPhi, cosPhi;
            turns.at(rphi, cosPhi, sinPhi);
            const double sA = Sign(0.5 - ra);
            const double sB = Sign(0.5 - rb);
            d.A = CSng(spread * cosPhi * sA + Ap);
            d.B = CSng(spread * sinPhi * sB + Bp);
            d.t = CSng((share + k) * dt);
            TurnBy(a0, sa0, ca0, (static_cast<double>(d.B) - Bp) * kAngleStep, d.ang.sa, d.ang.ca);
            TurnBy(b0, sb0, cb0, (static_cast<double>(d.A) - Ap) * kAngleStep, d.ang.sb, d.ang.cb);
            d.fl = FlightOf<R>(d.V, d.ang, d.t);
            if (d.fl.vz == 0 || d.fl.h <= mirror_) {
              splash(d);
              continue;
            }
            const Long x =
                R::r(static_cast<double>(cosAz_) * d.fl.L * job_.Into + x0_ - static_cast<double>(sinAz_) * d.fl.O);
            const Long y =
                R::r(static_cast<double>(sinAz_) * d.fl.L * job_.Into + y0_ + static_cast<double>(cosAz_) * d.fl.O);
            DropFragment f;
            // A height from a hostile record can put the drop beyond the 32-bit range: kept at its edge.
            const long long zWide = static_cast<long long>(job_.Zend) + d.fl.h;
            if (!land(x, y, static_cast<Long>(Clamp<long long>(zWide, -2147483647LL - 1, 2147483647LL)), f,
                      DropFragment::kDrop))
              continue;
            // cos(phi + AzNasadki) by the sum rule.
            const double cz = cosPhi * cAz - sinPhi * sAz;
            double w = 1 - std::fabs(cz * cz) * 0.4;
            // Near the top of the jet, where c is small, drops flash at full brightness.
            float u1, u2;
            pair(2, u1, u2);
            const float ustreak = JetRandom::Unit(spare_);
            const bool flash = (CSng(u1 * 0.7) > c) & (CSng(-u2 * 0.7) < c);
            w += static_cast<double>(flash) * (1 - w);
            if (white) {
              const Long ch = Channel(cR, w);
              f.setColour(static_cast<std::uint32_t>(RGB(ch, ch, ch)));
            } else {
              f.setColour(static_cast<std::uint32_t>(RGB(Channel(cR, w), Channel(cG, w), Channel(cB, w))));
            }
            f.c = c;
            // Falling water stretches into a streak, the longer the steeper and faster it falls:
            // the box from (X - 1, Y - 1) to (X + 1, Y + 1 + floor(|e c| x 3)); else the drop box.
            const bool streak = (c < 0) & (-ustreak > c);
            const double e = std::max((d.ang.sb * d.ang.sa - 0.7) * 3.33, 0.0);
            const int tail = static_cast<int>(std::fabs(e * c) * 3);  // 0..3.4: truncation is the floor
            f.box = streak ? DropFragment::Box(1, 1, 1, 1 + tail) : dropBox_;
            out_.frags.push_back(f);
          }
        }
      }
    }
    if (last_.outside) {
      DropFragment f{};
      f.X = static_cast<std::int16_t>(last_.X);
      f.Y = static_cast<std::int16_t>(last_.Y);
      f.setKind(DropFragment::kOutside);
      out_.frags.push_back(f);
    }
  }

 private:
  // Positions of the random stream a drop may use: two for its speed and direction (whose
  // spare bits decide a streak), one more for its brightness or twelve for its splash.
  static constexpr std::uint64_t kDrawsPerDrop = 16;
  // Roundings proved in range let the drops go in batches, two lanes at a time; the checked
  // roundings keep the drop-by-drop loop, which is also the reference the batches must match.
  static constexpr bool kBatched = std::is_same<R, UncheckedRound>::value && lanes::kLanes;

  // What every drop of a portion shares.
  struct Portion {
    double Vp, Ap, Bp;  // the younger portion's speed and angles
    Single c;
    double growth, spread, invN, dt, kv2;
    int k;
    double a0, sa0, ca0, b0, sb0, cb0;  // the younger portion's angles, their sines and cosines
    double cAz, sAz;                    // of the nozzle's azimuth
    std::uint64_t first;                // the portion's first drop in the jet
    Long j0, n, step;
  };

  // Eight drops at a time: their random numbers drawn one by one, their flight, projection and
  // colour in straight lines over the lanes, then their fragments made in the drops' order (the
  // splashes and the repeats of a point behind the camera depend on the one before).
  void batchedDrops(const Portion& pv);

  struct Drop {
    Single V, A, B, t;  // speed, angle A, 99 minus angle B, flight time
    FlightAngles ang;
    Flight fl;
  };

  // Two numbers of 24 bits from position o of the drop's block; answers the 16 bits they leave.
  std::uint64_t pair(std::uint64_t o, float& a, float& b) {
    rnd_.counter = base_ + o - 1;
    const std::uint64_t z = rnd_.bits();
    a = JetRandom::Unit(z >> 40);
    b = JetRandom::Unit((z >> 8) & 0xFFFFFFu);
    return (((z >> 32) & 0xFFu) << 8) | (z & 0xFFu);
  }

  static Long Channel(Single factor, double w) { return Clamp<Long>(R::r(factor * 255.0 * w), 0, 255); }

  // Projects a point; true when it makes a fragment, filled in with its pixel and depth key or
  // as a repeat of the last projection.
  bool land(Long x, Long y, Long z, DropFragment& f, DropFragment::Kind kind) {
    Long X = 0, Y = 0, key = 0;
    const Landing where = ProjectPoint<R>(fr_.proj, x, y, z, X, Y, key);
    return landed(where, X, Y, key, f, kind);
  }
  // The same for a point already projected.
  bool landed(Landing where, Long X, Long Y, Long key, DropFragment& f, DropFragment::Kind kind) {
    switch (where) {
      case Landing::Outside:
        last_.outside = true;
        last_.X = X;
        last_.Y = Y;
        return false;
      case Landing::Behind:
        out_.hidPicture = true;
        if (last_.outside) return false;  // the last verdict stands: not visible
        f.colourKind = 0;
        f.setKind(kind == DropFragment::kDrop ? DropFragment::kAgain : DropFragment::kAgainSplash);
        f.X = f.Y = 0;
        f.key = 0;
        return true;
      case Landing::Inside:
        break;
    }
    last_.outside = false;
    f.colourKind = 0;
    f.setKind(kind);
    f.X = static_cast<std::int16_t>(X);
    f.Y = static_cast<std::int16_t>(Y);
    f.key = key;
    return true;
  }

  // A drop at or below the mirror scatters up to six pixels on it, half mixed with the picture,
  // while it has sunk less than 15 % of its rise.
  void splash(const Drop& d) {
    if (d.V == 0) return;
    const Long apex = R::r(static_cast<double>(d.fl.vz) * d.fl.vz / kTwoG + job_.Zend - fr_.SmZscr);
    if (!(d.fl.h > mirror_ - 0.15 * apex)) return;
    // The splash centre flies with the finer angle factor: its angles are the drop's own,
    // turned by the difference of the two factors.
    FlightAngles a;
    TurnBy(d.B * kAngleStep, d.ang.sa, d.ang.ca, d.B * (kSplashStep - kAngleStep), a.sa, a.ca);
    TurnBy(d.A * kAngleStep, d.ang.sb, d.ang.cb, d.A * (kSplashStep - kAngleStep), a.sb, a.cb);
    const Flight c = FlightOf<R>(d.V, a, d.t);
    const Long x = R::r(static_cast<double>(cosAz_) * c.L * job_.Into + x0_ - static_cast<double>(sinAz_) * c.O);
    const Long y = R::r(static_cast<double>(sinAz_) * c.L * job_.Into + y0_ + static_cast<double>(cosAz_) * c.O);
    const double r = R::r(apex * 0.1);
    for (int q = 0; q < 6; ++q) {
      float r1, r2, r3, r4;
      pair(2 + 2 * static_cast<std::uint64_t>(q), r1, r2);
      pair(3 + 2 * static_cast<std::uint64_t>(q), r3, r4);
      double s, co;
      SinCosCoarse(kTurn / 5 * q + r2, s, co);
      const Long xq = R::r(r1 * r * co + x);
      SinCosCoarse(q * kTurn / 5 + r4, s, co);
      const Long yq = R::r(r * r3 * s + y);
      DropFragment f;
      if (!land(xq, yq, fr_.SmZscr, f, DropFragment::kSplash)) continue;
      f.setColour(static_cast<std::uint32_t>(splashColour_));
      f.c = -0.5f;
      f.box = DropFragment::Box(0, 0, 1, 1);
      out_.frags.push_back(f);
    }
  }

  const DropFrame& fr_;
  const DrawGroup& dg_;
  const JetJob& job_;
  const JetHistory& h_;
  DropList& out_;
  JetRandom rnd_;
  std::uint64_t base_ = 0;
  std::uint64_t spare_ = 0;
  std::uint32_t dropBox_ = 0;  // the drop box of the group's Dstrui  // 24 bits of the drop's first two positions not used by its speed and angles
  Long mirror_ = 0;
  Long splashColour_ = 0;
  Single cosAz_ = 1, sinAz_ = 0;
  Long x0_ = 0, y0_ = 0;
  LastLanding last_;
  bool white_ = true;
};

#if defined(__SSE2__)
template <class R>
void JetDrops<R>::batchedDrops(const Portion& pv) {
  using namespace lanes;
  constexpr int N = 8;
  struct alignas(16) Lanes {
    // The random numbers as the 24-bit integers they are drawn as; the turn table's two rows.
    std::int32_t j[N], rv[N], ra[N], rb[N], u1[N], u2[N], streak[N], phiF[N];
    double c0[N], c1[N], s0[N], s1[N];
    double cosPhi[N], sinPhi[N];
    double V[N], A[N], B[N], t[N], sa[N], ca[N], sb[N], cb[N];
    double vz[N];
    std::int32_t h[N], L[N], O[N], x[N], y[N], z[N], xr[N], yr[N], D[N], v[N], tailI[N];
    std::int32_t chI[3][N];
    std::uint32_t streakMask[N];  // all ones for a streak
    std::uint32_t phi[N];
    std::uint64_t base[N];
  } b;
  const TurnTable& turns = Turns();
  const Projection& p = fr_.proj;
  const bool perspective = p.perspective, unturned = p.unturned;
  const D2 one = Splat(1.0), zero = Splat(0.0), half = Splat(0.5), Vp = Splat(pv.Vp), Ap = Splat(pv.Ap),
           Bp = Splat(pv.Bp), growth = Splat(pv.growth), spread = Splat(pv.spread), invN = Splat(pv.invN),
           kd = Splat(pv.k), dt = Splat(pv.dt), step = Splat(kAngleStep), small = Splat(0.005), sa0 = Splat(pv.sa0),
           ca0 = Splat(pv.ca0), sb0 = Splat(pv.sb0), cb0 = Splat(pv.cb0), c6 = Splat(1.0 / 6), c20 = Splat(1.0 / 20),
           c12 = Splat(1.0 / 12), c30 = Splat(1.0 / 30), g981 = Splat(981), cosAz = Splat(cosAz_),
           sinAz = Splat(sinAz_), into = Splat(job_.Into), x0 = Splat(x0_), y0 = Splat(y0_), zEnd = Splat(job_.Zend),
           cr = Splat(p.cr), sr = Splat(p.sr), pc = Splat(p.c), pt = Splat(p.t), tKY = Splat(p.t * p.KameraY),
           KHc = Splat(p.KameraH * p.c), cAz = Splat(pv.cAz), sAz = Splat(pv.sAz), cw = Splat(0.4), cc = Splat(pv.c),
           f07 = Splat(0.7 / 16777216), fm07 = Splat(-0.7 / 16777216), kv2Unit = Splat(pv.kv2 / 16777216),
           halfUnit = Splat(8388608), e07 = Splat(0.7), e333 = Splat(3.33), three = Splat(3), top = Splat(255),
           tableStep = Splat(1.0 / 4096), unit = Splat(1.0 / 16777216);
  const D2 light[3] = {Splat(job_.colorR * 255.0), Splat(job_.colorG * 255.0), Splat(job_.colorB * 255.0)};
  const bool white = white_;
  const int channels = white ? 1 : 3;
  const Single c = pv.c;
  // Held here rather than read through the members: see the fragments below.
  const Long mirror = mirror_, kameraOrt = p.KameraOrt, dMost = p.dMost, pxLo = p.pxLo, pxHi = p.pxHi, pyLo = p.pyLo,
             pyHi = p.pyHi, xMost = p.width - 2, yMost = p.height - 2;
  const bool tiny = xMost < 1 || yMost < 1;
  const std::uint32_t xSpan = tiny ? 0u : static_cast<std::uint32_t>(xMost - 1),
                      ySpan = tiny ? 0u : static_cast<std::uint32_t>(yMost - 1);
  const float* const scaleOf = p.scaleOf;
  const std::int16_t *const columnOf = p.columnOf, *const rowOf = p.rowOf;
  const std::uint32_t dropBox = dropBox_;
  LastLanding last = last_;
  // A flash needs CSng(0.7 u1) > c and CSng(-0.7 u2) < c, and those lie within [-0.7, 0.7] as
  // singles: beyond them no drop of the portion flashes, and its third random position is not
  // drawn. A streak needs c < 0: above it no drop streaks, and its coin and tail are not made.
  const bool mayFlash = !(c > 0.7f) && !(c < -0.7f), mayStreak = c < 0;
  const std::uint64_t baseStep = static_cast<std::uint64_t>(pv.step) * kDrawsPerDrop,
                      argStep = baseStep * JetRandom::kGamma;
  for (Long j = pv.j0; j < pv.n;) {
    // The random numbers, one drop after another: the hash takes 64-bit products.
    // The hash of position p is Mix64(key + p kGamma), modulo 2^64: the argument of a drop's
    // first position goes up by its block times kGamma from one drop to the next.
    int count = 0;
    std::uint64_t base = 1 + (pv.first + static_cast<std::uint64_t>(j)) * kDrawsPerDrop;
    std::uint64_t arg = rnd_.key + base * JetRandom::kGamma;
    for (; count < N && j < pv.n; ++count, j += pv.step, base += baseStep, arg += argStep) {
      const std::uint64_t z0 = Mix64(arg), z1 = Mix64(arg + JetRandom::kGamma);
      b.base[count] = base;
      b.j[count] = j;
      b.rv[count] = static_cast<std::int32_t>(z0 >> 40);
      b.ra[count] = static_cast<std::int32_t>(z1 >> 40);
      b.rb[count] = static_cast<std::int32_t>((z1 >> 8) & 0xFFFFFFu);
      if (mayFlash) {
        const std::uint64_t z2 = Mix64(arg + 2 * JetRandom::kGamma);
        b.u1[count] = static_cast<std::int32_t>(z2 >> 40);
        b.u2[count] = static_cast<std::int32_t>((z2 >> 8) & 0xFFFFFFu);
      }
      if (mayStreak)
        b.streak[count] = static_cast<std::int32_t>(((((z0 >> 32) & 0xFFu) << 8 | (z0 & 0xFFu)) << 8) | (z1 & 0xFFu));
      b.phi[count] = static_cast<std::uint32_t>((z0 >> 8) & 0xFFFFFFu);
    }
    // TurnTable::at for u = phi / 2^24: x = u x 4096 is phi / 4096 exactly, its whole part the
    // upper 12 bits and the rest the lower 12 over 4096. The rows are read in a loop of their
    // own, so that the reads of the batch overlap.
    for (int i = 0; i < count; ++i) {
      const std::uint32_t phi = b.phi[i];
      const double* row = turns.cs[phi >> 12];
      const double* next = turns.cs[(phi >> 12) + 1];
      b.phiF[i] = static_cast<std::int32_t>(phi & 0xFFFu);
      b.c0[i] = row[0];
      b.s0[i] = row[1];
      b.c1[i] = next[0];
      b.s1[i] = next[1];
    }
    // Lanes go in pairs: an odd batch repeats its first drop in the last lane, computed and dropped.
    const int used = (count + 1) & ~1;
    for (int i = count; i < used; ++i) {
      b.j[i] = b.j[0], b.rv[i] = b.rv[0], b.ra[i] = b.ra[0], b.rb[i] = b.rb[0], b.phiF[i] = b.phiF[0];
      b.c0[i] = b.c0[0], b.s0[i] = b.s0[0], b.c1[i] = b.c1[0], b.s1[i] = b.s1[0];
      if (mayFlash) b.u1[i] = b.u1[0], b.u2[i] = b.u2[0];
      if (mayStreak) b.streak[i] = b.streak[0];
    }
    // Speed, angles and time, and the small turns of the portion's sines and cosines (TurnBy).
    int big = 0;
    for (int i = 0; i < used; i += 2) {
      const D2 share = ToD(LoadI(b.j + i)) * invN;
      // A random unit times a factor is the 24-bit integer times the factor over 2^24: one
      // rounding of the same product either way.
      const D2 V = Sng((ToD(LoadI(b.rv + i)) * kv2Unit + one) * (Vp + growth * share));
      // Sign(0.5 - r): whether the integer is below or above 2^23.
      const D2 ra = ToD(LoadI(b.ra + i)), rb = ToD(LoadI(b.rb + i));
      const D2 sA = OneIf(Less(ra, halfUnit)) - OneIf(Less(halfUnit, ra));
      const D2 sB = OneIf(Less(rb, halfUnit)) - OneIf(Less(halfUnit, rb));
      const D2 f = ToD(LoadI(b.phiF + i)) * tableStep, c0 = Load(b.c0 + i), s0 = Load(b.s0 + i);
      const D2 cosPhi = c0 + (Load(b.c1 + i) - c0) * f, sinPhi = s0 + (Load(b.s1 + i) - s0) * f;
      Store(b.cosPhi + i, cosPhi);
      Store(b.sinPhi + i, sinPhi);
      const D2 A = Sng(spread * cosPhi * sA + Ap);
      const D2 B = Sng(spread * sinPhi * sB + Bp);
      Store(b.V + i, V);
      Store(b.A + i, A);
      Store(b.B + i, B);
      Store(b.t + i, Sng((share + kd) * dt));
      auto turn = [&](D2 d, D2 sb, D2 cb, double* s, double* co) {
        const D2 z = d * d;
        const D2 sd = d * OneMinus(z * c6 * OneMinus(z * c20));
        const D2 cd = OneMinus(z * half * OneMinus(z * c12 * OneMinus(z * c30)));
        const D2 none = Equal(d, zero);
        Store(s, Select(none, sb, sb * cd + cb * sd));
        Store(co, Select(none, cb, cb * cd - sb * sd));
        big |= Bits(Less(Abs(d), small)) ^ 3;
      };
      turn((B - Bp) * step, sa0, ca0, b.sa + i, b.ca + i);
      turn((A - Ap) * step, sb0, cb0, b.sb + i, b.cb + i);
    }
    // The scatter beyond a few tenths of a degree, seldom: the full turn, lane by lane.
    if (big)
      for (int i = 0; i < count; ++i) {
        TurnBy(pv.a0, pv.sa0, pv.ca0, (b.B[i] - pv.Bp) * kAngleStep, b.sa[i], b.ca[i]);
        TurnBy(pv.b0, pv.sb0, pv.cb0, (b.A[i] - pv.Ap) * kAngleStep, b.sb[i], b.cb[i]);
      }
    // The flight, the place, the projection up to the depth scale, the colour and the streak.
    for (int i = 0; i < used; i += 2) {
      const D2 V = Load(b.V + i), sa = Load(b.sa + i), sb = Load(b.sb + i), td = Load(b.t + i);
      const D2 vz = Sng(V * sa * sb);
      Store(b.vz + i, vz);
      const I2 h = Round(td * vz - td * td * g981 * half);
      const I2 Li = Round(td * Sng(V * sa * Load(b.cb + i))), Oi = Round(td * Sng(V * Load(b.ca + i)));
      const D2 L = ToD(Li), O = ToD(Oi);
      StoreI(b.h + i, h);
      StoreI(b.L + i, Li);
      StoreI(b.O + i, Oi);
      const I2 xi = Round(cosAz * L * into + x0 - sinAz * O), yi = Round(sinAz * L * into + y0 + cosAz * O);
      const D2 x = ToD(xi), y = ToD(yi);
      const D2 z = zEnd + ToD(h);
      StoreI(b.x + i, xi);
      StoreI(b.y + i, yi);
      StoreI(b.z + i, Round(z));
      if (perspective) {
        const I2 xri = unturned ? xi : Round(cr * x - sr * y), yri = unturned ? yi : Round(sr * x + cr * y);
        const D2 yr = ToD(yri);
        StoreI(b.xr + i, xri);
        StoreI(b.yr + i, yri);
        StoreI(b.D + i, Round(yr * pc - pt * z));
        StoreI(b.v + i, Round(pt * yr + z * pc - tKY - KHc));
      }
      const D2 cz = Load(b.cosPhi + i) * cAz - Load(b.sinPhi + i) * sAz;
      D2 w = OneMinus(Abs(cz * cz) * cw);
      // Without a flash w gains +0: w itself.
      if (mayFlash) {
        const D2 flash =
            And(Less(cc, Sng(ToD(LoadI(b.u1 + i)) * f07)), Less(Sng(ToD(LoadI(b.u2 + i)) * fm07), cc));
        w = w + OneIf(flash) * OneMinus(w);
      }
      for (int q = 0; q < channels; ++q) StoreI(b.chI[q] + i, Round(Min(Max(light[q] * w, zero), top)));
      if (mayStreak) {
        const D2 e = Max((sb * sa - e07) * e333, zero);
        StoreI(b.tailI + i, Trunc(Abs(e * cc) * three));
        // A streak where c < 0 and -ustreak > c (ustreak < -c, compared exactly as reals): taken
        // as a mask, since it is a coin toss on every falling drop.
        const int streaks = Bits(Less(ToD(LoadI(b.streak + i)) * unit, zero - cc));
        b.streakMask[i] = 0u - static_cast<std::uint32_t>(streaks & 1);
        b.streakMask[i + 1] = 0u - static_cast<std::uint32_t>(streaks >> 1);
      }
    }
    // The fragments, in the drops' order, gathered here and appended once a batch: a store into
    // the list could be a store into anything the loop reads.
    DropFragment made[N];
    int nMade = 0;
    for (int i = 0; i < count; ++i) {
      if (b.vz[i] == 0 || b.h[i] <= mirror) {
        out_.frags.insert(out_.frags.end(), made, made + nMade);
        nMade = 0;
        Drop d;
        d.V = static_cast<Single>(b.V[i]);
        d.A = static_cast<Single>(b.A[i]);
        d.B = static_cast<Single>(b.B[i]);
        d.t = static_cast<Single>(b.t[i]);
        d.ang = FlightAngles{b.sa[i], b.ca[i], b.sb[i], b.cb[i]};
        d.fl.vz = static_cast<Single>(b.vz[i]);
        d.fl.h = b.h[i];
        d.fl.L = b.L[i];
        d.fl.O = b.O[i];
        base_ = b.base[i];
        last_ = last;
        splash(d);
        last = last_;
        continue;
      }
      Long X = 0, Y = 0, key = 0;
      Landing where;
      if (perspective) {
        const Long D = b.D[i] - kameraOrt;
        if (D <= 0) {
          where = Landing::Behind;
        } else {
          // The depth scale is looked up by depth: one lane at a time.
          const double mm = D <= dMost ? scaleOf[D] : CSng(1 - p.size / D);
          const double xr = b.xr[i], v = b.v[i];
          const Long px = R::r(xr - mm * xr), py = R::r(v - mm * v);
          if (px >= pxLo && px <= pxHi) {
            X = columnOf[px - pxLo];
          } else {
            X = Clamp<Long>(R::r(px / 5000.0 * p.gh + p.gw / 2 + p.PosXpic), -32000, 32000);
          }
          if (py >= pyLo && py <= pyHi) {
            Y = rowOf[py - pyLo];
          } else {
            Y = Clamp<Long>(R::r((0.5 - py / 5000.0) * p.gh - p.PosYpic), -32000, 32000);
          }
          // X < 1 || X > xMost, and the same of Y, without branches (X and Y are within 32000).
          const bool off =
              tiny | (static_cast<std::uint32_t>(X - 1) > xSpan) | (static_cast<std::uint32_t>(Y - 1) > ySpan);
          where = off ? Landing::Outside : Landing::Inside;
          key = camera_detail::Sat(static_cast<long long>(b.yr[i]) - 1000000);
        }
      } else {
        where = ProjectPoint<R>(p, b.x[i], b.y[i], b.z[i], X, Y, key);
      }
      // land() on a point already projected.
      DropFragment& f = made[nMade];
      if (where == Landing::Outside) {
        last.outside = true;
        last.X = X;
        last.Y = Y;
        continue;
      }
      std::uint32_t kind = DropFragment::kDrop;
      if (where == Landing::Behind) {
        out_.hidPicture = true;
        if (last.outside) continue;
        kind = DropFragment::kAgain;
        X = Y = key = 0;
      } else {
        last.outside = false;
      }
      f.X = static_cast<std::int16_t>(X);
      f.Y = static_cast<std::int16_t>(Y);
      f.key = key;
      const std::uint32_t colour = white ? static_cast<std::uint32_t>(b.chI[0][i]) * 0x10101u
                                         : static_cast<std::uint32_t>(RGB(b.chI[0][i], b.chI[1][i], b.chI[2][i]));
      f.colourKind = colour | kind << 24;
      f.c = c;
      if (mayStreak) {
        const std::uint32_t streak = b.streakMask[i];
        f.box = (DropFragment::Box(1, 1, 1, 1 + b.tailI[i]) & streak) | (dropBox & ~streak);
      } else {
        f.box = dropBox;
      }
      ++nMade;
    }
    out_.frags.insert(out_.frags.end(), made, made + nMade);
  }
  last_ = last;
}
#endif

}  // namespace

// Flattened: the flight, the projection and the fragment are inlined into the drop loop.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
void ComputeJetDrops(const ModelState& m, const DropFrame& frame, const DrawGroup& dg, const JetJob& job,
                     DropList& out, int k0, int k1) {
  out.frags.clear();
  out.drops = 0;
  out.hidPicture = false;
  JetHistory h;
  ReadHistory(m, job, dg, h);
  if (JetFitsLongs(frame, dg, job, h)) {
    JetDrops<UncheckedRound>(frame, dg, job, h, out).run(m.render.frameSeed, k0, k1);
  } else {
    JetDrops<CheckedRound>(frame, dg, job, h, out).run(m.render.frameSeed, k0, k1);
  }
}

void live_detail::ComputeJetDropsOneByOne(const ModelState& m, const DropFrame& frame, const DrawGroup& dg,
                                          const JetJob& job, DropList& out, int k0, int k1) {
  out.frags.clear();
  out.drops = 0;
  out.hidPicture = false;
  JetHistory h;
  ReadHistory(m, job, dg, h);
  JetDrops<CheckedRound>(frame, dg, job, h, out).run(m.render.frameSeed, k0, k1);
}

void ApplyJetDrops(ModelState& m, Raster& gr, const DropList& list) {
  CameraState& cam = m.cam;
  const Surface& surface = gr.surface();
  const Long W = m.GraphWidth, H = m.GraphHeight;
  const bool depth = cam.zbufWidth == W && cam.zbufHeight == H && !cam.Zbuf.empty();
  Long* zbuf = depth ? cam.Zbuf.data() : nullptr;
  Long X = cam.Xpic, Y = cam.Ypic;
  bool visible = cam.FlagVisible != False;
  // The drop box as an ellipse without outline: boxes of up to two pixels either way are full
  // rectangles, written here directly when they lie inside the picture.
  const bool plainBoxes = gr.penStyle == kPenInvisible && gr.fillStyle == kFillSolid;
  Surface& pixels = gr.surface();
  for (const DropFragment& f : list.frags) {
    const DropFragment::Kind kind = f.kind();
    switch (kind) {
      case DropFragment::kOutside:
        X = f.X;
        Y = f.Y;
        visible = false;
        continue;
      case DropFragment::kDrop:
      case DropFragment::kSplash: {
        X = f.X;
        Y = f.Y;
        if (zbuf) {
          Long& cell = zbuf[static_cast<size_t>(X) + static_cast<size_t>(Y) * static_cast<size_t>(W)];
          visible = f.key < cell;
          if (visible) {
            cell = f.key;
            TouchZbuf(cam, X, Y);
          }
        } else {
          visible = true;
        }
        break;
      }
      case DropFragment::kAgain:
      case DropFragment::kAgainSplash:
        break;
    }
    if (!visible) continue;
    if (kind == DropFragment::kSplash || kind == DropFragment::kAgainSplash) {
      Long fill = static_cast<Long>(f.colour());
      MixColor(surface, X, Y, static_cast<Long>(f.colour()), -0.5f, fill);
      gr.setPixel(X, Y, static_cast<std::uint32_t>(fill));
    } else {
      Long fill = static_cast<Long>(gr.fillColor);
      MixColor(surface, X, Y, static_cast<Long>(f.colour()), f.c, fill);
      gr.fillColor = static_cast<std::uint32_t>(fill);
      const int x0 = X - f.left(), y0 = Y - f.up(), x1 = X + f.right(), y1 = Y + f.down();
      if (plainBoxes && x1 - x0 <= 2 && y1 - y0 <= 2 && x0 >= 0 && y0 >= 0 && x1 <= pixels.width && y1 <= pixels.height) {
        for (int y = y0; y < y1; ++y) {
          std::uint32_t* row = pixels.row(y);
          for (int x = x0; x < x1; ++x) row[x] = gr.fillColor;
        }
      } else {
        gr.ellipse(x0, y0, x1, y1);
      }
    }
  }
  cam.Xpic = X;
  cam.Ypic = Y;
  cam.FlagVisible = CBool(visible);
  if (list.hidPicture) cam.pictureHidden = true;
  m.render.dropsEvaluated += list.drops;
}

void DrawLiveStream(ModelState& m, Raster& gr) {
  // Drops have no outline.
  gr.penStyle = kPenInvisible;
  gr.penWidth = 1;
  JetJob job = JetOf(m);
  job.live = true;
  ThrowPortion(m, job);
  static thread_local DropList list;
  ComputeJetDrops(m, DropFrameOf(m), m.render.dg, job, list);
  ApplyJetDrops(m, gr, list);
}

}  // namespace quillon
