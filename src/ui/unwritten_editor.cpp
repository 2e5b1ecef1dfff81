// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unwritten_editor.h"

#include <algorithm>

#include "show/scene_edit.h"
#include "ui/fountain.h"

namespace quillon {

bool EditorUnwritten(Fountain& f) {
  ProgramEditorWindow& w = f.frmParam;
  if (!w.loaded()) return false;
  const ModelState& m = f.ms;
  const int s = std::clamp<Long>(m.playback.CtScen, 0, kScenes - 1);
  const int g = std::clamp<Long>(m.stores.ProjectRecord[prj::Ngr], 0, kGroups - 1);
  for (const auto& c : w.params()) {
    const Long v = m.stores.Scen(s, c.p, IsGroupParam(c.p) ? g : 0);
    if (c.hsb) {
      // A stored value beyond the slider's range is shown at its end: that is no edit.
      const Long lo = std::min(c.hsb->Min(), c.hsb->Max()), hi = std::max(c.hsb->Min(), c.hsb->Max());
      if (c.hsb->Value() != std::clamp(v, lo, hi)) return true;
    } else if (c.chk && c.chk->Value() != (v != 0 ? 1 : 0)) {
      return true;
    }
  }
  return false;
}

bool SettleUnwrittenEditor(Fountain& f, const Control& selector) {
  if (f.editorQuestionOpen || f.journal.actionControl() != &selector || !f.sv.messages || !EditorUnwritten(f))
    return true;
  const bool english = f.frmMDI.mnuEnglish.Checked();
  const std::string text = english ? "The editor's values are not written. Write them before leaving this scene?"
                                   : "Значения редактора не записаны. Записать их перед сменой сцены или группы?";
  const std::vector<MessageBox::Button> buttons =
      english ? std::vector<MessageBox::Button>{{"write", "Write"}, {"discard", "Discard"}, {"cancel", "Cancel"}}
              : std::vector<MessageBox::Button>{{"write", "Запись"}, {"discard", "Не записывать"}, {"cancel", "Отмена"}};
  f.editorQuestionOpen = true;
  const std::string answer = f.sv.messages->ask(text, buttons, "write", "discard");
  f.editorQuestionOpen = false;
  if (answer == "cancel") return false;
  if (answer == "write") {
    f.editorQuestionOpen = true;
    f.frmParam.writeShownScene();
    f.editorQuestionOpen = false;
  }
  return true;
}

}  // namespace quillon
