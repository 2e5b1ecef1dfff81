// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes and option buttons, each drawn as a push button when graphical.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "control_binding.h"
#include "controls/buttons.h"
#include "controls/user_action.h"

namespace quillon {

namespace {

// The parts both kinds show alike: the caption and the colours.
void refreshFace(QAbstractButton* btn, const Control& c, Change what) {
  if (touches(what, Change::Caption)) btn->setText(shownCaption(c));
  if (touches(what, Change::Colour)) applyButtonColours(btn, c);
}

}  // namespace

Bound bindCheckBox(Control& c, QWidget* parent) {
  auto& cb = static_cast<CheckBox&>(c);
  QAbstractButton* box = cb.graphical() ? static_cast<QAbstractButton*>(new QPushButton(parent)) : new QCheckBox(parent);
  box->setCheckable(true);
  QObject::connect(box, &QAbstractButton::clicked, box, [&cb](bool on) {
    UserAction action(cb);
    cb.setValue(on ? 1 : 0);
  });
  auto refresh = [&cb, box](Change what) {
    QSignalBlocker block(box);
    refreshFace(box, cb, what);
    if (touches(what, Change::Value)) box->setChecked(cb.Value() != 0);
  };
  return {box, refresh};
}

Bound bindOptionButton(Control& c, QWidget* parent) {
  auto& ob = static_cast<OptionButton&>(c);
  QAbstractButton* btn =
      ob.graphical() ? static_cast<QAbstractButton*>(new QPushButton(parent)) : new QRadioButton(parent);
  btn->setCheckable(true);
  // The group's exclusivity is the control's; the widgets only show it.
  btn->setAutoExclusive(false);
  QObject::connect(btn, &QAbstractButton::clicked, btn, [&ob, btn] {
    // Clicking the selected option keeps it selected.
    QSignalBlocker block(btn);
    btn->setChecked(true);
    UserAction action(ob);
    ob.setValue(true);
  });
  auto refresh = [&ob, btn](Change what) {
    QSignalBlocker block(btn);
    refreshFace(btn, ob, what);
    if (touches(what, Change::Value)) btn->setChecked(ob.Value());
  };
  return {btn, refresh};
}

}  // namespace quillon
