// SPDX-License-Identifier: GPL-3.0-or-later
// Small renders of the whole frame, compared pixel for pixel with reviewed references in
// tests/render/golden/. QUILLON_UPDATE_GOLDEN=1 rewrites the references instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "support/started_program.h"

using namespace quillon;

namespace {

// The name is the file stem, so each test needs its own: two sharing one would overwrite each
// other's reference when updating.
std::string GoldenPath(const std::string& name) { return std::string(QUILLON_TEST_DATA) + "/render/golden/" + name + ".bmp"; }

// Only the exact value "1" switches to writing; unset, empty or "true" keeps the comparison.
bool Updating() {
  const char* u = std::getenv("QUILLON_UPDATE_GOLDEN");
  return u && std::string(u) == "1";
}

// Renders frames ticks of a 160 x 120 view after setup, with the drops' generator seeded.
void ExpectGolden(const std::string& name, int frames, const std::function<void(Fountain&)>& setup) {
  test::StartedProgram program(160, 120);
  Fountain& f = program.f;
  setup(f);
  // Seeded after setup, so random draws made during start-up or setup cannot shift the sequence
  // the frames use.
  program.hs.random.seed(20240611);
  for (int k = 0; k < frames; ++k) FrameTick(f);
  const Surface& got = f.frmGraph.pic1.surface();
  BmpImageIO io;
  const std::string path = GoldenPath(name);
  // An updating run returns before any comparison, so it passes whenever the file can be written,
  // whatever the picture shows.
  if (Updating()) {
    ASSERT_TRUE(io.save(path, got)) << path;
    return;
  }
  Surface want;
  ASSERT_TRUE(io.load(path, want)) << "no reference " << path << " (QUILLON_UPDATE_GOLDEN=1 writes it)";
  // Both surfaces are indexed below with the size of got, so a mismatch must stop here.
  ASSERT_EQ(want.width, got.width);
  ASSERT_EQ(want.height, got.height);
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      // The top byte is masked off, so only the 24 colour bits count.
      const std::uint32_t a = want.row(y)[x] & 0xFFFFFFu, b = got.row(y)[x] & 0xFFFFFFu;
      if (a == b) continue;
      // Every difference is counted but only five are listed; std::dec keeps the next coordinates
      // out of hex.
      if (++differing <= 5) first << " (" << x << "," << y << ") want " << std::hex << a << " got " << b << std::dec;
    }
  EXPECT_EQ(differing, 0) << name << ": " << differing << " pixels differ, first:" << first.str();
}

TEST(JetsGolden, StartUpFountain) {
  ExpectGolden("default_3d", 40, [](Fountain&) {});
}

TEST(JetsGolden, PlanWithTrajectories) {
  ExpectGolden("plan", 3, [](Fountain& f) {
    f.ms.stores.GR(0, grp::Dstrui) = 4;  // stubs of 5 pixels, lines of 3
    f.frmMDI.mnuVievIzo.choose();
  });
}

TEST(JetsGolden, TrajectoriesIn3D) {
  ExpectGolden("trajectories_3d", 2, [](Fountain& f) { f.frmMDI.mnuTraektoriiPersp.choose(); });
}

TEST(JetsGolden, RotatingNozzle) {
  ExpectGolden("rotating", 60, [](Fountain& f) {
    f.ms.stores.GR(0, grp::TypeNasadki) = 2;
    // Setting the type alone leaves the stored jet rows as they were, so they are recomputed for
    // it.
    StruiAllGroupes(f.ms);
  });
}

}  // namespace
