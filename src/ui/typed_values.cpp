// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typed_values.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ui/fountain.h"
#include "ui/number_text.h"

namespace quillon {

namespace {
// Every slider whose value a label beside it shows, with the label's unit.
constexpr TypedValue kTyped[] = {
    {"frm1", "lblRadNum", "hsbRad", 0.02, 0, "lblRad", -1},  // the diameter in m; the slider holds the radius in cm
    {"frm1", "lblNstrNum", "hsbNstr", 1, 0, "lblNstr", -1},
    {"frm1", "lblRotNum", "hsbRot", 1, 0, "lblRot", -1},
    {"frm1", "Label48", "hsbDstrui", 10, -10, "Label49", -1},
    {"frm1", "lblHeightNum", "vsbHeight", 0.5, 0, "lblHeight", -1},
    {"frm1", "lblAngleGrad", "vsbAngle", 1 / 1.1, 0, "lblAngle", 0},
    {"frm1", "lblBetaGrad", "vsbAngleBeta", 1 / 1.1, 0, "lblAngle", 1},
    {"frm1", "lblXbegNum", "hsbXbeg", 0.01, 0, "lblXbeg", -1},
    {"frm1", "lblYbegNum", "vsbYbeg", 0.01, 0, "lblYbeg", -1},
    {"frm1", "lblZbegNum", "vsbZbeg", 0.01, 0, "lblZbeg", -1},
    {"frm1", "lblRNum", "hsbColorR", 1, 0, "lblR", -1},
    {"frm1", "lblGNum", "hsbColorG", 1, 0, "lblG", -1},
    {"frm1", "lblBNum", "hsbColorB", 1, 0, "lblB", -1},
    {"frmSwitchGroupe", "Label42", "hsbPeriodKadra", 1, 0, "Label32", -1},
    {"frmView", "Label13", "hsbKameraY", -0.01, 0, "Label10", -1},
    {"frmView", "Label14", "hsbKameraH", 0.01, 0, "Label11", -1},
    {"frmView", "Label17", "hsb3D", 1, 0, "Label18", -1},
    {"frmView", "Label16", "hsbSize", 0.01, 0, "Label15", -1},
    {"frmView", "Label2", "hsbPosX", 1, 0, "Label6", -1},
    {"frmView", "Label3", "hsbPosY", 1, 0, "Label7", -1},
    {"frmPosition", "Label4", "hsbRadBas", 0.02, 0, "Label7", -1},
    {"frmPosition", "Label5", "hsbNuglov", 1, 0, "Label8", -1},
    {"frmPosition", "lblXscrNum", "hsbXscr", 0.01, 0, "Label1", -1},
    {"frmPosition", "lblYscrNum", "hsbYscr", 0.01, 0, "Label2", -1},
    {"frmPosition", "lblZscrNum", "hsbZscr", 0.01, 0, "Label3", -1},
};

// A number as a user types it: blanks around it, a decimal comma or point, nothing else.
bool ReadNumber(std::string text, double& v) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(v);
}
}  // namespace

bool ApplyTypedValue(Fountain& f, ScrollBar& bar, const TypedValue& t, const std::string& text) {
  double x = 0;
  if (!ReadNumber(text, x)) {
    f.message("«" + text + "» — не число");
    return false;
  }
  const int lo = std::min(bar.Min(), bar.Max()), hi = std::max(bar.Min(), bar.Max());
  const double steps = std::nearbyint((x - t.offset) / t.scale);
  if (!(steps >= lo && steps <= hi)) {
    const double a = t.scale * lo + t.offset, b = t.scale * hi + t.offset;
    f.message("Значение " + PanelNumber(x) + " вне пределов: от " + PanelNumber2(std::min(a, b)) + " до " +
              PanelNumber2(std::max(a, b)));
    return false;
  }
  bar.setValue(static_cast<int>(steps));
  return true;
}

void InstallTypedValues(Fountain& f) {
  for (const TypedValue& t : kTyped) {
    Form* fm = f.form(t.form);
    auto* label = fm ? dynamic_cast<Label*>(fm->find(t.label)) : nullptr;
    auto* bar = fm ? dynamic_cast<ScrollBar*>(fm->find(t.bar)) : nullptr;
    if (!label || !bar) continue;
    label->typed = [&f, bar, &t](const std::string& text) { return ApplyTypedValue(f, *bar, t, text); };
    // What the slider sets (its row's caption, unit included), its range, and how to type it.
    Control* caption = fm->find(t.caption, t.captionIndex);
    const int lo = std::min(bar->Min(), bar->Max()), hi = std::max(bar->Min(), bar->Max());
    const double a = t.scale * lo + t.offset, b = t.scale * hi + t.offset;
    const std::string what = (caption ? caption->Caption() : std::string()) + " от " + PanelNumber2(std::min(a, b)) +
                             " до " + PanelNumber2(std::max(a, b));
    label->setToolTipText(what + "; двойной щелчок — ввести значение");
    // The one tool tip the material gives stays as it is.
    if (bar->ToolTipText().empty()) bar->setToolTipText(what);
  }
}

}  // namespace quillon
