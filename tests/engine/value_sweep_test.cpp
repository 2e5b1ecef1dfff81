// SPDX-License-Identifier: GPL-3.0-or-later
// Every value a project file holds, at the ends of a 32-bit integer and around zero, loaded and
// played for a few frames with every output running: under the sanitizers any overflow, any
// read out of bounds or any cast of an unrepresentable value stops the run here. In every build
// the program must come out of each case in a state that still makes sense.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "io/player_import.h"
#include "io/project_file.h"
#include "io/project_layout.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"
#include "ui/project_commands.h"

using namespace quillon;

namespace {

constexpr Long kMin = std::numeric_limits<Long>::min();
constexpr Long kMax = std::numeric_limits<Long>::max();
constexpr Long kSweep[] = {0, 1, -1, kMin, kMax, -kMax};

using Positions = std::vector<int>;

std::string Text(const Positions& at) {
  std::string t;
  for (int k : at) t += (t.empty() ? "" : ",") + std::to_string(k);
  return t;
}

// One program for the whole sweep: a case loads a whole project, so none inherits another's
// records; what a load leaves alone (the frame counters, the playback clock) runs on, as it
// does for a user who opens one file after another.
struct Sweep : test::StartedProgram {
  std::unique_ptr<ProjectImage> base = std::make_unique<ProjectImage>();
  std::unique_ptr<ProjectImage> img = std::make_unique<ProjectImage>();
  Sweep() : StartedProgram(24, 18) {
    // Short scenes, so that a few frames pass from scene to scene.
    for (int s = 0; s < kScenes; ++s) {
      m.stores.Scen(s, scen::length, 0) = 1;
      m.stores.Scen(s, scen::NumRepeat, 0) = 1;
      m.stores.Scen(s, scen::temp, 0) = 40;
    }
    // One thread: the picture is the same for any count, and parallel test runs share the cores.
    m.render.drawThreads = 1;
    // Low jets: few drops to compute per frame.
    m.stores.GR(0, grp::Height) = 20;
    TakeProjectImage(m, *base);
    f.frmView.chkRotation.setValue(1);
    f.frmDmx.txtAddress.setText("127.0.0.2");
    f.frmDmx.optProtocol(1).setValue(true);
  }

  // Loads the image as a project file's load does, then plays a frame in each view.
  void play(const std::string& what, LayoutKind kind = LayoutKind::Project) {
    SCOPED_TRACE(what);
    (kind == LayoutKind::Project ? ApplyProjectImage : ApplyPlayerImage)(m, *img, nullptr);
    InterfaceAfterLoad(f, kind);
    f.frmProgram.optPuskProgr.setValue(true);
    FrameTick(f);
    f.frmMDI.mnuVievIzo.Click();
    FrameTick(f);
    f.frmMDI.mnuVievPersp.Click();
    expectSane();
  }

  // The load keeps what the file holds, playing changes none of it, and the position and the
  // heads are what a show can have.
  void expectSane() {
    EXPECT_TRUE(m.playback.CtScen >= 0 && m.playback.CtScen < kScenes) << m.playback.CtScen;
    EXPECT_TRUE(m.playback.CtScenKam >= 0 && m.playback.CtScenKam < kScenes) << m.playback.CtScenKam;
    ASSERT_TRUE(m.group.Ngr >= 0 && m.group.Ngr < kGroups) << m.group.Ngr;
    EXPECT_TRUE(m.frame.i >= 0 && m.frame.i <= 100) << m.frame.i;
    for (float h : m.render.heads) ASSERT_TRUE(std::isfinite(h)) << h;
    // A ring or a corrected line of one nozzle is raised to two, as the count control does.
    auto groupes = img->groupes;
    for (int g = 0; g < kGroups; ++g) {
      const size_t count = static_cast<size_t>(g) * kRecordValues + grp::Nstr;
      if (groupes[count] == 1 && m.stores.Groupes[count] == 2) groupes[count] = 2;
    }
    EXPECT_TRUE(m.stores.Groupes == groupes);
    // A program without an end ends at the last scene.
    auto scen = img->scen;
    bool ends = false;
    for (int s = 0; s < kScenes; ++s) ends = ends || scen[Stores::idxScen(s, scen::EndProgr, 0)] != 0;
    if (!ends) scen[Stores::idxScen(kScenes - 1, scen::EndProgr, 0)] = 1;
    EXPECT_TRUE(m.stores.ScenStore == scen);
    EXPECT_TRUE(m.stores.ScenKamStore == img->kam);
  }

  // Each of these sets the value at every position of `at` and plays.
  void project(const Positions& at, Long v) {
    *img = *base;
    for (int j : at) img->project[static_cast<size_t>(j)] = v;
    play("project values " + Text(at) + " = " + std::to_string(v));
  }
  // Group g in hand and drawn (at start-up only group 0 is).
  void group(int g, const Positions& at, Long v) {
    *img = *base;
    img->project[prj::Ngr] = g;
    img->groupes[static_cast<size_t>(g * kRecordValues + grp::GroupeView)] = 1;
    for (int j : at) img->groupes[static_cast<size_t>(g * kRecordValues + j)] = v;
    play("group " + std::to_string(g) + " values " + Text(at) + " = " + std::to_string(v));
  }
  // The parameters in every scene, so that each scene the frames pass meets them.
  void scene(int g, const Positions& at, Long v) {
    *img = *base;
    img->project[prj::Ngr] = g;
    img->groupes[static_cast<size_t>(g * kRecordValues + grp::GroupeView)] = 1;
    for (int p : at)
      for (int s = 0; s < kScenes; ++s) img->scen[Stores::idxScen(s, p, g)] = v;
    play("scene parameters " + Text(at) + " of group " + std::to_string(g) + " = " + std::to_string(v));
  }
  // A player file: the values in the first and the last group (the project sweep takes every
  // group), and the scene parameters it carries.
  void player(const Positions& groupAt, const Positions& scenAt, Long v) {
    *img = *base;
    for (int g : {0, kGroups - 1}) {
      for (int j : groupAt) img->groupes[static_cast<size_t>(g * kRecordValues + j)] = v;
      for (int p : scenAt)
        for (int s = 0; s < kScenes; ++s) img->scen[Stores::idxScen(s, p, g)] = v;
    }
    // What a player file does not hold is what the program had.
    img->kam = m.stores.ScenKamStore;
    for (int s = 0; s < kScenes; ++s)
      for (int p = kBlockAParams; p < kScenParams; ++p)
        for (int g = 0; g < kGroups; ++g) img->scen[Stores::idxScen(s, p, g)] = m.stores.Scen(s, p, g);
    play("player file, group values " + Text(groupAt) + ", scene parameters " + Text(scenAt) + " = " +
             std::to_string(v),
         LayoutKind::Player);
  }
  void camera(const Positions& at, Long v) {
    *img = *base;
    for (int q : at)
      for (int c = 0; c < kScenes; ++c) img->kam[Stores::idxKam(c, q)] = v;
    play("camera parameters " + Text(at) + " = " + std::to_string(v));
  }
};

// The group sweeps run one test per group, so that a parallel test run shares them out.
class GroupSweep : public ::testing::TestWithParam<int> {};

// The named fields one at a time; then all positions that no field names together, since
// nothing reads those; then every position at once, for the sums and products of several.
template <class Named>
std::vector<Positions> SweptPositions(int count, Named named) {
  std::vector<Positions> out;
  Positions unnamed, all;
  for (int k = 0; k < count; ++k) {
    all.push_back(k);
    if (named(k))
      out.push_back({k});
    else
      unnamed.push_back(k);
  }
  if (!unnamed.empty()) out.push_back(unnamed);
  out.push_back(all);
  return out;
}

TEST_P(GroupSweep, RecordValues) {
  Sweep s;
  for (const Positions& at : SweptPositions(kRecordValues, GroupValueName))
    for (Long v : kSweep) s.group(GetParam(), at, v);
}

TEST_P(GroupSweep, SceneValues) {
  Sweep s;
  for (const Positions& at : SweptPositions(kScenParams, ScenParamName))
    for (Long v : kSweep) s.scene(GetParam(), at, v);
}

INSTANTIATE_TEST_SUITE_P(ValueSweep, GroupSweep, ::testing::Range(0, kGroups));

TEST(ValueSweep, ProjectRecordValues) {
  Sweep s;
  for (const Positions& at : SweptPositions(kRecordValues, ProjectValueName))
    for (Long v : kSweep) s.project(at, v);
}

TEST(ValueSweep, PlayerFileValues) {
  Sweep s;
  for (const Positions& at : SweptPositions(kRecordValues, GroupValueName))
    for (Long v : kSweep) s.player(at, {}, v);
  for (const Positions& at : SweptPositions(kBlockAParams, ScenParamName))
    for (Long v : kSweep) s.player({}, at, v);
}

TEST(ValueSweep, CameraValues) {
  Sweep s;
  for (const Positions& at : SweptPositions(kScenParams, KamParamName))
    for (Long v : kSweep) s.camera(at, v);
}

}  // namespace
