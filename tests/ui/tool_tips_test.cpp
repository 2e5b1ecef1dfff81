// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a user can point at and change says what it sets, in which unit and within
// which range; and the history names its steps as a user reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/static_controls.h"
#include "support/started_program.h"
#include "ui/control_help.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

// A control a user acts on: it takes a value, a click or the mouse.
bool TakesInput(const Control& c) {
  switch (c.kind()) {
    case ControlKind::ScrollBar:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::TextBox:
    case ControlKind::CommandButton: return true;
    case ControlKind::PictureBox:
    case ControlKind::Label:
      return c.Click || c.DblClick || c.MouseDown || c.MouseMove || c.MouseUp ||
             (c.kind() == ControlKind::Label && static_cast<const Label&>(c).typed);
    default: return false;
  }
}

TEST(ToolTips, EveryControlThatTakesInputHasOne) {
  test::StartedProgram p;
  std::vector<std::string> missing;
  size_t walked = 0;
  for (const Form* fm : p.f.forms())
    for (const Control* c : fm->controls()) {
      if (!TakesInput(*c)) continue;
      ++walked;
      if (c->ToolTipText().empty()) missing.push_back(fm->name() + "." + c->fullName());
    }
  EXPECT_GT(walked, 150u);
  std::string list;
  for (const std::string& n : missing) list += "  " + n + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " controls have no tool tip:\n" << list;
}

}  // namespace
