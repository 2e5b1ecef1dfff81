// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/head_diagram.h"
#include "render/jets.h"
#include "render/trajectory.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "support/started_program.h"

using namespace quillon;

namespace {

// Remembers what was printed and how much of the picture was lit at that moment.
class RecordingText : public TextDrawer {
 public:
  struct Line {
    std::string text;
    int x, y;
    size_t litBefore;
  };
  std::vector<Line> lines;
  void draw(Surface& s, int x, int y, const std::string& text, const TextStyle&) override {
    lines.push_back({text, x, y, static_cast<size_t>(std::count_if(s.pixels.begin(), s.pixels.end(), [](std::uint32_t p) { return p != 0; }))});
  }
  int textWidth(const std::string& text, const TextStyle&) override { return static_cast<int>(text.size()) * 6; }
  int textHeight(const TextStyle&) override { return 12; }
};

struct TextDouble {
  RecordingText text;
};
struct Started : TextDouble, test::StartedProgram {
  MainWindow& mdi = f.frmMDI;
  Surface& view = f.frmGraph.pic1.surface();
  Started(int w = 160, int h = 120) : StartedProgram(w, h, [this](Services& s) { s.text = &text; }) {
    hs.random.seed(99);
  }
  // No background, ground or pool: only what the jets draw.
  void noScenery() {
    mdi.mnuFonPersp.choose();
    mdi.mnuZemlyaPersp.choose();
    mdi.mnuBasseinPersp.choose();
  }
  void ticks(int n) {
    for (int k = 0; k < n; ++k) FrameTick(f);
  }
  std::vector<std::uint32_t> lit() const {
    std::vector<std::uint32_t> v;
    for (std::uint32_t p : view.pixels)
      if (p != 0) v.push_back(p);
    return v;
  }
  // A second shown group: a ring of n plain nozzles.
  void addGroup(int g, int n) {
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = n;
    m.stores.GR(g, grp::Height) = 300;
    m.stores.GR(g, grp::Rad) = 100;
    GeomAllGroupes(m);
    StruiAllGroupes(m);
  }
};

TEST(FrameTick, SlotRunsFromZeroAndWraps) {
  Started s;
  ASSERT_EQ(s.m.frame.i, 100);
  const float* v = HistVRow(s.m, 0, 0, 18);  // the middle jet, at the full exit velocity
  EXPECT_EQ(v[0], 1.0f);
  s.ticks(1);
  EXPECT_EQ(s.m.frame.i, 1);
  EXPECT_GT(v[0], 985.0f) << "the first tick throws into slot 0";
  EXPECT_EQ(v[1], 1.0f);
  s.ticks(99);
  EXPECT_EQ(s.m.frame.i, 100);
  const float slot0 = v[0];
  s.ticks(1);
  EXPECT_EQ(s.m.frame.i, 1);
  EXPECT_NE(v[0], slot0) << "slot 0 again, thrown anew";
}

// Before a jet first throws, its speeds read 1 in every slot on the first nozzle of a group and
// 0 on the others, whether or not its row has been made; a row made by the first throw keeps
// that start in the slots not yet thrown.
TEST(FrameTick, SpeedHistoriesStartAtOneOnTheFirstNozzleOnly) {
  Started s;
  struct Case {
    int g, nozzle, jet;
    float start;
  };
  const Case cases[] = {{0, 0, 0, 1.0f}, {0, 0, 127, 1.0f}, {15, 0, 64, 1.0f}, {3, 1, 0, 0.0f}, {15, 127, 127, 0.0f}};
  for (const Case& c : cases) {
    const float* read = HistVRowIfMade(s.m, c.g, c.nozzle, c.jet);
    for (int k = 0; k < kHistSlots; ++k) {
      const float v = read ? read[k] : 0.0f;
      ASSERT_EQ(v, c.start) << c.g << "/" << c.nozzle << "/" << c.jet << " slot " << k;
    }
    float* made = HistVRow(s.m, c.g, c.nozzle, c.jet);
    made[5] = 7.0f;
    const float* again = HistVRowIfMade(s.m, c.g, c.nozzle, c.jet);
    ASSERT_EQ(again, made);
    EXPECT_EQ(again[5], 7.0f);
    EXPECT_EQ(again[4], c.start);
    EXPECT_EQ(again[kHistSlots - 1], c.start);
  }
  // The start-up fountain's nozzle does not turn: no turns are kept for it.
  s.ticks(3);
  EXPECT_TRUE(s.m.render.HistRot.empty());
  // A rotating nozzle keeps its turns from its first frame on.
  s.m.stores.GR(0, grp::TypeNasadki) = 2;
  StruiAllGroupes(s.m);
  s.ticks(2);
  ASSERT_FALSE(s.m.render.HistRot.empty());
  EXPECT_NE(s.m.render.HistRot.at(0, 0, Slot(s.m.frame) - 1), 0.0f);
}

TEST(FrameTick, HeadsOfEveryShownNozzleInComputingOrder) {
  Started s;
  s.addGroup(3, 2);
  s.m.stores.Nas(3, 1, 4) = 0.5f;
  s.ticks(1);
  EXPECT_EQ(s.m.render.heads, (std::vector<float>{99.0f, 99.0f, 49.5f}));
  EXPECT_EQ(s.m.group.Ngr, 0) << "the current group again after the tick";
  // A hidden group gets no head at all.
  s.m.stores.GR(3, grp::GroupeView) = 0;
  s.ticks(1);
  EXPECT_EQ(s.m.render.heads, std::vector<float>{99.0f});
  // With both drawn windows closed the heads are still computed.
  s.f.frmGraph.keyPress(27);
  s.f.frmDiagram.keyPress(27);
  s.m.stores.GR(3, grp::GroupeView) = 1;
  s.ticks(1);
  EXPECT_EQ(s.m.render.heads.size(), 3u);
}

TEST(FrameTick, NoWaterLeavesOnlyTheStubs) {
  Started s(600, 400);
  s.noScenery();
  s.mdi.mnuOffStreamPersp.choose();
  s.ticks(3);
  const auto lit = s.lit();
  ASSERT_FALSE(lit.empty());
  for (std::uint32_t p : lit) EXPECT_EQ(p, kStubPen);
}

TEST(FrameTick, ColouredLightTintsTheWater) {
  Started s;
  s.noScenery();
  s.m.stores.GR(0, grp::ColorR) = 255;
  s.m.stores.GR(0, grp::ColorG) = 0;
  s.m.stores.GR(0, grp::ColorB) = 0;
  auto channels = [](std::uint32_t p, int& r, int& g, int& b) {
    r = p & 255;
    g = (p >> 8) & 255;
    b = (p >> 16) & 255;
  };
  s.ticks(40);
  int grey = 0;
  for (std::uint32_t p : s.lit()) {
    int r, g, b;
    channels(p, r, g, b);
    grey += r == g && g == b;
  }
  EXPECT_GT(grey, 50) << "white light ignores the group's colour";
  s.mdi.mnuColorStreamPersp.choose();
  s.ticks(1);
  int red = 0;
  for (std::uint32_t p : s.lit()) {
    int r, g, b;
    channels(p, r, g, b);
    // Red water, pure or mixed over the bronze stubs; never white.
    EXPECT_LE(g, r) << std::hex << p;
    red += g == 0 && b == 0;
  }
  EXPECT_GT(red, 50);
}

TEST(FrameTick, KeyPointsDrawOneDropAPortion) {
  Started s;
  s.ticks(1);
  const long long before = s.m.render.dropsEvaluated;
  s.ticks(1);
  EXPECT_GT(s.m.render.dropsEvaluated - before, 19 * 100);
  s.mdi.mnuFastlVisual.choose();
  const long long fast = s.m.render.dropsEvaluated;
  s.ticks(1);
  EXPECT_EQ(s.m.render.dropsEvaluated - fast, 19 * 100);
}

TEST(FrameTick, OverlayComesLastAndNamesThePictureSize) {
  Started s(600, 400);
  s.ticks(30);
  const auto& lines = s.text.lines;
  ASSERT_GE(lines.size(), 3u);
  const auto* title = &lines[lines.size() - 3];
  EXPECT_EQ(title[0].text, " Verdane  ");
  EXPECT_EQ(title[0].x, 10);
  EXPECT_EQ(title[0].y, 2);
  EXPECT_EQ(title[1].y, 400 - 19);
  EXPECT_EQ(title[2].text, "600 X 400");
  EXPECT_EQ(title[2].x, 600 - 70);
  // Nothing was drawn after the overlay began (the recording drawer paints nothing itself).
  EXPECT_EQ(title[0].litBefore, s.lit().size());
}

TEST(FrameTick, MultiJetNozzlePanelShowsNoData) {
  Started s;
  s.f.frmNasadki.Label17.setCaption("");
  s.f.frmNasadki.Label16.setCaption("");
  s.ticks(1);
  EXPECT_EQ(s.f.frmNasadki.Label17.Caption(), "нет данных");
  EXPECT_EQ(s.f.frmNasadki.Label16.Caption(), "нет данных");
}

// The head diagram: the column of pixels at the middle of nozzle n's slot, from the bottom.
struct Diagram : Started {
  Surface& pic = f.frmDiagram.Picture1.surface();
  Diagram() {
    mdi.mnuDiagramma.choose();
    m.stores.GR(0, grp::Nstr) = 4;
    GeomAllGroupes(m);
    const float factors[] = {1.0f, 0.5f, 0.0f, 0.25f};
    for (int n = 0; n < 4; ++n) m.stores.Nas(0, n, 4) = factors[n];
  }
  int barHeight(int n) const {
    const int x = (2 * n + 1) * pic.width / 8;
    int h = 0;
    for (int y = pic.height - 1; y >= 0; --y) {
      const std::uint32_t p = pic.row(y)[x];
      if (p == kDiagramBack || p == kDiagramGrey) continue;
      h = pic.height - y;
    }
    return h;
  }
};

TEST(HeadDiagram, OneBarPerNozzleAsHighAsItsHead) {
  Diagram d;
  ASSERT_EQ(d.f.frmDiagram.flag(), 1);
  d.ticks(1);
  const int full = d.barHeight(0);
  EXPECT_NEAR(full, d.pic.height, 1);  // 99 % spans the picture
  // The pen of 3 reaches a pixel above the bar's top.
  EXPECT_NEAR(d.barHeight(1), full / 2, 2);
  EXPECT_EQ(d.barHeight(2), 0);
  EXPECT_NEAR(d.barHeight(3), full / 4, 2);
  // White light: a bar takes the light factors the last jet drawing left. Before any jet of the
  // first frame that is none (black); from then on 1.0.
  auto foot = [&](int n) { return d.pic.row(d.pic.height - 2)[(2 * n + 1) * d.pic.width / 8]; };
  EXPECT_EQ(foot(0), 0u);
  EXPECT_EQ(foot(1), 0xFFFFFFu);
  d.ticks(1);
  EXPECT_EQ(foot(0), 0xFFFFFFu);
  // The grey reference line at 50 %.
  EXPECT_EQ(d.pic.row(d.pic.height - d.pic.height * 50 / 99)[2], kDiagramGrey);
}

TEST(HeadDiagram, FollowsWithTheViewClosedAndStopsWithEsc) {
  Diagram d;
  d.f.frmGraph.keyPress(27);
  d.ticks(1);
  EXPECT_NEAR(d.barHeight(1), d.pic.height / 2, 1);
  d.m.stores.Nas(0, 1, 4) = 1.0f;
  d.ticks(1);
  EXPECT_NEAR(d.barHeight(1), d.pic.height, 1);
  d.f.frmDiagram.keyPress(27);
  EXPECT_FALSE(d.f.frmDiagram.Visible());
  EXPECT_EQ(d.f.frmDiagram.flag(), 0);
  d.m.stores.Nas(0, 1, 4) = 0.0f;
  d.ticks(1);
  EXPECT_NEAR(d.barHeight(1), d.pic.height, 1) << "closed: the last frame stays";
  d.mdi.mnuDiagramma.choose();
  d.ticks(1);
  EXPECT_EQ(d.barHeight(1), 0);
}

TEST(HeadDiagram, SingleNozzleSpansTheMiddle) {
  Diagram d;
  d.m.stores.GR(0, grp::Nstr) = 1;
  d.m.stores.Nas(0, 0, 4) = 1.0f;
  d.ticks(1);
  const int mid = d.pic.width / 2;
  EXPECT_NE(d.pic.row(d.pic.height / 4)[mid], kDiagramBack);
  EXPECT_EQ(d.pic.row(d.pic.height / 4)[mid / 2], kDiagramBack);
}

}  // namespace

namespace {

TEST(FrameTick, HostileRecordsStayInsideTheTables) {
  Started s(16, 12);
  s.mdi.mnuDiagramma.choose();
  // Counts beyond the tables: the loops stop at their rows (128 nozzles of 128 jets, drawn as
  // key points to keep the test short).
  s.mdi.mnuFastlVisual.choose();
  s.m.stores.GR(0, grp::Nstr) = 5000;
  s.m.stores.Strui(0, 0, 6) = 3e9f;
  s.m.stores.Nas(0, 3, 4) = std::nanf("");
  s.ticks(1);
  EXPECT_EQ(s.m.render.heads.size(), static_cast<size_t>(kMaxNozzles));
  EXPECT_EQ(s.m.render.heads[3], 0.0f) << "a head factor that is not a number gives no head";
  // Sizes and types no control could set, on one nozzle of many jets.
  s.mdi.mnuRealVisual.choose();
  s.m.stores.GR(0, grp::Nstr) = 1;
  s.m.stores.Strui(0, 0, 6) = 19;
  struct Case {
    int value;
    Long v;
  } cases[] = {{grp::DopPic, 2000000000}, {grp::Dstrui, -7},        {grp::Height, -2000000000},
               {grp::TypeNasadki, 99},    {grp::TypeZapoln, 7},     {grp::Kv1, 2000000000},
               {grp::Angle, -2000000000}, {grp::Xbeg, 2000000000}};
  for (const Case& c : cases) s.m.stores.GR(0, c.value) = c.v;
  s.ticks(2);
  EXPECT_EQ(s.m.render.heads.size(), 1u);
  // A huge height and width on a rotating type.
  s.m.stores.GR(0, grp::Height) = 2000000000;
  s.m.stores.GR(0, grp::TypeNasadki) = 3;
  s.m.stores.GR(0, grp::Dstrui) = 2000000000;
  s.ticks(2);
  // A draw range beyond the groups draws nothing and computes nothing.
  s.m.group.NgrBeg = 200;
  s.m.group.NgrEnd = 255;
  s.ticks(1);
  EXPECT_TRUE(s.m.render.heads.empty());
}

}  // namespace
