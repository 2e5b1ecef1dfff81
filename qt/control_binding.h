// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One binding per control kind, each in its own bind_<kind>.cpp. A binding makes the widget for a
// control, sends the user's input on it into the control object (which raises the handlers), and
// returns how to refresh the widget for a given kind of change. The refresh runs with the widget's
// signals blocked, so a change the program makes never echoes back as user input.
#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "controls/change.h"
#include "controls/control.h"

namespace quillon {

constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return twips / kTwipsPerPixel; }

inline QColor color(std::int32_t c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
inline QString q(const std::string& s) { return QString::fromStdString(s); }

class Translation;
class ListControl;
// The language the widgets show their texts in (null: as the controls hold them).
void setShownLanguage(const Translation* t);
// A control's caption, list item and tool tip as the user reads them.
QString shownCaption(const Control& c);
QString shownItem(const ListControl& l, int k);
QString shownToolTip(const Control& c);
// Any other text of the program (a message's title, a dialog's) in context.
QString shownText(const char* context, const std::string& text);

// The shared font of the windows' controls.
QFont controlFont(int points, bool bold);
// Back colour as the widget's window colour, fore colour as its text colours.
void applyColours(QWidget* w, const Control& c);
// A push button paints its face, and a check box its background, in the button colour.
void applyButtonColours(QWidget* w, const Control& c);
// Mouse buttons and modifier keys as the control events count them.
int shiftState(Qt::KeyboardModifiers m);
int mouseButton(Qt::MouseButton b);

struct Bound {
  // The widget that shows the control; null for a kind without one (a timer).
  QWidget* widget = nullptr;
  // Applies the kind-specific part of a change (value, caption, colours, items, range...). The
  // properties every widget has (geometry, visibility, enabled, font, tool tip) are applied by
  // the caller.
  std::function<void(Change)> refresh;
};

// Makes the binding of one control, its widget a child of parent.
using Binder = Bound (*)(Control& c, QWidget* parent);

// The binder of a control kind; null for kinds that are not shown inside a window (menu items,
// windows).
Binder binderFor(ControlKind kind);

// Binds c into parent and refreshes it once in full. Returns the widget, or null.
QWidget* bindControl(Control& c, QWidget* parent);

// The binders, one file each.
Bound bindScrollBar(Control& c, QWidget* parent);
Bound bindComboBox(Control& c, QWidget* parent);
Bound bindListBox(Control& c, QWidget* parent);
Bound bindCheckBox(Control& c, QWidget* parent);
Bound bindOptionButton(Control& c, QWidget* parent);
Bound bindLabel(Control& c, QWidget* parent);
Bound bindTextBox(Control& c, QWidget* parent);
Bound bindCommandButton(Control& c, QWidget* parent);
Bound bindPictureBox(Control& c, QWidget* parent);
Bound bindShape(Control& c, QWidget* parent);
Bound bindFrame(Control& c, QWidget* parent);
Bound bindTimer(Control& c, QWidget* parent);

// Menu items are actions in a menu rather than widgets in a window: the items under item, bound
// into the menu into, submenus included.
void bindMenu(class QMenu* into, class MenuItem& item);
// The items under item as a transient pop-up menu.
void fillPopupMenu(class QMenu* into, class MenuItem& item);

}  // namespace quillon
