// SPDX-License-Identifier: GPL-3.0-or-later
// Values at the ends of 32 bits, loaded from a project file as a user loads it: the sums and
// products they enter are taken wide enough, so what is shown is what the values say.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "io/project_file.h"
#include "io/project_fixture.h"
#include "render/jets.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

constexpr Long kMin = std::numeric_limits<Long>::min();
constexpr Long kMax = std::numeric_limits<Long>::max();

// A saved project with some lines of its file replaced (line 1 is the magic text), loaded.
struct EditedFile : test::Program {
  test::TempFolder dir;
  EditedFile() {
    f.frmGraph.resizePicture(48, 36);
    m.render.redrawDiagram = 0;
  }
  void load(const std::vector<std::pair<int, Long>>& lines) {
    std::string text = ProjectFileText(m);
    for (const auto& [line, value] : lines) {
      std::size_t at = 0;
      for (int k = 1; k < line; ++k) at = text.find("\r\n", at) + 2;
      text.replace(at, text.find("\r\n", at) - at, std::to_string(value));
    }
    test::WriteBytes(dir / "edited.qln", text);
    loadQln(dir / "edited.qln");
  }
  // The line of value j of group g, of parameter p of scene s for group g.
  static int groupLine(int g, int j) { return 33 + g * kRecordValues + j; }
  static int scenLine(int s, int p, int g) { return 513 + (s * kBlockAParams + p) * kGroups + g; }
};

TEST(HostileValues, NozzlesAtTheEndsOfTheRangeExitThere) {
  for (int j : {grp::Rad, grp::Xbeg, grp::Ybeg, grp::Zbeg})
    for (Long v : {kMax, kMin}) {
      SCOPED_TRACE(std::to_string(j) + " = " + std::to_string(v));
      EditedFile p;
      // A ring of four nozzles, a whole group's width off the centre on every side.
      p.load({{EditedFile::groupLine(0, grp::Nstr), 4}, {EditedFile::groupLine(0, grp::Rad), 50},
              {EditedFile::groupLine(0, j), v}});
      FrameTick(p.f);
      ModelState& m = p.m;
      m.group.Ngr = 0;
      LoadDrawGroup(m, false);
      bool seen = false;
      for (int n = 0; n < 4; ++n) {
        m.frame.stchet = static_cast<Integer>(n);
        NaporNasadki(m);
        LoadNozzle(m);
        m.render.NumStrui = 0;
        SetupJet(m);
        const RenderState& r = m.render;
        // Where the group or the nozzle is beyond a billion centimetres, the jet starts beyond
        // it too, on the same side.
        auto sameSide = [&](Long far, Long exit) {
          if (far >= 1000000000) {
            EXPECT_GE(exit, 1000000000) << "nozzle " << n;
          }
          if (far <= -1000000000) {
            EXPECT_LE(exit, -1000000000) << "nozzle " << n;
          }
          seen = seen || far >= 1000000000 || far <= -1000000000;
        };
        if (j == grp::Rad) {
          sameSide(r.XNas, r.Xstrui);
          sameSide(r.YNas, r.Ystrui);
        } else {
          sameSide(v, j == grp::Xbeg ? r.Xstrui : j == grp::Ybeg ? r.Ystrui : r.Zstrui);
        }
      }
      EXPECT_TRUE(seen) << "no nozzle went far out";
    }
}

TEST(HostileValues, TheJetWidthLabelSaysWhatAnyStepGives) {
  const struct {
    Long step;
    const char* shown;
  } cases[] = {{kMin, "-21474836490"}, {kMax, "21474836460"}, {-kMax, "-21474836480"}, {0, "-10"}, {4, "30"}};
  for (const auto& c : cases) {
    EditedFile p;
    // Group 2 in hand, as project value 1 names it.
    p.load({{3, 2}, {EditedFile::groupLine(2, grp::Dstrui), c.step}});
    ASSERT_TRUE(p.messages().empty()) << p.messages().front();
    EXPECT_EQ(p.f.frm1.Label48.Caption(), c.shown) << c.step;
  }
}

TEST(HostileValues, AnEndlessSceneZoomIsOneBandOfFrames) {
  EditedFile p;
  std::vector<std::pair<int, Long>> lines;
  for (int s = 0; s < kScenes; ++s)
    for (int q : {scen::NumRepeat, scen::length, scen::temp}) lines.push_back({EditedFile::scenLine(s, q, 0), kMax});
  p.load(lines);
  EXPECT_EQ(p.messages(), std::vector<std::string>{"Число кадров в программе не должно быть больше 32000 "});
  FrameTick(p.f);
  // The third row of the zoom, a frame tick for every frame of every beat: far more ticks than
  // pixels, so it is black from the first column to the last.
  const Surface& zoom = p.f.frmParam.Picture2.surface();
  ASSERT_GT(zoom.width, 10);
  for (int y : {28, 35, 41})
    for (int x = 0; x < zoom.width - 1; ++x) ASSERT_EQ(zoom.row(y)[x], 0u) << x << "," << y;
}

TEST(HostileValues, AGroupNumberNoGroupHasLeavesAGroupInHand) {
  for (Long v : {kMin, -1, 16, kMax}) {
    EditedFile p;
    p.load({{3, v}});
    FrameTick(p.f);
    EXPECT_GE(p.m.group.Ngr, 0) << v;
    EXPECT_LT(p.m.group.Ngr, kGroups) << v;
  }
}

// The end of a program is any scene marked; only a mark of 1 goes back to the start, so after a
// last scene marked otherwise the show stops there instead of going on past the last scene.
TEST(HostileValues, AShowEndingInTheLastSceneStopsThere) {
  EditedFile p;
  std::vector<std::pair<int, Long>> lines;
  // Every scene one beat of one frame, and the end mark 2 on scene 99 only.
  for (int s = 0; s < kScenes; ++s) {
    lines.push_back({EditedFile::scenLine(s, scen::NumRepeat, 0), 1});
    lines.push_back({EditedFile::scenLine(s, scen::length, 0), 1});
    lines.push_back({EditedFile::scenLine(s, scen::temp, 0), 40});
    lines.push_back({EditedFile::scenLine(s, scen::EndProgr, 0), s == kScenes - 1 ? 2 : 0});
  }
  p.m.render.redrawGraph = 0;
  ASSERT_EQ(p.f.period(), 40) << "a beat of 40 ms is one frame";
  p.load(lines);
  ASSERT_TRUE(p.messages().empty()) << p.messages().front();
  p.f.frmProgram.optPuskProgr.setValue(true);
  int ticks = 0;
  Long highest = 0;
  while (p.m.playback.CtScen < kScenes - 1 && ticks < 1000) {
    FrameTick(p.f);
    highest = std::max(highest, p.m.playback.CtScen);
    ++ticks;
  }
  ASSERT_EQ(p.m.playback.CtScen, kScenes - 1);
  EXPECT_TRUE(p.f.frmProgram.optPuskProgr.Value()) << "the last scene is played";
  // Its one frame ends it: stopped, and a stop goes back to the start.
  FrameTick(p.f);
  highest = std::max(highest, p.m.playback.CtScen);
  EXPECT_EQ(highest, kScenes - 1);
  EXPECT_TRUE(p.f.frmProgram.optStopProgr.Value());
  EXPECT_EQ(p.m.playback.Pusk, False);
  EXPECT_EQ(p.m.playback.CtScen, 0);
}

}  // namespace
