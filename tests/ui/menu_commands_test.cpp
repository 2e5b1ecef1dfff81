// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/started_program.h"

namespace quillon {
namespace {

// Checks what choosing a menu item does: a command with an empty Click shows one message that it
// is not available yet, and one with a handler runs it instead. Tests that need the program start
// a fresh one and read the messages it recorded, emptying a Click where they need a command
// without a handler. The helper here walks a menu tree and collects its childless items for the
// test that sweeps the whole menu bar.
void leaves(MenuItem& item, std::vector<MenuItem*>& out) {
  // A separator has no children either, so without this early return it would be collected as a
  // command.
  if (item.separator()) return;
  if (item.children().empty()) out.push_back(&item);
  for (MenuItem* c : item.children()) leaves(*c, out);
}

TEST(MenuCommands, ACommandWithoutAHandlerSaysItIsNotAvailableYet) {
  test::StartedProgram p;
  MenuItem& item = p.f.frmMDI.mnuSave_As_qln;
  auto saved = item.Click;
  item.Click = nullptr;  // as a command whose feature is still to come
  // Cleared so that the count below covers this choice alone.
  p.hs.messages.shown.clear();
  item.choose();
  ASSERT_EQ(p.hs.messages.shown.size(), 1u);
  EXPECT_EQ(p.hs.messages.shown[0], "«Сохранить программу фонтана как  *.qln»: эта функция пока недоступна.");
  // Its handler, once there, takes the message's place.
  int ran = 0;
  item.Click = [&] { ++ran; };
  item.choose();
  EXPECT_EQ(ran, 1);
  // Still 1: the handler ran and no second message was added.
  EXPECT_EQ(p.hs.messages.shown.size(), 1u);
  item.Click = saved;
}

TEST(MenuCommands, SubmenusAndSeparatorsReportNothing) {
  test::StartedProgram p;
  p.hs.messages.shown.clear();
  p.f.frmMDI.mnuFile.choose();
  // Neither a submenu nor a separator is a command, so choosing one must stay silent.
  p.f.frmMDI.mnuFileSep1.choose();
  p.f.frmMDI.mnuGroupe.choose();
  EXPECT_TRUE(p.hs.messages.shown.empty());
}

TEST(MenuCommands, EveryCommandEitherRunsOrSaysItIsNotAvailableYet) {
  test::StartedProgram p;
  std::vector<MenuItem*> commands;
  for (MenuItem* top : p.f.frmMDI.menuBar()) leaves(*top, commands);
  // Guards the loop below, which would pass without checking anything if the walk found no items.
  ASSERT_GT(commands.size(), 30u);
  for (MenuItem* item : commands) {
    // A command with a handler of its own is tested with the feature it runs.
    if (item->Click) continue;
    SCOPED_TRACE(item->name());
    p.hs.messages.shown.clear();
    item->choose();
    // An assertion that ends the test, since the next line reads element 0.
    ASSERT_EQ(p.hs.messages.shown.size(), 1u);
    EXPECT_NE(p.hs.messages.shown[0].find("пока недоступна"), std::string::npos);
  }
}

TEST(MenuCommands, APanelOutsideTheLayoutOpensCentredOverTheMainWindowOnce) {
  test::StartedProgram p;
  const Form& mdi = p.f.frmMDI;
  struct Case {
    MenuItem& item;
    Form& panel;
  } cases[] = {{p.f.frmMDI.mnuDmx, p.f.frmDmx}, {p.f.frmMDI.mnuComPort, p.f.frmCom}, {p.f.frmMDI.mnuProgrKam, p.f.frmProgrKam}};
  for (const Case& c : cases) {
    c.item.choose();
    EXPECT_TRUE(c.panel.Visible()) << c.panel.name();
    // Half of the spare width goes on each side: a panel 400 wide over a window 1000 wide starts
    // 300 from its left edge.
    EXPECT_EQ(c.panel.Left(), mdi.Left() + (mdi.Width() - c.panel.Width()) / 2) << c.panel.name();
    EXPECT_EQ(c.panel.Top(), mdi.Top() + (mdi.Height() - c.panel.Height()) / 2) << c.panel.name();
    // Moved and closed by the user, it opens again where it was left.
    c.panel.Move(120, 240, c.panel.Width(), c.panel.Height());
    // Hiding keeps the form and its position, so the second choice must not centre it again.
    c.panel.Hide();
    c.item.choose();
    EXPECT_EQ(c.panel.Left(), 120) << c.panel.name();
    EXPECT_EQ(c.panel.Top(), 240) << c.panel.name();
  }
}

TEST(MenuCommands, TheCommandNameDropsPaddingAndDialogDots) {
  EXPECT_EQ(Fountain::notReadyText("  Экспорт...  "), "«Экспорт»: эта функция пока недоступна.");
  EXPECT_EQ(Fountain::notReadyText("Коммуникации"), "«Коммуникации»: эта функция пока недоступна.");
  // A caption of spaces alone trims to nothing, leaving empty quotes.
  EXPECT_EQ(Fountain::notReadyText("   "), "«»: эта функция пока недоступна.");
  // Only the ends are trimmed: double spaces inside the name stay. The flag selects the English
  // sentence and straight quotes.
  EXPECT_EQ(Fountain::notReadyText("Сохранить изображение  как  *.bmp...", true),
            "\"Сохранить изображение  как  *.bmp\": this feature is not available yet.");
}

TEST(MenuCommands, WithEnglishCaptionsTheMessageIsEnglish) {
  test::StartedProgram p;
  p.f.frmMDI.mnuEnglish.choose();
  ASSERT_TRUE(p.f.frmMDI.mnuEnglish.Checked());
  MenuItem& item = p.f.frmMDI.mnuSave_As_qln;
  auto saved = item.Click;
  item.Click = nullptr;
  p.hs.messages.shown.clear();
  item.choose();
  ASSERT_EQ(p.hs.messages.shown.size(), 1u);
  // Only the sentence and its quotes change language; the command's name is still the Russian one.
  EXPECT_EQ(p.hs.messages.shown[0], "\"Сохранить программу фонтана как  *.qln\": this feature is not available yet.");
  item.Click = saved;
}

}  // namespace
}  // namespace quillon
