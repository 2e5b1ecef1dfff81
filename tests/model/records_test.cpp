// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace quillon;
using quillon::test::StartedModel;

namespace {

// Checks how values move between the project record, the group records and the working copy the
// model computes with. InitGroupes fills the records, LoadWorkingFromRecord and
// WriteWorkingToRecord carry the current group across and back, and PutProject and GetProject do
// the same for the project. The records hold whole numbers while some working values are real, so
// saving rounds them.
TEST(InitGroupes, SampleGroupAndHiddenDefaults) {
  StartedModel s;
  const ModelState& m = s.m;
  struct V {
    int j;
    Long group0, others;
  };
  const V values[] = {{grp::Speed, 95, 95},
                      {grp::Angle, 99, 99},
                      {grp::Into, 1, 1},
                      {grp::Rad, 0, 50},
                      {grp::Nstr, 1, 2},
                      {grp::ColorB, 255, 255},
                      {grp::TypeStream, 10, 10},
                      {grp::DopPic, 15, 15},
                      {grp::Height, 500, 0},
                      {grp::KorrKv, 0, 0},
                      {grp::Kv1, 2, 2},
                      {grp::Ka1, 1, 1},
                      {grp::Kv2, 2, 2},
                      {grp::Ka2, 1, 1},
                      {grp::TypeZapoln, 1, 1},
                      {grp::Dstrui, 2, 2},
                      {grp::GroupeView, 1, 0},
                      {grp::TypeNasadki, 5, 0},
                      {grp::TypeGroupeGeom, 0, 0},
                      {grp::Reserved16, 0, 0}};
  for (const V& v : values) {
    EXPECT_EQ(m.stores.GR(0, v.j), v.group0) << v.j;
    for (int g = 1; g < kGroups; ++g) EXPECT_EQ(m.stores.GR(g, v.j), v.others) << v.j << " group " << g;
  }
  // The working copy is the sample group's until the all-group passes run over it.
  ModelState w;
  // This model skips the fixture because its all-group passes load one group after another into
  // the working copy.
  InitProject(w);
  InitGroupes(w);
  EXPECT_EQ(w.group.Ngr, 0);
  EXPECT_EQ(w.group.Nstr, 1);
  EXPECT_EQ(w.group.Height, 500);
  EXPECT_EQ(w.group.TypeNasadki, 5);
}

TEST(PutProject, GroupLimitAlwaysSavedAs15AndCameraOnlyWhileStill) {
  for (bool rotating : {false, true}) {
    StartedModel s;
    ModelState& m = s.m;
    m.group.NgrShow = 3;
    m.camera.KameraY = -900;
    m.camera.threeD = 12;
    m.group.Height = 250.5f;
    m.stores.ProjectRecord[3] = 41;
    PutProject(m, rotating);
    EXPECT_EQ(m.stores.ProjectRecord[prj::NgrShow], 15);
    // While the view rotates, the momentary camera is not saved; fixed values, -2000 and 0, go
    // into the record instead.
    EXPECT_EQ(m.stores.ProjectRecord[prj::KameraY], rotating ? -2000 : -900);
    EXPECT_EQ(m.stores.ProjectRecord[prj::threeD], rotating ? 0 : 12);
    EXPECT_EQ(m.stores.ProjectRecord[prj::Height], 250) << "nearest, halves to even";
    EXPECT_EQ(m.stores.ProjectRecord[3], 41) << "reserved values survive";
  }
}

TEST(GetProject, RestoresAllButTheGrid) {
  StartedModel s;
  ModelState& m = s.m;
  // The record now differs from the working grid, so the -5000 expected below shows that this
  // value was not taken over.
  m.stores.ProjectRecord[prj::GridXmin] = -10;
  m.stores.ProjectRecord[prj::Ngr] = 4;
  m.stores.ProjectRecord[prj::Height] = 300;
  m.stores.ProjectRecord[prj::TypeBassein] = 6;
  GetProject(m);
  EXPECT_EQ(m.pool.GridXmin, -5000);
  EXPECT_EQ(m.group.Ngr, 4);
  EXPECT_EQ(m.group.Height, 300);
  EXPECT_EQ(m.pool.TypeBassein, 6);
}

TEST(WorkingCopy, RealsGoIntoTheRecordToNearestEven) {
  StartedModel s;
  ModelState& m = s.m;
  m.group.Ngr = 5;
  // Loading replaces the whole working copy, so it has to come before the edits below.
  LoadWorkingFromRecord(m);
  // The two halves round in opposite directions, 62.5 down to 62 and 3.5 up to 4, which neither
  // plain truncation nor rounding halves up would give.
  m.group.Height = 62.5f;
  m.group.Kv1 = 3.5f;
  WriteWorkingToRecord(m, grp::Speed, grp::Reserved29);
  EXPECT_EQ(m.stores.GR(5, grp::Height), 62);
  EXPECT_EQ(m.stores.GR(5, grp::Kv1), 4);
  m.stores.GR(5, grp::Reserved28) = 9;
  LoadWorkingFromRecord(m);
  // The write covers the reserved fields too. Without its own copy of them the working copy would
  // overwrite the 9 with something else.
  WriteWorkingToRecord(m, grp::Speed, grp::Reserved29);
  EXPECT_EQ(m.stores.GR(5, grp::Reserved28), 9) << "reserved values pass through the working copy";
}

}  // namespace
