// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/player_import.h"

#include <gtest/gtest.h>

#include "io/project_file.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "project_fixture.h"

namespace quillon {
namespace {

using test::Fingerprint;
using test::Program;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A program holding one project, and a player file made from another.
struct Import : Program {
  TempFolder tmp;
  // The project the player file is written from, kept so that tests can compare the loaded model
  // with it once the donor program is gone.
  std::unique_ptr<ProjectImage> theirs = std::make_unique<ProjectImage>();
  // Built from tmp, so it must be declared after it: members are initialised in order of
  // declaration.
  std::string trm = tmp / "show.trm";
  Import() {
    test::FillProject(m, 1);
    // Saving the project and loading it back brings the windows and derived tables in line with
    // the filled records.
    const std::string mine = tmp / "mine.qln";
    save(mine);
    loadQln(mine);
    Program donor;
    test::FillProject(donor.m, 2);
    // A project load would turn this group into a single nozzle at the centre; the import has to
    // leave it alone.
    donor.m.stores.GR(5, grp::TypeGroupeGeom) = kRetiredGeometry;
    PutProject(donor.m, false);
    TakeProjectImage(donor.m, *theirs);
    WriteBytes(trm, LayoutText(*theirs, LayoutKind::Player));
    EXPECT_TRUE(messages().empty());
  }
};

TEST(PlayerImport, FileIsTheFirstFiveBlocksUnderItsOwnMagic) {
  Import t;
  const std::string text = ReadBytes(t.trm);
  // One line of magic, 30 project values, the picture path, 16 x 30 = 480 group values and 100 x
  // 20 x 16 = 32000 scene values make 32512.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32512);
  EXPECT_EQ(text.substr(0, 15), "\"VRD_Tremola\"\r\n");
}

TEST(PlayerImport, KeepsShowParameters20To49AndTheCameraProgram) {
  Import t;
  const auto scenBefore = t.m.stores.ScenStore;
  const auto kamBefore = t.m.stores.ScenKamStore;
  t.loadTrm(t.trm);
  ASSERT_TRUE(t.messages().empty()) << t.messages().front();
  EXPECT_EQ(t.m.stores.ProjectRecord, t.theirs->project);
  EXPECT_EQ(t.m.pool.GrafFile, t.theirs->grafFile);
  EXPECT_EQ(t.m.stores.ScenKamStore, kamBefore);
  for (int s = 0; s < kScenes; ++s)
    for (int p = 0; p < kScenParams; ++p)
      for (int g = 0; g < kGroups; ++g) {
        // The file carries parameters 0 to 19; from 20 up the values must equal the copy taken
        // before the load.
        const Long want = p < 20 ? t.theirs->scen[Stores::idxScen(s, p, g)] : scenBefore[Stores::idxScen(s, p, g)];
        ASSERT_EQ(t.m.stores.Scen(s, p, g), want) << s << " " << p << " " << g;
      }
  // Groups come in as they stand: the player knows no retired geometry.
  EXPECT_EQ(t.m.stores.Groupes, t.theirs->groupes);
  EXPECT_EQ(t.m.stores.GR(5, grp::TypeGroupeGeom), kRetiredGeometry);
}

TEST(PlayerImport, NozzleAndJetTablesFollowTheImportedGroups) {
  Import t;
  t.loadTrm(t.trm);
  ModelState expect;
  // An empty model works the tables out again from the imported groups, so tables still built from
  // the earlier groups would differ.
  expect.stores.Groupes = t.m.stores.Groupes;
  expect.group.NgrMax = t.m.group.NgrMax;
  GeomAllGroupes(expect);
  StruiAllGroupes(expect);
  for (int g = 0; g < kGroups; ++g) {
    for (int n = 0; n < 4; ++n) ASSERT_EQ(t.m.stores.Nas(g, n, 3), expect.stores.Nas(g, n, 3)) << g << " " << n;
    const int jets = static_cast<int>(expect.stores.Strui(g, 0, 6));
    ASSERT_EQ(t.m.stores.Strui(g, 0, 6), expect.stores.Strui(g, 0, 6)) << g;
    // The angle slots take the working copy's angles for some types; where each jet leaves and
    // its share of the velocity are the nozzle type's alone.
    for (int j = 0; j < jets && j < kMaxNozzles; ++j)
      for (int s : {0, 1, 3, 7}) ASSERT_EQ(t.m.stores.Strui(g, j, s), expect.stores.Strui(g, j, s)) << g << " " << j << " " << s;
  }
}

TEST(PlayerImport, BrokenPlayerFilesAreRefusedAndChangeNothing) {
  Import t;
  const Fingerprint before(t.f);
  const std::string good = ReadBytes(t.trm);
  const std::string lf = "\r\n";
  // Byte offsets are moved on to the next line start before editing. "abc" goes in front of a
  // number, so the message quotes it with the digits still attached and the closing mark is left
  // out of the search. 4294967296 is 2^32, beyond any 32-bit value.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {good.substr(0, good.size() / 2), "обрывается"},
      {good.substr(0, good.find(lf, 5000) + 2) + "abc" + good.substr(good.find(lf, 5000) + 2), "«abc"},
      {good + "1\r\n", "лишние"},
      {good.substr(0, good.find(lf, 700) + 2) + "4294967296" + good.substr(good.find(lf, good.find(lf, 700) + 2)),
       "32 бита"},
  };
  for (const auto& [text, says] : cases) {
    SCOPED_TRACE(says);
    WriteBytes(t.trm, text);
    t.loadTrm(t.trm);
    ASSERT_EQ(t.messages().size(), 1u);
    EXPECT_NE(t.messages()[0].find(t.trm), std::string::npos) << t.messages()[0];
    EXPECT_NE(t.messages()[0].find("Строка "), std::string::npos) << t.messages()[0];
    EXPECT_NE(t.messages()[0].find(says), std::string::npos) << t.messages()[0];
    // Cleared for every case, so the count of one message holds for the next case too.
    t.messages().clear();
    EXPECT_EQ(before.differenceTo(Fingerprint(t.f)), "");
  }
}

}  // namespace
}  // namespace quillon
