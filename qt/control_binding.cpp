// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_binding.h"

#include <QSignalBlocker>
#include <algorithm>

#include "controls/list_controls.h"
#include "ui/translation.h"

namespace quillon {

// Turns a control object into a live widget and keeps the widget up to date. bindControl picks the
// binder for the control's kind, lets it build the widget, then installs a hook on the control.
// Later changes travel through that hook: first the properties that do not depend on the kind,
// then the binder's own refresh. The helpers translate fonts, colours and input between the
// controls' terms and Qt's.
QFont controlFont(int points, bool bold) {
  // The windows were laid out for a narrow 8-point face; a condensed face keeps their captions
  // inside the same twips.
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  // Points become pixels at 96 per inch in integer arithmetic, less one: 9 points give 9 * 96 / 72
  // - 1 = 11. Zero or less counts as 8 points, and the result is at least 6.
  font.setPixelSize(std::max(6, (points > 0 ? points : 8) * 96 / 72 - 1));
  font.setBold(bold);
  return font;
}

void applyColours(QWidget* w, const Control& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color(c.BackColor()));
  pal.setColor(QPalette::WindowText, color(c.ForeColor()));
  pal.setColor(QPalette::ButtonText, color(c.ForeColor()));
  w->setPalette(pal);
  // A child widget does not fill its background by default; without this the parent's would show
  // through.
  w->setAutoFillBackground(true);
}

void applyButtonColours(QWidget* w, const Control& c) {
  applyColours(w, c);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Button, color(c.BackColor()));
  w->setPalette(pal);
}

int shiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int mouseButton(Qt::MouseButton b) {
  if (b == Qt::RightButton) return vbRightButton;
  if (b == Qt::MiddleButton) return vbMiddleButton;
  // Any other button, the side buttons included, counts as the left one.
  return vbLeftButton;
}

Binder binderFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::ScrollBar: return bindScrollBar;
    case ControlKind::ComboBox: return bindComboBox;
    case ControlKind::ListBox: return bindListBox;
    case ControlKind::CheckBox: return bindCheckBox;
    case ControlKind::OptionButton: return bindOptionButton;
    case ControlKind::Label: return bindLabel;
    case ControlKind::TextBox: return bindTextBox;
    case ControlKind::CommandButton: return bindCommandButton;
    case ControlKind::PictureBox: return bindPictureBox;
    case ControlKind::Shape: return bindShape;
    case ControlKind::Frame: return bindFrame;
    case ControlKind::Timer: return bindTimer;
    case ControlKind::MenuItem:
    case ControlKind::Form: return nullptr;
  }
  return nullptr;
}

namespace {

// What every widget shows the same way, whatever its kind.
void applyCommon(QWidget* w, const Control& c, Change what) {
  // px truncates, so a side under 15 twips would come out as 0; it is kept at one pixel.
  if (touches(what, Change::Geometry))
    w->setGeometry(px(c.Left()), px(c.Top()), std::max(1, px(c.Width())), std::max(1, px(c.Height())));
  if (touches(what, Change::Visibility)) w->setVisible(c.Visible());
  if (touches(what, Change::Enabled)) w->setEnabled(c.Enabled());
  if (touches(what, Change::Font)) w->setFont(controlFont(c.FontSize(), c.FontBold()));
  if (touches(what, Change::ToolTip)) w->setToolTip(shownToolTip(c));
}

}  // namespace

QWidget* bindControl(Control& c, QWidget* parent) {
  Binder make = binderFor(c.kind());
  if (!make) return nullptr;
  Bound b = make(c, parent);
  c.changed = [w = b.widget, &c, refresh = b.refresh](Change what) {
    if (w) {
      QSignalBlocker block(w);
      applyCommon(w, c, what);
    }
    // Outside the widget test, so that a kind without a widget still gets its changes.
    if (refresh) refresh(what);
  };
  c.changed(Change::All);
  return b.widget;
}

}  // namespace quillon
