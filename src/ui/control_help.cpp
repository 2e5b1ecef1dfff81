// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_help.h"

#include <algorithm>

#include "controls/form.h"
#include "controls/scroll_bar.h"
#include "ui/fountain.h"
#include "ui/number_text.h"

namespace quillon {

namespace {

// Finds the help entry of a control and makes tool tips and history step names from it. Each
// window has its own table of rows, and FindControlHelp picks the table by the form's name and
// then the row by the control's name. The wording comes from the entry, while a slider's range and
// the group or scene number are read from the program at the time of the call.
struct WindowHelp {
  const char* form;
  const ControlHelp* rows;
  std::size_t count;
};

// N is deduced from the array, so the count follows the table when rows are added or removed.
template <std::size_t N>
constexpr WindowHelp Window(const char* form, const ControlHelp (&rows)[N]) {
  return {form, rows, N};
}

#include "ui/control_help_tables.inc"

}  // namespace

const ControlHelp* FindControlHelp(const std::string& form, const std::string& control) {
  for (const WindowHelp& w : kWindows) {
    if (form != w.form) continue;
    for (std::size_t k = 0; k < w.count; ++k)
      if (control == w.rows[k].control) return &w.rows[k];
    // The first table with the form's name is decisive: a second one for the same form would not
    // be searched.
    return nullptr;
  }
  return nullptr;
}

const ControlHelp* FindControlHelp(const Control& c) {
  const Form* fm = c.owner();
  return fm ? FindControlHelp(fm->name(), c.name()) : nullptr;
}

std::string HelpToolTip(const Control& c, const ControlHelp& h) {
  // Each form is one text of the catalogues ("%1 (%2) — от %3 до %4"), so that a translation
  // takes it apart and puts the name and the unit of its own language in.
  std::string t = h.tip ? h.tip : h.name;
  if (*h.unit) t += std::string(" (") + h.unit + ")";
  if (h.scale != 0 && c.kind() == ControlKind::ScrollBar) {
    const auto& bar = static_cast<const ScrollBar&>(c);
    // A negative scale swaps the ends, hence min and max below: scale -1, offset 100 and a bar
    // from 0 to 100 give 100 and 0, shown as 0 to 100.
    const double a = h.scale * bar.Min() + h.offset, b = h.scale * bar.Max() + h.offset;
    t += " — от " + PanelNumber2(std::min(a, b)) + " до " + PanelNumber2(std::max(a, b));
  }
  return t;
}

std::string HelpStepName(const Fountain& f, const Control& c) {
  const ControlHelp* h = FindControlHelp(c);
  if (!h) return {};
  // Ngr counts from 0, so Ngr 2 is named group 3.
  const std::string name = h->name, group = std::to_string(f.ms.group.Ngr + 1);
  switch (h->scope) {
    case Scope::Group: return name + " группы " + group;
    case Scope::SceneGroup:
      return name + " группы " + group + ", сцена " + std::to_string(f.frmParam.hsbCtScen.Value());
    case Scope::Scene: return name + ", сцена " + std::to_string(f.frmParam.hsbCtScen.Value());
    case Scope::CameraScene: return name + ", сцена камеры " + std::to_string(f.frmProgrKam.hsbCtScenKam.Value());
    case Scope::None: break;
  }
  return name;
}

// Run it after the windows have set their slider ranges, since the range becomes fixed text here.
// A second call changes no tip that is already filled.
void InstallToolTips(Fountain& f) {
  for (Form* fm : f.forms())
    for (Control* c : fm->controls()) {
      if (!c->ToolTipText().empty()) continue;
      if (const ControlHelp* h = FindControlHelp(*c)) c->setToolTipText(HelpToolTip(*c, *h));
    }
}

}  // namespace quillon
