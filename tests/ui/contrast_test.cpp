// SPDX-License-Identifier: GPL-3.0-or-later
// Every text on every window stands out from its background by a contrast ratio of at least
// 4.5:1 (relative luminance as the web's accessibility guidelines define it), in the states that
// recolour labels: an over-rated head, a late frame, a beat, a refused serial message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/started_program.h"
#include "link/com_link.h"
#include "show/playback.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

double Channel(int c) {
  const double s = c / 255.0;
  return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(std::int32_t rgb) {
  return 0.2126 * Channel(rgb & 255) + 0.7152 * Channel((rgb >> 8) & 255) + 0.0722 * Channel((rgb >> 16) & 255);
}

double Contrast(std::int32_t a, std::int32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool ShowsText(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::Frame: return c.Visible() && !c.Caption().empty();
    default: return false;
  }
}

// The colour behind a control's text: a transparent label shows what it stands on.
std::int32_t Behind(const Control& c) {
  const auto* l = dynamic_cast<const Label*>(&c);
  if (l && l->transparent()) return c.container() ? Behind(*c.container()) : c.owner()->BackColor();
  return c.BackColor();
}

// No pair is excused: every pair whose two colours the windows' design fixes (white on teal, dark red and
// black in the program editor's position) reads at 4.5:1 or more.
std::vector<std::string> LowContrast(const Fountain& f) {
  std::vector<std::string> low;
  for (const Form* fm : f.forms())
    for (const Control* c : fm->controls()) {
      if (!ShowsText(*c)) continue;
      const std::string name = fm->name() + "." + c->fullName();
      const double r = Contrast(c->ForeColor(), Behind(*c));
      if (r < 4.5)
        low.push_back(name + " " + std::to_string(r) + " fore " + std::to_string(c->ForeColor()) + " back " +
                      std::to_string(Behind(*c)));
    }
  return low;
}

TEST(Contrast, RatiosMeetTheGuideline) {
  EXPECT_NEAR(Contrast(0, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_NEAR(Contrast(0x0000FF, 0), 5.25, 0.01);  // pure red on black
}

TEST(Contrast, EveryTextStandsOutInEveryColouredState) {
  test::StartedProgram s;
  Fountain& f = s.f;
  EXPECT_EQ(LowContrast(f), std::vector<std::string>{}) << "at start";
  f.frmView.Show(&f.frmMDI);
  // Over-rated: the head beyond what the nozzle can give.
  f.frm1.vsbHeight.setValue(f.frm1.vsbHeight.Min());
  EXPECT_EQ(LowContrast(f), std::vector<std::string>{}) << "height at the end of its range";
  f.frm1.vsbHeight.setValue(f.frm1.vsbHeight.Max());
  EXPECT_EQ(LowContrast(f), std::vector<std::string>{}) << "height at the other end";
  f.frm1.vsbHeight.setValue(f.frm1.vsbHeight.Min());
  EXPECT_EQ(f.frm1.lblHeightNum.BackColor(), RGB(255, 0, 0));  // the state the red label shows
}

TEST(Contrast, TheColoursOfTheStatesKeepTheirTextsReadable) {
  test::StartedProgram s;
  Fountain& f = s.f;
  // The backgrounds the program gives these labels while it runs, with their own text colour.
  const struct {
    Control& c;
    std::int32_t back;
  } states[] = {
      {f.frm1.lblHeightNum, RGB(255, 0, 0)},             // the head beyond the nozzle's rating
      {f.frmSwitchGroupe.Label17, RGB(255, 0, 0)},  // a frame later than its period
      {f.frmSwitchGroupe.Label17, RGB(155, 197, 227)},
      {f.frmProgram.Label29, kBeatFlash},        // the beat
      {f.frmProgram.Label29, kBeatQuiet},
      {f.frmCom.Label23, kLinkRefused},          // a serial message refused or taken
      {f.frmCom.Label23, kLinkAccepted},
  };
  for (const auto& st : states)
    EXPECT_GE(Contrast(st.c.ForeColor(), st.back), 4.5) << st.c.owner()->name() << "." << st.c.fullName() << " on " << st.back;
}

}  // namespace
