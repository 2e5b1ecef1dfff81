// SPDX-License-Identifier: GPL-3.0-or-later
// The texts as the user reads them. Apart from the widgets' binding: the script runner, which
// has no widgets, draws the picture's texts in the same language.
#include "control_binding.h"
#include "controls/list_controls.h"
#include "ui/translation.h"

namespace quillon {

namespace {
// One desktop per process shows its texts through one language.
const Translation* gShown = nullptr;
}  // namespace

void setShownLanguage(const Translation* t) { gShown = t; }
QString shownCaption(const Control& c) { return q(gShown ? gShown->caption(c) : c.Caption()); }
QString shownItem(const ListControl& l, int k) { return q(gShown ? gShown->item(l, k) : l.List(k)); }
QString shownToolTip(const Control& c) { return q(gShown ? gShown->toolTip(c) : c.ToolTipText()); }
QString shownText(const char* context, const std::string& text) { return q(gShown ? gShown->text(context, text) : text); }

}  // namespace quillon
