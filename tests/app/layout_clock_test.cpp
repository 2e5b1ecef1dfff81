// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_clock.h"
#include "support/started_program.h"

using namespace quillon;

namespace {
struct ClockDouble {
  ManualClock clock;
};
struct Started : ClockDouble, test::StartedProgram {
  Started() : StartedProgram(0, 0, [this](Services& s) { s.clock = &clock; }) {}
};
}  // namespace

TEST(Layout, ColumnsAroundTheViewAndDiagram) {
  Started s;
  Fountain& f = s.f;
  f.frmMDI.Move(1500, 300, 28800, 15600);  // a resize re-applies the layout
  const int T0 = 300 + 750;
  EXPECT_EQ(f.frmView.Left(), 1500);
  EXPECT_EQ(f.frmView.Top(), T0);
  EXPECT_EQ(f.frmFon.Top(), T0 + f.frmView.Height());
  EXPECT_EQ(f.frmPosition.Top(), f.frmFon.Top() + f.frmFon.Height());
  EXPECT_EQ(f.frmDiagram.Left(), 1500 + f.frmView.Width());
  EXPECT_EQ(f.frmDiagram.Height(), 1995);
  EXPECT_EQ(f.frmDiagram.Width(), 28800 - f.frmView.Width() - f.frmSwitchGroupe.Width());
  EXPECT_EQ(f.frmGraph.Top(), T0 + 1995);
  EXPECT_EQ(f.frmGraph.Width(), f.frmDiagram.Width());
  // The view window ends one nozzle-panel height below the left column.
  EXPECT_EQ(f.frmGraph.Top() + f.frmGraph.Height(),
            f.frmPosition.Top() + f.frmPosition.Height() + f.frmNasadki.Height());
  EXPECT_EQ(f.frmSwitchGroupe.Left(), f.frmDiagram.Left() + f.frmDiagram.Width());
  EXPECT_EQ(f.frm1.Top(), T0 + f.frmSwitchGroupe.Height());
  EXPECT_EQ(f.frmNasadki.Top(), f.frm1.Top() + f.frm1.Height());
  EXPECT_EQ(f.frmProgram.Top(), f.frmPosition.Top() + f.frmPosition.Height());
  EXPECT_FALSE(f.frmProgram.Visible());
  EXPECT_TRUE(f.frmNasadki.Visible());
}

TEST(Layout, NarrowMainWindowGivesAbsoluteWidthAndBringsWindowsBack) {
  Started s;
  Fountain& f = s.f;
  f.frm1.Hide();
  f.frmMDI.Move(0, 0, 3000, 9000);
  EXPECT_EQ(f.frmDiagram.Width(), f.frmView.Width() + f.frmSwitchGroupe.Width() - 3000);
  EXPECT_TRUE(f.frm1.Visible());
}

TEST(Layout, AboutBoxCentredOverTheViewWindow) {
  Started s;
  const Form &a = s.f.frmAbout, &g = s.f.frmGraph;
  // The start layout puts the view window at (1875, 2745), 23205 x 8985 twips; the about box is
  // 5520 x 2790 with its frame. Centred: 1875 + 17685 / 2 and 2745 + 6195 / 2, both on a half
  // twip, which either neighbour may take.
  ASSERT_EQ(g.Left(), 1875);
  ASSERT_EQ(g.Top(), 2745);
  ASSERT_EQ(g.Width(), 23205);
  ASSERT_EQ(g.Height(), 8985);
  ASSERT_EQ(a.Width(), 5520);
  ASSERT_EQ(a.Height(), 2790);
  EXPECT_NEAR(a.Left(), 10717.5, 0.5);
  EXPECT_NEAR(a.Top(), 5842.5, 0.5);
}

TEST(FrameClock, MeasuredLengthAndItsColour) {
  Started s;
  struct Case {
    double length;
    const char* caption;
    Long colour;
  } cases[] = {
      {40.2, "40", RGB(155, 197, 227)},
      {42.0, "42", RGB(155, 197, 227)},  // period + 2 still counts as on time
      {43.0, "43", RGB(255, 0, 0)},
  };
  for (const Case& c : cases) {
    s.clock.now = 1000;
    FrameBegin(s.f);
    EXPECT_EQ(s.f.ms.playback.TimeKadrStart, 1000);
    s.clock.now = 1000 + c.length;
    FrameEnd(s.f);
    EXPECT_NEAR(s.f.ms.playback.TimeKadrFact, c.length, 1e-9);
    EXPECT_EQ(s.f.frmSwitchGroupe.Label17.Caption(), c.caption);
    EXPECT_EQ(s.f.frmSwitchGroupe.Label17.BackColor(), c.colour);
  }
}

TEST(StartTimer, FiresOnceIntoTheFrameClock) {
  Started s;
  int starts = 0;
  s.f.onFrameClockStart = [&] { ++starts; };
  EXPECT_EQ(s.f.Timer4.Interval(), 500);
  s.f.Timer4.fire();
  EXPECT_EQ(s.f.frmView.Check2.Value(), 1);
  EXPECT_FALSE(s.f.Timer4.Enabled());
  s.f.Timer4.fire();
  // A language reset re-arms the timer, but there is only ever one frame loop.
  s.f.frmMDI.mnuEnglish.choose();
  EXPECT_TRUE(s.f.Timer4.Enabled());
  s.f.Timer4.fire();
  EXPECT_EQ(starts, 1);
}
