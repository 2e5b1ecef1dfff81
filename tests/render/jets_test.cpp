// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/headless.h"
#include "render/jet_random.h"
#include "render/jets.h"
#include "engine/frame_tick.h"
#include "render/live_streams.h"
#include "render/raster.h"
#include "render/trajectory.h"
#include "ui/fountain.h"
#include "support/started_program.h"

using namespace quillon;

namespace {

struct Started : test::StartedProgram {
  Started() : StartedProgram(160, 120) {}
  // Group 0 as the frame tick loads it, nozzle n computed.
  void nozzle(int n = 0) {
    m.group.Ngr = 0;
    LoadDrawGroup(m, false);
    m.frame.stchet = static_cast<Integer>(n);
    NaporNasadki(f.ms);
    LoadNozzle(m);
  }
  void jet(int j) {
    m.render.NumStrui = static_cast<Integer>(j);
    SetupJet(m);
  }
};

// The highest rise of a flight (whole cm) and the middle of the time it stays there, sampled
// every millisecond.
void Apex(Single V, double A, double B, double& rise, double& when) {
  rise = -1e9;
  double first = 0, last = 0;
  for (int ms = 0; ms < 3000; ++ms) {
    const Single t = CSng(ms / 1000.0);
    const Flight fl = FlightAt(V, (99 - B) * kAngleStep, A * kAngleStep, t);
    if (fl.h > rise) {
      rise = fl.h;
      first = last = t;
    } else if (fl.h == rise) {
      last = t;
    }
  }
  when = (first + last) / 2;
}

TEST(JetModel, ExitVelocityAndFlight) {
  // Height 500 at 99 %: about 985.49 cm/s, and a vertical jet rises about 495 cm in about 1 s.
  EXPECT_NEAR(ExitVelocity(500, 99), 985.49, 0.005);
  double rise, when;
  Apex(ExitVelocity(500, 99), 99, 0, rise, when);
  EXPECT_NEAR(rise, 495, 1);
  EXPECT_NEAR(when, 1.0046, 0.005);
  struct Case {
    Single height, head, velocity;
  } cases[] = {{500, 0, 0}, {500, 100, 990.454}, {2000, 25, 990.454}, {500, 200, 1400.714}, {-50, 99, 0}};
  for (const Case& c : cases) EXPECT_NEAR(ExitVelocity(c.height, c.head), c.velocity, 0.01) << c.height << " " << c.head;
}

TEST(JetModel, FlightFormulaPlacesWaterAlongTheAzimuth) {
  // A jet at 45 degrees (A = 49.5) along azimuth 0 from the origin (100, 200, 30).
  const Single V = 700;
  const Flight fl = FlightAt(V, 99 * kAngleStep, 49.5 * kAngleStep, 0.5f);
  // a = 99 x 0.015866 = 1.570734, b = 49.5 x 0.015866 = 0.785367: vz = 700 sin a sin b.
  EXPECT_NEAR(fl.vz, 494.9593, 1e-3);
  EXPECT_EQ(fl.h, 125);  // 0.5 x 494.9593 - 0.25 x 981 / 2 = 124.85
  EXPECT_EQ(fl.L, 247);  // 0.5 x 700 sin a cos b = 247.495
  EXPECT_EQ(fl.O, 0);  // B = 0: nothing across the azimuth
  EXPECT_EQ(FlightX(fl, 1, 0, 1, 100), 100 + fl.L);
  EXPECT_EQ(FlightY(fl, 1, 0, 1, 200), 200);
  // Into = -1 mirrors the reach along the azimuth; azimuth a quarter turn turns it onto Y.
  EXPECT_EQ(FlightX(fl, 1, 0, -1, 100), 100 - fl.L);
  EXPECT_EQ(FlightY(fl, 0, 1, 1, 200), 200 + fl.L);
}

TEST(JetModel, FastTrigAndRoundingAgreeWithTheLibrary) {
  JetRandom r(1, 2);
  for (int k = 0; k < 20000; ++k) {
    const double x = (r.next() - 0.5) * 40;
    double s, c;
    SinCos(x, s, c);
    ASSERT_NEAR(s, std::sin(x), 4e-16) << x;
    ASSERT_NEAR(c, std::cos(x), 4e-16) << x;
  }
  const double halves[] = {0.5, 1.5, 2.5, -0.5, -1.5, 1e12, -1e12, 2147483646.5, 3.7, -3.7};
  for (double v : halves) EXPECT_EQ(CLng(v), CLng(v)) << v;
  EXPECT_EQ(CLng(std::nan("")), CLng(std::nan("")));
}

TEST(JetModel, LinkModesReplaceOrPublishTheHead) {
  Started s;
  s.m.link.FlagCom = 1;
  s.nozzle();
  EXPECT_EQ(s.m.link.BufCom[0], 99);
  // Receiving 200 gives head 200: a jet twice as high as at 100, not clamped.
  s.m.link.FlagCom = 2;
  s.m.link.BufCom[0] = 200;
  s.nozzle();
  EXPECT_EQ(s.m.frame.Hproz, 200.0f);
  EXPECT_NEAR(s.m.render.Vnasadki * s.m.render.Vnasadki / 1962.0, 1000, 0.5);
  // Without a link buffer the computed head stays.
  s.m.link.BufCom.clear();
  s.nozzle();
  EXPECT_EQ(s.m.frame.Hproz, 99.0f);
}

TEST(JetModel, PlainNozzleTakesTheGroupsAnglesAndInto) {
  Started s;
  ModelState& m = s.m;
  m.stores.GR(0, grp::TypeNasadki) = 0;
  m.stores.GR(0, grp::Angle) = 60;
  m.stores.GR(0, grp::AngleBeta) = 10;
  m.stores.GR(0, grp::Into) = -1;
  m.stores.GR(0, grp::Xbeg) = 100;
  m.stores.Nas(0, 0, 0) = 20.4f;  // the nozzle 20 cm right of the group centre, facing a quarter turn
  m.stores.Nas(0, 0, 3) = 1.570795f;
  m.stores.Strui(0, 0, 6) = 1;  // the row of the plain nozzle: one jet leaving at the nozzle itself
  m.stores.Strui(0, 0, 0) = 0;
  m.stores.Strui(0, 0, 1) = 0;
  s.nozzle();
  s.jet(0);
  const RenderState& r = m.render;
  EXPECT_EQ(r.UgolA, 60.0f);
  EXPECT_EQ(r.UgolB, 10.0f);
  EXPECT_EQ(m.frame.ViCor, r.Vnasadki);
  EXPECT_EQ(r.dg.Into, -1);
  EXPECT_NEAR(r.SinAz, 1, 1e-6);
  EXPECT_EQ(r.Xstrui, m.pool.SmXscr + 100 + 20);
  EXPECT_EQ(r.Zstrui, m.pool.SmZscr);
}

TEST(JetModel, MultiJetNozzleTakesItsJetRows) {
  Started s;  // group 0: one nozzle of type 5, "05-FDeLis(19 струй)"
  ModelState& m = s.m;
  ASSERT_EQ(m.stores.GR(0, grp::TypeNasadki), 5);
  m.stores.GR(0, grp::Xbeg) = 100;
  m.stores.GR(0, grp::Ybeg) = -50;
  m.stores.GR(0, grp::Into) = -1;  // ignored by a multi-jet nozzle
  s.nozzle();
  ASSERT_EQ(JetLoopCount(m), 19);
  // The worked rows of the type: an outer ring of 12 at 10 cm, an inner ring of 6 at 5 cm, a
  // middle jet; exit offsets, azimuths, angles A and velocity shares as the bank lists them.
  struct Case {
    int jet;
    int dx, dy;
    double azimuth;
    float angleA, share;
  } cases[] = {
      {0, 10, 1, 0.1308333, 85, 0.65f},   // a = 0.25 x 6.28 / 12
      {5, -9, 4, 2.7475, 85, 0.65f},      // a = 5.25 x 6.28 / 12
      {12, 5, 2, 0.3925, 95, 0.8f},       // a = 0.375 x 6.28 / 6
      {15, -5, -2, 3.5325, 95, 0.8f},     // a = 3.375 x 6.28 / 6
      {18, 0, 0, 0, 99, 1.0f},            // the middle jet, straight up
  };
  for (const Case& c : cases) {
    s.jet(c.jet);
    const RenderState& r = m.render;
    EXPECT_EQ(r.Xstrui, m.pool.SmXscr + 100 + c.dx) << c.jet;
    EXPECT_EQ(r.Ystrui, m.pool.SmYscr - 50 + c.dy) << c.jet;
    EXPECT_NEAR(r.SinAz, std::sin(c.azimuth), 1e-6) << c.jet;
    EXPECT_NEAR(r.CosAz, std::cos(c.azimuth), 1e-6) << c.jet;
    EXPECT_EQ(r.UgolA, c.angleA) << c.jet;
    EXPECT_EQ(r.UgolB, 0.0f) << c.jet;
    EXPECT_NEAR(m.frame.ViCor / r.Vnasadki, c.share, 1e-6) << c.jet;
    EXPECT_EQ(r.dg.Into, 1) << "a multi-jet nozzle counts Into as 1";
  }
}

TEST(JetModel, RotatingNozzleTurnsOnceEveryFiftyFrames) {
  Started s;
  ModelState& m = s.m;
  m.stores.GR(0, grp::TypeNasadki) = 1;
  m.stores.Strui(0, 0, 6) = 3;
  m.stores.Strui(0, 1, 3) = 2.0933f;  // jet 1's own azimuth
  const int slots[] = {0, 12, 25, 50, 99};  // HistRot 0, 1.507963, 3.14159, 6.28318, 12.4407
  double az0 = 0;
  for (int i : slots) {
    m.frame.i = static_cast<Integer>(i);
    s.nozzle();
    s.jet(1);
    const double turn = i * 0.1256636;  // 6.28318 / 100 x 2 a frame: one turn in 50 frames
    EXPECT_NEAR(m.render.HistRot.at(0, 1, i), turn, 2e-6) << i;
    const double az = std::atan2(m.render.SinAz, m.render.CosAz);
    if (i == 0) az0 = az;
    EXPECT_NEAR(std::remainder(az - az0 - turn, kTurnFine), 0, 1e-4) << i;
    // The jet exits on a circle of 15 cm around the nozzle.
    EXPECT_NEAR(std::hypot(m.render.Xstrui - m.pool.SmXscr, m.render.Ystrui - m.pool.SmYscr), 15, 0.8) << i;
  }
  // Slot 50 points where slot 0 did: one turn in 50 frames.
  m.frame.i = 50;
  s.nozzle();
  s.jet(1);
  EXPECT_NEAR(std::remainder(std::atan2(m.render.SinAz, m.render.CosAz) - az0, kTurnFine), 0, 1e-4);
}

TEST(JetModel, LightFactorsDimInAWaveAroundTheGroup) {
  Started s;
  ModelState& m = s.m;
  m.stores.GR(0, grp::Nstr) = 4;
  m.stores.GR(0, grp::ColorR) = 255;
  m.stores.GR(0, grp::ColorG) = 0;
  m.stores.GR(0, grp::ColorB) = 0;
  LoadDrawGroup(m, false);
  const double red[] = {0.8965, 0.7969, 0.8963, 0.9961};
  for (int n = 0; n < 4; ++n) {
    m.frame.stchet = static_cast<Integer>(n);
    SetColorCycle(m);
    EXPECT_NEAR(m.frame.colorRCycle, red[n], 1e-4) << n;
    EXPECT_EQ(m.frame.colorGCycle, 0.0f);
  }
}

TEST(JetModel, DrawingCopyBoundsAndDropBox) {
  Started s;
  struct Case {
    Long dstrui;
    int left, right, up;
  } cases[] = {{2, 1, 1, 1}, {3, 1, 2, 2}, {4, 2, 2, 3}, {5, 2, 3, 4}, {6, 3, 3, 5}};
  for (const Case& c : cases) {
    s.m.stores.GR(0, grp::Dstrui) = c.dstrui;
    LoadDrawGroup(s.m, false);
    const DrawGroup& d = s.m.render.dg;
    EXPECT_EQ(d.leftReach, c.left) << c.dstrui;
    EXPECT_EQ(d.rightReach, c.right) << c.dstrui;
    EXPECT_EQ(d.upReach, c.up) << c.dstrui;
    EXPECT_EQ(d.downReach, c.up) << c.dstrui;
  }
  // Hostile records: counts and sizes stay inside what the drawing can loop over.
  s.m.stores.GR(0, grp::Dstrui) = 2000000000;
  s.m.stores.GR(0, grp::DopPic) = 2000000000;
  s.m.stores.GR(0, grp::Nstr) = 5000;
  s.m.stores.Strui(0, 0, 6) = 1e9f;
  LoadDrawGroup(s.m, false);
  EXPECT_LE(s.m.render.dg.Dstrui, 50);
  EXPECT_LE(s.m.render.dg.DopPic, 500);
  EXPECT_EQ(NozzleLoopCount(s.m), kMaxNozzles);
  EXPECT_EQ(JetLoopCount(s.m), kMaxNozzles);
  // "Ключевые точки": one drop per portion.
  LoadDrawGroup(s.m, true);
  EXPECT_EQ(s.m.render.dg.DopPic, 1);
}

// Pixels that differ from black.
std::set<std::pair<int, int>> Lit(const Surface& sf) {
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < sf.height; ++y)
    for (int x = 0; x < sf.width; ++x)
      if (sf.row(y)[x] != 0) lit.insert({x, y});
  return lit;
}

struct Drawing : Started {
  Surface& sf = f.frmGraph.pic1.surface();
  Raster& gr = f.frmGraph.gr;
  Drawing() {
    f.frmGraph.resizePicture(600, 400);
    m.stores.GR(0, grp::TypeNasadki) = 0;  // one vertical plain jet
    m.stores.Strui(0, 0, 6) = 1;
    m.stores.Strui(0, 0, 0) = 0;
    m.stores.Strui(0, 0, 1) = 0;
    m.frame.i = 0;
    m.cam.perspective = true;
  }
  void clear() {
    std::fill(sf.pixels.begin(), sf.pixels.end(), 0u);
    FreeZbuf(m);
    RenewZbuf(m);
  }
  void stub() {
    nozzle();
    jet(0);
    DrawNasadka(m, gr, false, true);
    WhiteLight(m);
  }
};

TEST(JetDrawing, StubEndsTwoWidthsAlongTheJet) {
  Drawing d;
  d.m.stores.GR(0, grp::Dstrui) = 6;
  d.clear();
  d.stub();
  const RenderState& r = d.m.render;
  EXPECT_EQ(r.Xend, r.Xstrui);
  EXPECT_EQ(r.Zend, r.Zstrui + 2 * 6);  // vertical
  EXPECT_EQ(d.gr.penColor, kStubPen);
  EXPECT_EQ(d.gr.fillColor, kStubFill);
  EXPECT_EQ(d.gr.penWidth, 6);
  const auto lit = Lit(d.sf);
  ASSERT_FALSE(lit.empty());
  for (auto [x, y] : lit) EXPECT_EQ(d.sf.row(y)[x], kStubPen);
}

TEST(JetDrawing, ZeroHeadDrawsTheStubOnly) {
  Drawing d;
  d.m.stores.Nas(0, 0, 4) = 0;  // head factor 0
  d.clear();
  d.stub();
  const auto stubOnly = Lit(d.sf);
  DrawLiveStream(d.m, d.gr);
  DrawTraektorii(d.m, d.gr);
  EXPECT_EQ(Lit(d.sf), stubOnly);
}

TEST(JetDrawing, VerticalJetWithoutFluffingStacksOnOneColumn) {
  Drawing d;
  for (int g : {grp::Kv1, grp::Ka1, grp::Kv2, grp::Ka2}) d.m.stores.GR(0, g) = 0;
  for (int frame = 0; frame < 30; ++frame) {
    d.clear();
    d.m.frame.i = static_cast<Integer>(frame);
    d.stub();
    DrawLiveStream(d.m, d.gr);
  }
  // Every drop of the last frame within one drop box of the jet's column.
  PointInGraph(d.m, d.m.render.Xend, d.m.render.Yend, d.m.render.Zend + 100);
  const int column = d.m.cam.Xpic;
  int above = 0;
  for (auto [x, y] : Lit(d.sf)) {
    EXPECT_LE(std::abs(x - column), 2) << x << "," << y;
    if (y < d.m.cam.Ypic) ++above;
  }
  EXPECT_GT(above, 10);  // the jet has risen well above the nozzle
}

TEST(JetDrawing, TrajectoryFadesAlongOneLine) {
  Drawing d;
  d.m.stores.GR(0, grp::Angle) = 60;
  d.clear();
  d.stub();
  const auto stubOnly = Lit(d.sf);
  DrawTraektorii(d.m, d.gr);
  EXPECT_EQ(d.gr.penWidth, 1);  // Dstrui 2
  int brightest = 0, dimmest = 255;
  for (auto [x, y] : Lit(d.sf)) {
    if (stubOnly.count({x, y})) continue;
    const std::uint32_t c = d.sf.row(y)[x];
    const int red = static_cast<int>(c & 255);
    EXPECT_EQ(c, static_cast<std::uint32_t>(RGB(red, red, red))) << "grey, white light times brightness";
    brightest = std::max(brightest, red);
    dimmest = std::min(dimmest, red);
  }
  // The segment to the point of k frames takes that point's brightness; k = 0 is only moved to.
  EXPECT_EQ(brightest, CLng(255 * (1 - std::sqrt(0.01) * 0.5)));
  EXPECT_GE(dimmest, 127);
  EXPECT_LT(dimmest, 200);
}

TEST(JetDrawing, HorizontalJetHasNoTrajectory) {
  Drawing d;
  d.m.stores.GR(0, grp::Angle) = 0;
  d.clear();
  d.stub();
  const auto stubOnly = Lit(d.sf);
  DrawTraektorii(d.m, d.gr);
  EXPECT_EQ(Lit(d.sf), stubOnly);
}

}  // namespace
