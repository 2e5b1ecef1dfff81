// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a user can point at and change says what it sets, in which unit and within
// which range; and the history names its steps as a user reads them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "script/runner.h"
#include "support/started_program.h"
#include "ui/control_help.h"
#include "ui/fountain.h"
#include "ui/typed_values.h"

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

// A slider's tool tip states the range the slider has, in the unit its label reads: a changed
// range shows in the tool tip, so it cannot promise what the slider does not do.
TEST(ToolTips, ASlidersRangeIsReadFromTheSlider) {
  test::StartedProgram p;
  struct Case {
    Control& control;
    const char* shown;
  };
  const Case cases[] = {
      {p.f.frm1.vsb3D, "Наклон вида (град.) — от 0 до 90"},
      {p.f.frmProgrKam.hsbSmYKam, "База удаления камеры (м) — от 0 до 100"},
      {p.f.frmParam.hsbExt, "Число волн — от 0 до 32"},
      {p.f.frmParam.hsbVector, "Направление волны — от -1 до 1"},
      {p.f.frmProgrKam.hsbTRotKam, "Период вращения камеры (кадры) — от 1 до 32000"},
      {p.f.frmPosition.hsbRotBas, "Поворот бассейна (%) — от -100 до 100"},
      {p.f.frmTimecode.txtFreewheel, "Свободный ход (кадры)"},
      {p.f.frmParam.cmdWriteScen, "Записать показанные значения в сцену"},
      // The one tool tip the window brings stays as it is.
      {p.f.frm1.vsbHeight, "Скоростной напор на выходе из насадка"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.control.ToolTipText(), c.shown) << c.control.name();
  auto& bar = static_cast<ScrollBar&>(p.f.frmParam.hsbTrgTop);
  const ControlHelp* h = FindControlHelp(bar);
  ASSERT_NE(h, nullptr);
  bar.setRange(10, 40);
  EXPECT_EQ(HelpToolTip(bar, *h), "Верхний порог триггера (%) — от 10 до 40");
  EXPECT_EQ(FindControlHelp(p.f.frm1.lblRad), nullptr);
}

// A value label reads its slider in the unit the table gives: the two tables agree, and the label
// says what its slider's tool tip says.
TEST(ToolTips, AValueLabelSaysWhatItsSliderSays) {
  test::StartedProgram p;
  for (const TypedValue& t : TypedValueTable()) {
    SCOPED_TRACE(t.bar);
    Form* fm = p.f.form(t.form);
    ASSERT_NE(fm, nullptr);
    Control* bar = fm->find(t.bar);
    Control* label = fm->find(t.label);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    const ControlHelp* h = FindControlHelp(*bar);
    ASSERT_NE(h, nullptr);
    EXPECT_DOUBLE_EQ(h->scale, t.scale);
    EXPECT_DOUBLE_EQ(h->offset, t.offset);
    EXPECT_EQ(label->ToolTipText(), HelpToolTip(*bar, *h) + "; двойной щелчок — ввести значение");
  }
  EXPECT_EQ(p.f.frm1.lblRadNum.ToolTipText(), "Размер (м) — от 0 до 100; двойной щелчок — ввести значение");
  EXPECT_EQ(p.f.frm1.hsbRad.ToolTipText(), "Размер (м) — от 0 до 100");
}

// The history names a step as a user reads it, with the group or the scene it changed.
TEST(StepNames, TheEditMenuNamesWhatAnUndoTakesBack) {
  struct Case {
    std::vector<std::string> lines;
    const char* undo;
  };
  const Case cases[] = {
      {{"click frmSwitchGroupe.optGroupeNum(2)", "set frm1.vsbHeight 30"}, "Отменить: Высота струи группы 3"},
      {{"set frm1.hsbColorG 40"}, "Отменить: Зелёный подсветки группы 1"},
      {{"set frm1.hsbRot 20"}, "Отменить: Поворот группы 1"},
      {{"set frmParStream.hsbKa1 40"}, "Отменить: Распушивание Ka1 группы 1"},
      {{"set frmView.hsbPosX 10"}, "Отменить: Сдвиг вида по X"},
      {{"set frmPosition.cboTypeBassein 2"}, "Отменить: Форма бассейна"},
      {{"click frmSwitchGroupe.optGroupeNum(1)", "set frmParam.hsbCtScen 4", "set frmParam.hsbSmSm 50",
        "click frmParam.cmdWriteScen"},
       "Отменить: Запись сцены"},
      {{"set frmProgrKam.hsbCtScenKam 2", "set frmProgrKam.hsbSmYKam 30", "click frmProgrKam.Command1"},
       "Отменить: Запись сцены камеры, сцена камеры 2"},
  };
  for (const Case& c : cases) {
    test::StartedProgram p;
    std::ostringstream out, err;
    ScriptRunner run{p.f, ScriptServices{&p.hs.files, &p.hs.sound, &p.hs.random, &p.hs.clock, {}}, out, err};
    std::string script;
    for (const std::string& l : c.lines) script += l + "\n";
    std::istringstream in(script);
    EXPECT_EQ(run.run(in), 0) << err.str();
    EXPECT_EQ(p.f.frmMDI.mnuUndo.Caption(), c.undo) << script << err.str();
  }
  // A value of the editor's scene or group names both; the scene alone where the value is the scene's.
  test::StartedProgram p;
  p.f.frmParam.hsbCtScen.setValue(4);
  EXPECT_EQ(HelpStepName(p.f, p.f.frmParam.hsbSmSm), "База напора группы 1, сцена 4");
  EXPECT_EQ(HelpStepName(p.f, p.f.frmParam.hsbLength), "Длина сцены, сцена 4");
  EXPECT_EQ(HelpStepName(p.f, p.f.frmProgrKam.hsbSmYKam), "База удаления камеры, сцена камеры 0");
  EXPECT_EQ(HelpStepName(p.f, p.f.frmMDI.mnuUndo), "");
}

}  // namespace
