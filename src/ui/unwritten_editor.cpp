// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unwritten_editor.h"

#include <algorithm>
#include <functional>
#include <string>

#include "show/scene_edit.h"
#include "ui/fountain.h"

namespace quillon {

namespace {

// A stored value beyond a slider's range is shown at its end: that is no edit.
bool Differs(const ScrollBar& b, Long shown) {
  const Long lo = std::min(b.Min(), b.Max()), hi = std::max(b.Min(), b.Max());
  return b.Value() != std::clamp(shown, lo, hi);
}

struct Question {
  const char* russian;
  const char* english;
};

// Asks Write / Discard / Cancel about one editor; write stores its values as its own button does.
bool Settle(Fountain& f, const Control& selector, bool (*unwritten)(Fountain&), const Question& q,
            const std::function<void()>& write) {
  if (f.editorQuestionOpen || f.journal.actionControl() != &selector || !f.sv.messages || !unwritten(f)) return true;
  const bool english = f.frmMDI.mnuEnglish.Checked();
  const std::vector<MessageBox::Button> buttons =
      english ? std::vector<MessageBox::Button>{{"write", "Write"}, {"discard", "Discard"}, {"cancel", "Cancel"}}
              : std::vector<MessageBox::Button>{{"write", "Запись"}, {"discard", "Не записывать"}, {"cancel", "Отмена"}};
  f.editorQuestionOpen = true;
  const std::string answer = f.sv.messages->ask(english ? q.english : q.russian, buttons, "write", "discard");
  f.editorQuestionOpen = false;
  if (answer == "cancel") return false;
  if (answer == "write") {
    f.editorQuestionOpen = true;
    write();
    f.editorQuestionOpen = false;
  }
  return true;
}

}  // namespace

bool EditorUnwritten(Fountain& f) {
  ProgramEditorWindow& w = f.frmParam;
  if (!w.loaded()) return false;
  const ModelState& m = f.ms;
  const int s = std::clamp<Long>(m.playback.CtScen, 0, kScenes - 1);
  const int g = std::clamp<Long>(m.stores.ProjectRecord[prj::Ngr], 0, kGroups - 1);
  for (const auto& c : w.params()) {
    const Long v = m.stores.Scen(s, c.p, IsGroupParam(c.p) ? g : 0);
    if (c.hsb) {
      if (Differs(*c.hsb, v)) return true;
    } else if (c.chk && c.chk->Value() != (v != 0 ? 1 : 0)) {
      // "Write" moves the end scene only to a checked box: an unchecked one over the end scene
      // is nothing it would store.
      if (c.p != scen::EndProgr || c.chk->Value() == 1) return true;
    }
  }
  return false;
}

bool CameraEditorUnwritten(Fountain& f) {
  const CameraProgramWindow& w = f.frmProgrKam;
  const ModelState& m = f.ms;
  const int c = std::clamp<Long>(m.playback.CtScenKam, 0, kScenes - 1);
  // What InterfaceScenKam would show for the camera scene: the metre controls hold whole metres.
  auto metres = [](Long cm) { return static_cast<Long>(CInt(cm / 100.0)); };
  const struct {
    const ScrollBar& bar;
    Long shown;
  } shown[] = {
      {w.hsbLengthKam, m.stores.ScenKam(c, kam::LengthKam)}, {w.hsbRepeatKam, m.stores.ScenKam(c, kam::RepeatKam)},
      {w.hsbSmRotKam, m.stores.ScenKam(c, kam::SmRotKam)},   {w.hsbSmYKam, metres(m.stores.ScenKam(c, kam::SmYKam))},
      {w.hsbSmHKam, metres(m.stores.ScenKam(c, kam::SmHKam))}, {w.hsbARotKam, m.stores.ScenKam(c, kam::ARotKam)},
      {w.hsbAYKam, metres(m.stores.ScenKam(c, kam::AYKam))}, {w.hsbAHKam, metres(m.stores.ScenKam(c, kam::AHKam))},
      {w.hsbTRotKam, m.stores.ScenKam(c, kam::TRotKam)},     {w.hsbTYKam, m.stores.ScenKam(c, kam::TYKam)},
      {w.hsbTHKam, m.stores.ScenKam(c, kam::THKam)},
  };
  return std::any_of(std::begin(shown), std::end(shown), [](const auto& s) { return Differs(s.bar, s.shown); });
}

bool SettleUnwrittenEditor(Fountain& f, const Control& selector) {
  static constexpr Question q{"Значения редактора не записаны. Записать их перед сменой сцены или группы?",
                              "The editor's values are not written. Write them before leaving this scene or group?"};
  return Settle(f, selector, EditorUnwritten, q, [&f] { f.frmParam.writeShownScene(); });
}

bool SettleUnwrittenCameraEditor(Fountain& f, const Control& selector) {
  static constexpr Question q{"Значения программы камеры не записаны. Записать их перед сменой сцены?",
                              "The camera program's values are not written. Write them before leaving this scene?"};
  // "Запись" writes camera scene CtScenKam, which is still the one the values were shown for.
  return Settle(f, selector, CameraEditorUnwritten, q, [&f] { f.frmProgrKam.Command1.Click(); });
}

void StyleUnwrittenMark(Label& mark) {
  mark.setCaption("не записано");
  mark.setForeColor(RGB(128, 0, 0));
  mark.setAlignment(Align::Center);
  mark.setVisible(false);
}

void ShowUnwrittenMarks(Fountain& f) {
  f.frmParam.lblNotWritten.setVisible(EditorUnwritten(f));
  f.frmProgrKam.lblNotWritten.setVisible(CameraEditorUnwritten(f));
}

}  // namespace quillon
