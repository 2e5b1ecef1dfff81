// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typed_values.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ui/control_help.h"
#include "ui/fountain.h"
#include "ui/number_text.h"

namespace quillon {

namespace {
// Every slider whose value a label beside it shows: the label reads the slider's value in the
// unit and scale the window's help table gives it.
struct ValueLabel {
  // The names are looked up at run time with form() and find(), so a control renamed in its window
  // silently loses its typed hook: InstallTypedValues skips a row it cannot resolve.
  const char* form;
  const char* label;
  const char* bar;
};
constexpr ValueLabel kValueLabels[] = {
    {"frm1", "lblRadNum", "hsbRad"},
    {"frm1", "lblNstrNum", "hsbNstr"},
    {"frm1", "lblRotNum", "hsbRot"},
    {"frm1", "Label48", "hsbDstrui"},
    {"frm1", "lblHeightNum", "vsbHeight"},
    {"frm1", "lblAngleGrad", "vsbAngle"},
    {"frm1", "lblBetaGrad", "vsbAngleBeta"},
    {"frm1", "lblXbegNum", "hsbXbeg"},
    {"frm1", "lblYbegNum", "vsbYbeg"},
    {"frm1", "lblZbegNum", "vsbZbeg"},
    {"frm1", "lblRNum", "hsbColorR"},
    {"frm1", "lblGNum", "hsbColorG"},
    {"frm1", "lblBNum", "hsbColorB"},
    {"frmSwitchGroupe", "Label42", "hsbPeriodKadra"},
    {"frmView", "Label13", "hsbKameraY"},
    {"frmView", "Label14", "hsbKameraH"},
    {"frmView", "Label17", "hsb3D"},
    {"frmView", "Label16", "hsbSize"},
    {"frmView", "Label2", "hsbPosX"},
    {"frmView", "Label3", "hsbPosY"},
    {"frmPosition", "Label4", "hsbRadBas"},
    {"frmPosition", "Label5", "hsbNuglov"},
    {"frmPosition", "lblXscrNum", "hsbXscr"},
    {"frmPosition", "lblYscrNum", "hsbYscr"},
    {"frmPosition", "lblZscrNum", "hsbZscr"},
};

// Built on the first call and never changed after. The hooks InstallTypedValues sets keep
// references into this vector, so it must stay static and must not grow or be rebuilt.
const std::vector<TypedValue>& Table() {
  static const std::vector<TypedValue> table = [] {
    std::vector<TypedValue> t;
    for (const ValueLabel& v : kValueLabels) {
      // A slider without a help entry gets scale 1 and offset 0: the typed number is then the
      // slider's value itself.
      const ControlHelp* h = FindControlHelp(v.form, v.bar);
      t.push_back({v.form, v.label, v.bar, h ? h->scale : 1, h ? h->offset : 0});
    }
    return t;
  }();
  return table;
}

// A number as a user types it: blanks around it, a decimal comma or point, nothing else.
bool ReadNumber(std::string text, double& v) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  std::replace(text.begin(), text.end(), ',', '.');
  // strtod would also take "inf", "nan" and hexadecimal, so the characters are limited first. An
  // exponent stays allowed: "1e3" reads as 1000.
  if (text.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
  // Overflow shows in errno, which strtod never clears itself. The end pointer catches what the
  // character check lets through: "1.2.3" stops at the second point and is refused, and so is a
  // lone "-".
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
  // A slider may have Min above Max, so the ends are put in order first.
  const int lo = std::min(bar.Min(), bar.Max()), hi = std::max(bar.Min(), bar.Max());
  // The label's formula turned round and rounded to a whole step: with scale 0.5 and offset 10,
  // "12.3" gives 4.6, so the slider goes to 5.
  const double steps = std::nearbyint((x - t.offset) / t.scale);
  // Compared as doubles, before the cast: "1e300" passes ReadNumber but does not fit an int. The
  // negated form also refuses a NaN.
  if (!(steps >= lo && steps <= hi)) {
    // The limits are told in the label's unit. A negative scale swaps them, hence the min and max
    // below: steps 0 to 100 with scale -1 and offset 50 read as -50 to 50.
    const double a = t.scale * lo + t.offset, b = t.scale * hi + t.offset;
    f.message("Значение " + PanelNumber(x) + " вне пределов: от " + PanelNumber2(std::min(a, b)) + " до " +
              PanelNumber2(std::max(a, b)));
    return false;
  }
  bar.setValue(static_cast<int>(steps));
  return true;
}

std::vector<TypedValue> TypedValueTable() { return Table(); }

void InstallTypedValues(Fountain& f) {
  for (const TypedValue& t : Table()) {
    Form* fm = f.form(t.form);
    auto* label = fm ? dynamic_cast<Label*>(fm->find(t.label)) : nullptr;
    auto* bar = fm ? dynamic_cast<ScrollBar*>(fm->find(t.bar)) : nullptr;
    if (!label || !bar) continue;
    // The hook holds f and the slider by address, so both must outlive the label's use of it; t
    // lives in the static table.
    label->typed = [&f, bar, &t](const std::string& text) { return ApplyTypedValue(f, *bar, t, text); };
    // The label says what its slider's tool tip says, and how to type a value.
    if (const ControlHelp* h = FindControlHelp(*bar))
      label->setToolTipText(HelpToolTip(*bar, *h) + "; двойной щелчок — ввести значение");
  }
}

}  // namespace quillon
