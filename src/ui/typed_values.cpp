// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typed_values.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "ui/control_help.h"
#include "ui/fountain.h"
#include "ui/number_text.h"

namespace quillon {

namespace {
// Every slider whose value a label beside it shows, with the label's unit.
constexpr TypedValue kTyped[] = {
    {"frm1", "lblRadNum", "hsbRad", 0.02, 0},  // the diameter in m; the slider holds the radius in cm
    {"frm1", "lblNstrNum", "hsbNstr", 1, 0},
    {"frm1", "lblRotNum", "hsbRot", 1, 0},
    {"frm1", "Label48", "hsbDstrui", 10, -10},
    {"frm1", "lblHeightNum", "vsbHeight", 0.5, 0},
    {"frm1", "lblAngleGrad", "vsbAngle", 1 / 1.1, 0},
    {"frm1", "lblBetaGrad", "vsbAngleBeta", 1 / 1.1, 0},
    {"frm1", "lblXbegNum", "hsbXbeg", 0.01, 0},
    {"frm1", "lblYbegNum", "vsbYbeg", 0.01, 0},
    {"frm1", "lblZbegNum", "vsbZbeg", 0.01, 0},
    {"frm1", "lblRNum", "hsbColorR", 1, 0},
    {"frm1", "lblGNum", "hsbColorG", 1, 0},
    {"frm1", "lblBNum", "hsbColorB", 1, 0},
    {"frmSwitchGroupe", "Label42", "hsbPeriodKadra", 1, 0},
    {"frmView", "Label13", "hsbKameraY", -0.01, 0},
    {"frmView", "Label14", "hsbKameraH", 0.01, 0},
    {"frmView", "Label17", "hsb3D", 1, 0},
    {"frmView", "Label16", "hsbSize", 0.01, 0},
    {"frmView", "Label2", "hsbPosX", 1, 0},
    {"frmView", "Label3", "hsbPosY", 1, 0},
    {"frmPosition", "Label4", "hsbRadBas", 0.02, 0},
    {"frmPosition", "Label5", "hsbNuglov", 1, 0},
    {"frmPosition", "lblXscrNum", "hsbXscr", 0.01, 0},
    {"frmPosition", "lblYscrNum", "hsbYscr", 0.01, 0},
    {"frmPosition", "lblZscrNum", "hsbZscr", 0.01, 0},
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

std::vector<TypedValue> TypedValueTable() { return {std::begin(kTyped), std::end(kTyped)}; }

void InstallTypedValues(Fountain& f) {
  for (const TypedValue& t : kTyped) {
    Form* fm = f.form(t.form);
    auto* label = fm ? dynamic_cast<Label*>(fm->find(t.label)) : nullptr;
    auto* bar = fm ? dynamic_cast<ScrollBar*>(fm->find(t.bar)) : nullptr;
    if (!label || !bar) continue;
    label->typed = [&f, bar, &t](const std::string& text) { return ApplyTypedValue(f, *bar, t, text); };
    // The label says what its slider's tool tip says, and how to type a value.
    if (const ControlHelp* h = FindControlHelp(*bar))
      label->setToolTipText(HelpToolTip(*bar, *h) + "; двойной щелчок — ввести значение");
  }
}

}  // namespace quillon
