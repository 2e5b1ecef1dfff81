// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/live_streams.h"
#include "render/render_context.h"

#include <algorithm>
#include <atomic>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {
bool WideLanesAvailable() {
#if defined(QUILLON_WIDE_LANES)
  static const bool available = [] {
    __builtin_cpu_init();  // may run before the constructor that does it
    return __builtin_cpu_supports("avx") != 0;
  }();
  return available;
#else
  return false;
#endif
}
std::atomic<bool> wideLanes{WideLanesAvailable()};
}  // namespace

bool WideLanes() { return wideLanes.load(std::memory_order_relaxed); }

bool UseWideLanes(bool on) {
  wideLanes.store(on && WideLanesAvailable());
  return WideLanes();
}
}  // namespace live_detail

void InitLiveStreams(ModelState& m) {
  RenderState& r = m.render;
  // Every angle reads 1 until its jet throws; the turns are kept only once a rotating nozzle
  // turns (until then every one reads 0).
  r.HistA.clear();
  r.HistB.clear();
  r.HistRot.clear();
  r.liveStreams = true;
  // The first nozzle's speeds start at 1. A row made already takes them; the others are only
  // marked, and made (at 1) when their jet first throws: most of the 128 jets never exist.
  for (int g = 0; g < kGroups; ++g) {
    RenderState::SpeedHistory& h = r.HistV[static_cast<size_t>(g)];
    for (int jet = 0; jet < 128; ++jet) {
      const size_t row = HistVRowIndex(0, jet);
      if (h.rowAt.size() <= row) h.rowAt.resize(row + 1, RenderState::SpeedHistory::kNotMade);
      if (h.rowAt[row] >= 0) {
        Single* v = HistVRowAt(h, h.rowAt[row]);
        std::fill(v, v + kHistSlots, 1.0f);
      } else {
        h.rowAt[row] = RenderState::SpeedHistory::kOnes;
      }
    }
  }
}

JetJob JetOf(const ModelState& m) {
  const RenderState& r = m.render;
  JetJob j;
  j.g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
  j.stchet = m.frame.stchet;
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
  j.ViCor = m.frame.ViCor;
  j.colorR = m.frame.colorRCycle;
  j.colorG = m.frame.colorGCycle;
  j.colorB = m.frame.colorBCycle;
  return j;
}

void LoadJet(ModelState& m, const JetJob& j) {
  RenderState& r = m.render;
  m.frame.stchet = j.stchet;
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
  m.frame.ViCor = j.ViCor;
  m.frame.colorRCycle = j.colorR;
  m.frame.colorGCycle = j.colorG;
  m.frame.colorBCycle = j.colorB;
}

void ThrowPortion(ModelState& m, JetJob& job) {
  RenderState& r = m.render;
  if (!r.liveStreams) InitLiveStreams(m);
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
  r.HistA.row(job.g, job.NumStrui)[i] = job.A0;
  r.HistB.row(job.g, job.NumStrui)[i] = job.B0;
}

DropFrame DropFrameOf(const ModelState& m) {
  DropFrame f;
  f.proj = ProjectionOf(m);
  RenderContext& rc = RenderContextOf(m);
  std::shared_ptr<PixelTables>& tables = rc.tables;
  RenderContext::TableKey& made = rc.tablesMade;
  Projection& madeFor = rc.tablesFor;
  const RenderContext::TableKey key{f.proj.perspective, f.proj.gw, f.proj.gh, f.proj.size, f.proj.PosXpic, f.proj.PosYpic};
  if (!tables || !(key == made)) {
    // A frame still drawing holds the old tables; the new ones are made apart.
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
  f.H = m.camera.GraphHeight;
  f.dt = m.playback.A;
  f.SmZscr = m.pool.SmZscr;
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
  const Single* ha = r.HistA.read(g, jet);
  const Single* hb = r.HistB.read(g, jet);
  for (int s = 0; s < kHistSlots; ++s) {
    h.V[s] = hv ? hv[s] : 0.0f;
    h.A[s] = ha[s];
    h.B[s] = hb[s];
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
  const Single jetAz = m.stores.Strui(g, jet, 3);
  const std::vector<Long>& tx = r.HistXend[static_cast<size_t>(g)];
  const std::vector<Long>& ty = r.HistYend[static_cast<size_t>(g)];
  const size_t tipRow = static_cast<size_t>(Clamp(job.stchet * 10 + jet, 0, 1279)) * kHistSlots;
  const bool haveTips = tx.size() >= tipRow + kHistSlots && ty.size() >= tipRow + kHistSlots;
  const Single* turns = r.HistRot.read(g, jet);
  for (int s = 0; s < kHistSlots; ++s) {
    const Single turn = turns[s];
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

// The portions' verdicts a register of lanes at a time, from k up to the last whole register
// before kEnd; answers where they stopped. One body for both widths, each compiled for its own
// target.
#if defined(__SSE2__)
int SunkPortionsNarrow(const double* vb, int k, int kEnd, double dt, Long mirror, bool* sunk) {
  using namespace lanes;
#include "render/sunk_portions_body.inc"
}
#endif
#if defined(QUILLON_WIDE_LANES)
QUILLON_WIDE_TARGET int SunkPortionsWide(const double* vb, int k, int kEnd, double dt, Long mirror, bool* sunk) {
  using namespace wide;
#include "render/sunk_portions_body.inc"
}
#endif

// PortionSunk of portions k0 up to kEnd, each with its speed bound vb[k] and flight times from k dt
// to (k + 1) dt; two or four portions at a time where there are lanes, with the same operations
// on each.
void SunkPortions(const double* vb, int k0, int kEnd, double dt, Long mirror, bool* sunk) {
  for (int k = 0; k < kEnd; ++k) sunk[k] = false;
  if (!(dt > 0)) return;
  auto t0Of = [&](double k) { return k * dt * (1 - 1e-6) - 1e-9; };
  auto t1Of = [&](double k) { return (k + 1) * dt * (1 + 1e-6) + 1e-9; };
  int k = k0;
#if defined(QUILLON_WIDE_LANES)
  if (live_detail::WideLanes()) k = SunkPortionsWide(vb, k, kEnd, dt, mirror, sunk);
#endif
#if defined(__SSE2__)
  k = SunkPortionsNarrow(vb, k, kEnd, dt, mirror, sunk);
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
  // The last projection was a drop on the picture left out of the list (see below): it goes in
  // only where the list needs its pixel, before a repeat and at the list's end.
  bool hidden = false;
  int X = 0, Y = 0;  // the last projection off the picture
  // The last drop on the picture the list has met, its pixel as XY packs it (0: none) and its
  // key: one the list holds, or one behind such a drop at its pixel. Either way the pixel's depth
  // cell holds that key or a nearer one once the drop's turn has come. A drop left out is the
  // last one met.
  std::uint32_t metXY = 0;
  Long metKey = 0;
  DropFragment fragment() const { return FragmentOf(metXY, metKey); }
  // A drop at a packed pixel, as a fragment of its own.
  static DropFragment FragmentOf(std::uint32_t xy, Long key) {
    DropFragment f{};
    f.X = static_cast<std::int16_t>(xy & 0xFFFFu);
    f.Y = static_cast<std::int16_t>(xy >> 16);
    f.key = key;
    f.setKind(DropFragment::kDrop);
    return f;
  }
  // A pixel in one word, as a fragment stores it: never 0 on the picture, whose drops lie at 1
  // or more either way.
  static std::uint32_t XY(int x, int y) {
    return (static_cast<std::uint32_t>(x) & 0xFFFFu) | static_cast<std::uint32_t>(y) << 16;
  }
  // Whether a drop at pixel xy with key k is behind the last one the list met there: then it
  // fails its depth test at its turn and changes nothing but the last projection. The drop is
  // the last one met either way, so that no drop waits for the verdict on the one before.
  static bool Behind(std::uint32_t xy, Long k, std::uint32_t& metXY, Long& metKey) {
    const bool behind = (xy == metXY) & (k >= metKey);
    metXY = xy;
    metKey = k;
    return behind;
  }
};

#if defined(__SSE2__)
// A fragment stored in one 16-byte store, of its four words or a copy. Streamed, the store goes
// past this core's cache: the list is read next on the applying thread's core, and a store
// through the cache would first have to win the line back from there. A list's fragments are
// written in order, so the write-combining buffers send whole lines.
inline void StoreFragment(DropFragment* at, __m128i v, bool streamed) {
  if (streamed)
    _mm_stream_si128(reinterpret_cast<__m128i*>(at), v);
  else
    _mm_store_si128(reinterpret_cast<__m128i*>(at), v);
}
inline void StoreFragment(DropFragment* at, std::uint32_t key, std::uint32_t xy, std::uint32_t colourKind,
                          std::uint32_t c, bool streamed) {
  StoreFragment(at,
                _mm_set_epi32(static_cast<int>(c), static_cast<int>(colourKind), static_cast<int>(xy),
                              static_cast<int>(key)),
                streamed);
}
inline void StoreFragment(DropFragment* at, const DropFragment& f, bool streamed) {
  StoreFragment(at, _mm_load_si128(reinterpret_cast<const __m128i*>(&f)), streamed);
}
#endif

// Appends n fragments to a list, streamed as StoreFragment streams.
inline void AppendFragments(DropList& out, const DropFragment* made, int n, bool streaming) {
  if (n <= 0) return;
  DropFragment* at = out.frags.grow(static_cast<size_t>(n));
#if defined(__SSE2__)
  if (streaming) {
    for (int k = 0; k < n; ++k) StoreFragment(at + k, made[k], true);
    return;
  }
#else
  (void)streaming;
#endif
  std::memcpy(at, made, static_cast<size_t>(n) * sizeof(DropFragment));
}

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
    out_.box = dropBox_;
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
#if defined(QUILLON_WIDE_LANES)
          if (live_detail::WideLanes())
            batchedDropsWide(pv);
          else
#endif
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
            // Falling water stretches into a streak, the longer the steeper and faster it falls:
            // the box from (X - 1, Y - 1) to (X + 1, Y + 1 + floor(|e c| x 3)); else the drop box.
            const bool streak = (c < 0) & (-ustreak > c);
            const double e = std::max((d.ang.sb * d.ang.sa - 0.7) * 3.33, 0.0);
            const int tail = static_cast<int>(std::fabs(e * c) * 3);  // 0..3: truncation is the floor
            f.c = c;
            if (streak) f.setStreak(tail);
            put(&f, 1);
          }
        }
      }
    }
    if (last_.outside) {
      DropFragment f{};
      f.X = static_cast<std::int16_t>(last_.X);
      f.Y = static_cast<std::int16_t>(last_.Y);
      f.setKind(DropFragment::kOutside);
      put(&f, 1);
    } else if (last_.hidden) {
      // The list leaves the last projection as the jet's drawing would.
      const DropFragment pixel = last_.fragment();
      put(&pixel, 1);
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
#if defined(QUILLON_WIDE_LANES)
  // The same, four lanes at a time, for processors with AVX; never inlined into a caller built
  // without it.
  __attribute__((noinline)) QUILLON_WIDE_TARGET void batchedDropsWide(const Portion& pv);
#endif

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

  void put(const DropFragment* f, int n) { AppendFragments(out_, f, n, fr_.appliedElsewhere); }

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
        last_.hidden = false;
        last_.X = X;
        last_.Y = Y;
        return false;
      case Landing::Behind:
        out_.hidPicture = true;
        if (last_.outside) return false;  // the last verdict stands: not visible
        if (last_.hidden) {
          const DropFragment pixel = last_.fragment();
          put(&pixel, 1);
          last_.hidden = false;
        }
        f.colourKind = 0;
        f.setKind(kind == DropFragment::kDrop ? DropFragment::kAgain : DropFragment::kAgainSplash);
        f.X = f.Y = 0;
        f.key = 0;
        return true;
      case Landing::Inside:
        break;
    }
    last_.outside = false;
    last_.hidden = fr_.appliedElsewhere && LastLanding::Behind(LastLanding::XY(X, Y), key, last_.metXY, last_.metKey);
    if (last_.hidden) return false;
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
      put(&f, 1);
    }
  }

  const DropFrame& fr_;
  const DrawGroup& dg_;
  const JetJob& job_;
  const JetHistory& h_;
  DropList& out_;
  JetRandom rnd_;
  std::uint64_t base_ = 0;
  std::uint64_t spare_ = 0;     // 24 bits of the drop's first two positions not used by its speed and angles
  std::uint32_t dropBox_ = 0;  // the drop box of the group's Dstrui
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
#include "render/drop_batch_body.inc"
}
#endif

#if defined(QUILLON_WIDE_LANES)
template <class R>
QUILLON_WIDE_TARGET void JetDrops<R>::batchedDropsWide(const Portion& pv) {
  using namespace wide;
#include "render/drop_batch_body.inc"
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
#if defined(__SSE2__)
  // Streamed stores reach other cores in order with the later ones only past a fence, and the
  // list is handed over by a later store.
  if (frame.appliedElsewhere) _mm_sfence();
#endif
}

bool live_detail::PortionSunkOne(double vb, double t0, double t1, Long mirror) {
  return PortionSunk(vb, t0, t1, mirror);
}

void live_detail::PortionsSunk(const double* vb, int k0, int kEnd, double dt, Long mirror, bool* sunk) {
  SunkPortions(vb, k0, kEnd, dt, mirror, sunk);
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
  const Long W = m.camera.GraphWidth, H = m.camera.GraphHeight;
  const bool depth = cam.zbufWidth == W && cam.zbufHeight == H && !cam.Zbuf.empty();
  Long* zbuf = depth ? cam.Zbuf.data() : nullptr;
  Long X = cam.Xpic, Y = cam.Ypic;
  bool visible = cam.FlagVisible != False;
  // The drop box as an ellipse without outline: boxes of up to two pixels either way are full
  // rectangles, written here directly when they lie inside the picture.
  const bool plainBoxes = gr.penStyle == kPenInvisible && gr.fillStyle == kFillSolid;
  Surface& pixels = gr.surface();
  const DropFragment* const frags = list.frags.data();
  const size_t count = list.frags.size();
  // The depth cells and pixels of drops a few fragments on are fetched ahead: they lie anywhere
  // in two buffers of the picture's size, and their reads would otherwise wait in turn.
  constexpr size_t kAhead = 8;
  auto fetch = [&](const DropFragment& f) {
    if (f.kind() > DropFragment::kSplash) return;
    const size_t cell = static_cast<size_t>(f.X) + static_cast<size_t>(f.Y) * static_cast<size_t>(W);
    if (zbuf) __builtin_prefetch(zbuf + cell, 1);
    __builtin_prefetch(pixels.pixels.data() + cell, 1);
  };
  const bool fetchAhead = static_cast<Long>(pixels.width) == W && static_cast<Long>(pixels.height) == H;
  const std::uint32_t jetBox = list.box;
  for (size_t k = 0; k < count; ++k) {
    const DropFragment& f = frags[k];
    if (fetchAhead && k + kAhead < count) fetch(frags[k + kAhead]);
    // The list was written on another core: its lines are asked for well ahead.
    if (k % 4 == 0 && k + 32 < count) __builtin_prefetch(frags + k + 32);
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
        visible = DropInFront(cam, zbuf, W, f);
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
      const std::uint32_t box = f.boxFrom(jetBox);
      const int x0 = X - DropFragment::Left(box), y0 = Y - DropFragment::Up(box), x1 = X + DropFragment::Right(box),
                y1 = Y + DropFragment::Down(box);
      if (plainBoxes && x1 - x0 <= 2 && y1 - y0 <= 2 && x0 >= 0 && y0 >= 0 && x1 <= pixels.width &&
          y1 <= pixels.height) {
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
  DropList& list = RenderContextOf(m).liveList;
  ComputeJetDrops(m, DropFrameOf(m), m.render.dg, job, list);
  ApplyJetDrops(m, gr, list);
}

}  // namespace quillon
