// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's refusals: a line that cannot run stops the script with its line number and a
// reason, and changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdio>

#include <sstream>

#include "platform/headless.h"
#include "script/runner.h"
#include "ui/fountain.h"
#include "support/started_program.h"

using namespace quillon;

namespace {

// Starts a program for one case and runs script text against its forms, catching what the runner
// prints and reports in two string streams. The tests then compare three things: the value run
// returns (0 when every line ran, 2 when one was refused), the exact error text, and the controls
// and model records afterwards. Each table row makes its own Session, so a value set by one row
// can't reach the next. The streams belong to the session and not to a call, so a second script()
// on the same session would append to the first one's text.
struct Session : test::StartedProgram {
  std::ostringstream out, err;
  int script(const std::string& text) {
    ScriptRunner runner(f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err);
    std::istringstream in(text);
    return runner.run(in);
  }
};

TEST(ScriptRunner, DisabledControlsRefuseEveryUserAction) {
  // At start group 0 has a multi-jet nozzle: its angle A, angle B and inversion are greyed out.
  struct Case {
    const char* line;
    const char* reason;
  } cases[] = {
      {"set frm1.vsbAngle 50", "vsbAngle is disabled"},
      {"scroll frm1.vsbAngle 50", "vsbAngle is disabled"},
      {"set frm1.vsbAngleBeta 20", "vsbAngleBeta is disabled"},
      {"click frm1.chkInto", "chkInto is disabled"},
      {"set frm1.chkInto 0", "chkInto is disabled"},
      {"set frmView.hsb3D 40", "hsb3D is disabled"},
  };
  for (const Case& c : cases) {
    Session r;
    // The expected refusals rest on this start state. If it changes, ASSERT leaves the whole test,
    // not just this row.
    ASSERT_FALSE(r.f.frm1.vsbAngle.Enabled());
    const int angle = r.f.frm1.vsbAngle.Value(), beta = r.f.frm1.vsbAngleBeta.Value();
    const int into = r.f.frm1.chkInto.Value(), view = r.f.frmView.hsb3D.Value();
    // The group record is compared as well as the slider, so a refusal that left the control alone
    // but still wrote to the model would fail.
    const Long recordAngle = r.m.stores.GR(0, grp::Angle);
    EXPECT_EQ(r.script(c.line), 2) << c.line;
    EXPECT_EQ(r.err.str(), std::string("error: line 1: ") + c.reason + "\n");
    EXPECT_EQ(r.f.frm1.vsbAngle.Value(), angle) << c.line;
    EXPECT_EQ(r.f.frm1.vsbAngleBeta.Value(), beta) << c.line;
    EXPECT_EQ(r.f.frm1.chkInto.Value(), into) << c.line;
    EXPECT_EQ(r.f.frmView.hsb3D.Value(), view) << c.line;
    EXPECT_EQ(r.m.stores.GR(0, grp::Angle), recordAngle) << c.line;
  }
}

TEST(ScriptRunner, NumbersAreWholeWordsInsideTheirTargetsRange) {
  // The oversized values are picked so that cutting them to 32 bits would give a plausible number:
  // -4294967284 is 12 - 2^32 and would become 12, 4294967297 would become 1, and the index
  // 4294967296 would become 0.
  struct Case {
    const char* line;
    const char* reason;  // nullptr: the line runs
    int nozzles;         // frm1.hsbNstr afterwards
  } cases[] = {
      {"set frm1.hsbNstr 12", nullptr, 12},
      {"set frm1.hsbNstr 12abc", "not an integer: 12abc", 1},
      {"set frm1.hsbNstr 12.0", "not an integer: 12.0", 1},
      {"set frm1.hsbNstr \"\"", "not an integer: ", 1},
      {"set frm1.hsbNstr 0x0C", "not an integer: 0x0C", 1},
      // 2^32 + 12: cut to 32 bits it would read as 12.
      {"set frm1.hsbNstr 4294967308", "value of the wrong kind: 4294967308 is beyond a 32-bit integer", 1},
      {"set frm1.hsbNstr -4294967284", "value of the wrong kind: -4294967284 is beyond a 32-bit integer", 1},
      {"set frm1.hsbNstr 99999999999999999999",
       "value of the wrong kind: 99999999999999999999 is beyond a 32-bit integer", 1},
      {"scroll frm1.hsbNstr 4294967308", "value of the wrong kind: 4294967308 is beyond a 32-bit integer", 1},
      {"set frm1.cboTypeStream 4294967297", "value of the wrong kind: 4294967297 is beyond a 32-bit integer", 1},
      {"seed -1", "integer out of range: -1", 1},
      {"seed 4294967296", "integer out of range: 4294967296", 1},
      {"seed 4294967295", nullptr, 1},  // a seed is 32 bits without a sign
      {"seed 99999999999999999999", "integer out of range: 99999999999999999999", 1},
      {"key frm1 256", "integer out of range: 256", 1},
      {"key frm1 -1", "integer out of range: -1", 1},
      {"tick 2x", "not an integer: 2x", 1},
      {"print frmSwitchGroupe.optGroupeNum(4294967296).Value", "bad name frmSwitchGroupe.optGroupeNum(4294967296).Value",
       1},
      {"mouse frmGraph.pic1 down left 1e300 5", "number out of range: 1e300", 1},
      {"mouse frmGraph.pic1 down left nan 5", "number out of range: nan", 1},
      {"dblclick frmGraph.pic1 inf 5", "number out of range: inf", 1},
  };
  for (const Case& c : cases) {
    Session r;
    // Refused rows list 1 nozzle because that is the start value. Were it something else, they
    // could no longer show that nothing changed.
    ASSERT_EQ(r.f.frm1.hsbNstr.Value(), 1);
    EXPECT_EQ(r.script(c.line), c.reason ? 2 : 0) << c.line;
    EXPECT_EQ(r.err.str(), c.reason ? std::string("error: line 1: ") + c.reason + "\n" : "") << c.line;
    EXPECT_EQ(r.f.frm1.hsbNstr.Value(), c.nozzles) << c.line;
    // The row that sets 12 must reach the record of group 0 too, not just the control.
    EXPECT_EQ(r.m.stores.GR(0, grp::Nstr), c.nozzles) << c.line;
  }
}

TEST(ScriptRunner, PictureSizeFromOneToTenThousand) {
  struct Case {
    const char* line;
    bool runs;
    // Read only when the line runs; refused rows carry zeros and are checked against the start
    // size instead.
    int width, height;
  } cases[] = {
      {"size 1 1", true, 1, 1},
      {"size 10000 1", true, 10000, 1},
      {"size 1 10000", true, 1, 10000},
      {"size 0 400", false, 0, 0},
      {"size 600 0", false, 0, 0},
      {"size -600 400", false, 0, 0},
      {"size 10001 400", false, 0, 0},
      {"size 600 10001", false, 0, 0},
      {"size 4294967896 400", false, 0, 0},  // 2^32 + 600
      {"size 600", false, 0, 0},
  };
  for (const Case& c : cases) {
    Session r;
    const Long w0 = r.m.camera.GraphWidth, h0 = r.m.camera.GraphHeight;
    EXPECT_EQ(r.script(c.line), c.runs ? 0 : 2) << c.line;
    EXPECT_EQ(r.m.camera.GraphWidth, c.runs ? c.width : w0) << c.line;
    EXPECT_EQ(r.m.camera.GraphHeight, c.runs ? c.height : h0) << c.line;
    // The picture itself must follow the model's width, and keep the start width after a refusal.
    EXPECT_EQ(r.f.frmGraph.pic1.surface().width, c.runs ? c.width : w0) << c.line;
    // rfind with position 0 can match only at the very start, so this asks whether the error text
    // begins with the prefix, whatever the reason after it.
    EXPECT_EQ(r.err.str().rfind("error: line 1: ", 0) == 0, !c.runs) << c.line;
  }
}

TEST(ScriptRunner, TheViewIsSavedOnlyIntoARegularFile) {
  // The process id keeps test runs going on at the same time from sharing file names.
  const std::string own = ::testing::TempDir() + "/runner_" + std::to_string(getpid());
  const std::string fifo = own + "_save_fifo.bmp";
  // mkfifo fails if the path already exists, so a leftover is removed first.
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO, a directory and a character device: three kinds of path that exist but aren't regular
  // files.
  for (const std::string& path : {fifo, ::testing::TempDir(), std::string("/dev/null")}) {
    Session r;
    // With nobody reading the FIFO, opening it to write would never return.
    EXPECT_EQ(r.script("save-view " + path), 2) << path;
    EXPECT_EQ(r.err.str(), "error: line 1: cannot write " + path + ": not a regular file\n");
  }
  std::remove(fifo.c_str());
  Session r;
  const std::string file = own + "_save_view.bmp";
  // Width and height differ, so a swap of the two would show when the picture is loaded back.
  EXPECT_EQ(r.script("size 8 6\nsave-view " + file), 0) << r.err.str();
  Surface back;
  EXPECT_TRUE(r.hs.images.load(file, back));
  EXPECT_EQ(back.width, 8);
  EXPECT_EQ(back.height, 6);
}

TEST(ScriptRunner, AFailedLineEndsTheRunAfterWhatCameBefore) {
  Session r;
  EXPECT_EQ(r.script("print frm1.hsbNstr\n\n# a comment\nset frm1.hsbNstr 3x\nprint frm1.hsbNstr\n"), 2);
  EXPECT_EQ(r.out.str(), "frm1.hsbNstr = 1\n");
  EXPECT_EQ(r.err.str(), "error: line 4: not an integer: 3x\n");
}

}  // namespace
