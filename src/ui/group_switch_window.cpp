// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/group_switch_window.h"

#include <algorithm>

#include "show/program_ops.h"
#include "ui/fountain.h"
#include "ui/unwritten_editor.h"
#include "ui/group_interface.h"
#include "ui/program_editor_window.h"
#include "ui/program_window.h"
#include "show/audio_sync.h"

namespace quillon {

// Builds the window that picks the current group and sets the frame period, then attaches the
// reactions. A click on a group button settles the unwritten editor first, and only then stores
// the index in ms.group.Ngr and runs GroupeNumSwitch. The period slider updates its label and
// calls PeriodKadra, which carries the new period into the playback state, the positions and the
// indicators.
GroupSwitchWindow::GroupSwitchWindow(Fountain& f)
    : Window(f, "frmSwitchGroupe", "  Управление группами", 3480, 1650, RGB(192, 192, 255)) {
  for (int k = 0; k < kGroups; ++k) {
    OptionButton& b = optGroupeNum.add(this, "optGroupeNum", k);
    // Two rows of eight: k = 9 lands at left 60 + 1 * 420 = 480 and top 390, with the caption
    // "10".
    place(b, 60 + (k % 8) * 420, k < 8 ? 45 : 390, 420, 330).setCaption(std::to_string(k + 1));
    b.setGraphical(true);
  }
  optGroupeNum(0).setValue(true);
  place(chkGroupeView, 60, 780, 420, 285);
  chkGroupeView.setGraphical(true);
  chkGroupeView.setValue(1);
  place(Label3, 540, 810, 2280, 225).setCaption("<<<Добавить группу");
  place(Label1, 2940, 750, 480, 210).setCaption("Соло");
  place(chkSolo, 2940, 975, 480, 300).setCaption("S");
  chkSolo.setBackColor(RGB(0, 255, 0));
  chkSolo.setGraphical(true);
  place(Label32, 60, 1110, 1800, 225).setCaption("Период кадров,мс:");
  place(hsbPeriodKadra, 1860, 1110, 1020, 225);
  hsbPeriodKadra.setRange(20, 2000);
  hsbPeriodKadra.setSmallChange(20);
  hsbPeriodKadra.setValue(40);
  place(Label4, 60, 1380, 780, 225).setCaption("Задано:");
  place(Label42, 840, 1380, 540, 225).setCaption("40 ");
  place(Label18, 1500, 1380, 600, 225).setCaption("Факт:");
  place(Label17, 2100, 1380, 660, 225).setCaption("99999");

  // The reactions are attached after the starting values are set, so setting those values runs
  // none of them.
  for (int k = 0; k < kGroups; ++k) {
    optGroupeNum(k).Click = [this, k] {
      // Putting the old button back on Cancel can raise Click again; the flag makes that nested
      // call return at once.
      if (this->f.editorQuestionOpen) return;
      if (!SettleUnwrittenEditor(this->f, optGroupeNum(k))) {
        // Cancel: the group shown stays chosen.
        this->f.editorQuestionOpen = true;
        // Ngr still holds the previous group here, since it is written only after the editor is
        // settled. The clamp keeps the index on an existing button.
        optGroupeNum(static_cast<int>(std::clamp<Long>(this->f.ms.group.Ngr, 0, kGroups - 1))).setValue(true);
        this->f.editorQuestionOpen = false;
        return;
      }
      this->f.ms.group.Ngr = k;
      GroupeNumSwitch(this->f);
    };
  }
  chkGroupeView.Click = [this] { GroupeViewSwitch(this->f); };
  // RefreshGroupe reads the switch itself when it sets the draw range.
  chkSolo.Click = [this] { SetInterfaceGroupe(this->f); };
  hsbPeriodKadra.Change = [this] {
    Label42.setCaption(std::to_string(hsbPeriodKadra.Value()));
    PeriodKadra(this->f);
  };

  setKeyPreview(true);
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

void PeriodKadra(Fountain& f) {
  ModelState& m = f.ms;
  const int P = f.period();
  // P is in milliseconds and A in seconds: a period of 40 gives 0.04.
  m.playback.A = CSng(P / 1000.0);
  VarProgFount(m, P);
  BasePosition(m, P);
  KadrPosition(m);
  InterfacePosition(f);
  BigIndicator(f);
  if (m.audio.FlagOpenWave) f.frmParam.sound.ReopenAudio();
}

}  // namespace quillon
