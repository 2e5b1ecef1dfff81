// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/started_program.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

struct Place {
  int left, top, width, height;
  bool operator==(const Place& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};
Place PlaceOf(const Form& w) { return {w.Left(), w.Top(), w.Width(), w.Height()}; }

// A program whose settings outlive it, as the desktop's do between runs.
struct ProgramRun {
  explicit ProgramRun(MemorySettings* kept = nullptr)
      : p(0, 0, [kept](Services& s) {
          if (kept) s.settings = kept;
        }) {}
  test::StartedProgram p;
  Fountain& f = p.f;
  void resizeMain(int w, int h) { f.frmMDI.Move(f.frmMDI.Left(), f.frmMDI.Top(), w, h); }
};

TEST(Arrangement, OffEveryResizeGivesTheStartLayout) {
  ProgramRun r;
  Fountain& f = r.f;
  EXPECT_EQ(f.frmMDI.mnuKeepArrangement.Caption(), "Сохранять мою расстановку");
  EXPECT_EQ(f.frmMDI.mnuKeepArrangement.parent(), &f.frmMDI.mnuWindow);
  EXPECT_FALSE(f.frmMDI.mnuKeepArrangement.Checked());
  f.frmFon.Move(9000, 9000, f.frmFon.Width(), f.frmFon.Height());
  r.resizeMain(20000, 12000);
  const int L0 = f.frmMDI.Left(), T0 = f.frmMDI.Top() + 750;
  EXPECT_EQ(PlaceOf(f.frmFon), (Place{L0, T0 + f.frmView.Height(), f.frmFon.Width(), f.frmFon.Height()}));
  // The middle windows fill what the two columns leave of the new width.
  EXPECT_EQ(f.frmDiagram.Width(), 20000 - f.frmView.Width() - f.frmSwitchGroupe.Width());
}

TEST(Arrangement, OnAResizeMovesOnlyTheWindowsStillInTheirPlaces) {
  ProgramRun r;
  Fountain& f = r.f;
  f.frmMDI.mnuKeepArrangement.choose();
  ASSERT_TRUE(f.frmMDI.mnuKeepArrangement.Checked());
  const Place moved{9000, 8000, f.frmFon.Width(), f.frmFon.Height()};
  f.frmFon.Move(moved.left, moved.top, moved.width, moved.height);
  r.resizeMain(20000, 12000);
  EXPECT_EQ(PlaceOf(f.frmFon), moved);
  // The right column follows the new width; the diagram fills the middle again.
  EXPECT_EQ(f.frmSwitchGroupe.Left(), f.frmMDI.Left() + 20000 - f.frmSwitchGroupe.Width());
  EXPECT_EQ(f.frmDiagram.Width(), 20000 - f.frmView.Width() - f.frmSwitchGroupe.Width());
  r.resizeMain(24000, 12000);
  EXPECT_EQ(PlaceOf(f.frmFon), moved);
  EXPECT_EQ(f.frmSwitchGroupe.Left(), f.frmMDI.Left() + 24000 - f.frmSwitchGroupe.Width());
  // The menu's start layout is still the layout, and a window put back follows again.
  f.frmMDI.mnuStartPosMod.choose();
  EXPECT_EQ(f.frmFon.Top(), f.frmMDI.Top() + 750 + f.frmView.Height());
  r.resizeMain(21000, 12000);
  EXPECT_EQ(f.frmFon.Top(), f.frmMDI.Top() + 750 + f.frmView.Height());
  EXPECT_EQ(f.frmSwitchGroupe.Left(), f.frmMDI.Left() + 21000 - f.frmSwitchGroupe.Width());
}

TEST(Arrangement, OnTheArrangementComesBackAtTheNextStart) {
  MemorySettings kept;
  Place moved{};
  {
    ProgramRun first(&kept);
    first.f.frmMDI.mnuKeepArrangement.choose();
    moved = {7000, 6000, first.f.frmPosition.Width(), first.f.frmPosition.Height()};
    first.f.frmPosition.Move(moved.left, moved.top, moved.width, moved.height);
    first.f.frmNasadki.Hide();
    first.f.end();
  }
  ProgramRun second(&kept);
  EXPECT_TRUE(second.f.frmMDI.mnuKeepArrangement.Checked());
  EXPECT_EQ(PlaceOf(second.f.frmPosition), moved);
  EXPECT_FALSE(second.f.frmNasadki.Visible());
  EXPECT_EQ(second.f.frmView.Left(), second.f.frmMDI.Left());
  // Off again: the next start is the layout.
  second.f.frmMDI.mnuKeepArrangement.choose();
  second.f.end();
  ProgramRun third(&kept);
  EXPECT_FALSE(third.f.frmMDI.mnuKeepArrangement.Checked());
  EXPECT_EQ(third.f.frmPosition.Left(), third.f.frmMDI.Left());
}

TEST(Arrangement, ADamagedSettingLeavesTheLayout) {
  MemorySettings kept;
  kept.values["windows/keepArrangement"] = "1";
  const char* bad[] = {"", "a b c d", "1 2 3", "1 2 -5 9", "99999999999 1 2 3", "1 2 3000000 4"};
  for (const char* v : bad) {
    kept.values["windows/frmFon"] = v;
    ProgramRun r(&kept);
    EXPECT_EQ(r.f.frmFon.Left(), r.f.frmMDI.Left()) << v;
  }
}

TEST(Arrangement, WindowsOutsideTheLayoutOpenCascaded) {
  ProgramRun r;
  Fountain& f = r.f;
  f.frmMDI.mnuDmx.choose();
  f.frmMDI.mnuComPort.choose();
  f.frmMDI.mnuProgaEdit.choose();
  f.frmMDI.mnuProgrKam.choose();
  // Centred over the same window, they would share their middle.
  auto middle = [](const Form& w) { return std::make_pair(w.Left() + w.Width() / 2, w.Top() + w.Height() / 2); };
  for (const Form* a : std::initializer_list<const Form*>{&f.frmDmx, &f.frmCom, &f.frmParam, &f.frmProgrKam})
    for (const Form* b : f.forms())
      if (a != b && b->Visible() && b != &f.frmMDI) {
        EXPECT_FALSE(a->Left() == b->Left() && a->Top() == b->Top()) << a->name() << " over " << b->name();
        const auto ma = middle(*a), mb = middle(*b);
        EXPECT_FALSE(std::abs(ma.first - mb.first) < 300 && std::abs(ma.second - mb.second) < 300)
            << a->name() << " over " << b->name();
      }
}

// A tool window's size is its content's; with the switch on the user may make it larger (a title
// the window manager's font cuts becomes readable) and it stays so, never smaller.
TEST(Arrangement, OnAWidenedToolWindowKeepsItsSizeAcrossAResizeAndARestart) {
  MemorySettings kept;
  Place wide{};
  int partWidth = 0, partHeight = 0;
  {
    ProgramRun first(&kept);
    Form& w = first.f.frmPosition;
    ASSERT_TRUE(w.fixedSize());
    partWidth = w.Width();
    partHeight = w.Height();
    EXPECT_FALSE(w.widenable());
    first.f.frmMDI.mnuKeepArrangement.choose();
    EXPECT_TRUE(w.widenable());
    EXPECT_EQ(w.leastClientWidth(), w.ScaleWidth());
    wide = {w.Left(), w.Top(), partWidth + 1500, partHeight + 300};
    w.Move(wide.left, wide.top, wide.width, wide.height);
    first.resizeMain(21000, 12500);
    EXPECT_EQ(PlaceOf(w), wide);
    first.f.end();
  }
  {
    ProgramRun second(&kept);
    EXPECT_EQ(PlaceOf(second.f.frmPosition), wide);
    EXPECT_TRUE(second.f.frmPosition.widenable());
    // Off: the content's size comes back at once, and the layout with the next resize.
    second.f.frmMDI.mnuKeepArrangement.choose();
    EXPECT_FALSE(second.f.frmPosition.widenable());
    EXPECT_EQ(second.f.frmPosition.Width(), partWidth);
    EXPECT_EQ(second.f.frmPosition.Height(), partHeight);
    second.resizeMain(20000, 12000);
    EXPECT_EQ(second.f.frmPosition.Width(), partWidth);
    EXPECT_EQ(second.f.frmPosition.Left(), second.f.frmMDI.Left());
    second.f.end();
  }
  // A saved size below the content's is taken as the content's.
  kept.values["windows/keepArrangement"] = "1";
  kept.values["windows/frmPosition"] = "100 200 300 400 1 50 60";
  ProgramRun third(&kept);
  EXPECT_EQ(PlaceOf(third.f.frmPosition), (Place{100, 200, partWidth, partHeight}));
}

}  // namespace
