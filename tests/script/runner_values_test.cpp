// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "script/runner.h"
#include "support/started_program.h"

namespace quillon {
namespace {

struct Runner : test::StartedProgram {
  std::ostringstream out, err;
  ScriptRunner run{f, ScriptServices{}, out, err};

  // The reason a line was refused, empty when it ran.
  std::string refusal(const std::string& line) {
    try {
      run.runLine(line);
    } catch (const ScriptError& e) {
      return e.reason.empty() ? "refused" : e.reason;
    }
    return {};
  }
};

TEST(RunnerValues, AnIntegerBeyond32BitsIsRefusedAndChangesNothing) {
  Runner r;
  const int before = r.f.frm1.hsbRad.Value();
  // Each would wrap to a small value if it were narrowed: 2^32 + 100 to 100, 2^31 to the
  // lowest Long, 2^32 to 0.
  for (const char* v : {"4294967396", "2147483648", "-2147483649", "4294967296", "99999999999999999999"}) {
    SCOPED_TRACE(v);
    const std::string reason = r.refusal(std::string("set frm1.hsbRad ") + v);
    EXPECT_NE(reason.find("wrong kind"), std::string::npos) << reason;
    EXPECT_EQ(r.f.frm1.hsbRad.Value(), before);
  }
}

TEST(RunnerValues, IntegersWithin32BitsStillRun) {
  Runner r;
  EXPECT_EQ(r.refusal("set frm1.hsbRad 5"), "");
  EXPECT_EQ(r.f.frm1.hsbRad.Value(), 5);
  EXPECT_EQ(ParseInteger("2147483647"), 2147483647LL);
  EXPECT_EQ(ParseInteger("-2147483648"), -2147483648LL);
  EXPECT_EQ(r.refusal("tick 2147483648"), "value of the wrong kind: 2147483648 is beyond a 32-bit integer");
}

TEST(RunnerValues, APictureDrawnByARasterReadsItsPenAsForeColor) {
  Runner r;
  // Red from the start, as both pictures draw their first lines.
  EXPECT_EQ(r.refusal("print frmGraph.pic1.ForeColor"), "");
  EXPECT_EQ(r.refusal("print frmDiagram.Picture1.ForeColor"), "");
  EXPECT_EQ(r.out.str(), "frmGraph.pic1.ForeColor = 255\nfrmDiagram.Picture1.ForeColor = 255\n");
  // The pen read is the one the drawing uses now, not a copy taken at the start.
  r.f.frmGraph.gr.penColor = 0x00FF00;
  r.out.str("");
  r.run.runLine("print frmGraph.pic1.ForeColor");
  EXPECT_EQ(r.out.str(), "frmGraph.pic1.ForeColor = 65280\n");
}

}  // namespace
}  // namespace quillon
