// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include "control_binding.h"
#include "controls/static_controls.h"
#include "controls/user_action.h"

namespace quillon {

Bound bindTextBox(Control& c, QWidget* parent) {
  auto& tb = static_cast<TextBox&>(c);
  auto* edit = new QLineEdit(parent);
  // textEdited, not textChanged: only what the user types goes into the control.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&tb](const QString& s) {
    UserAction action(tb);
    tb.setText(s.toStdString());
  });
  auto refresh = [&tb, edit](Change what) {
    if (touches(what, Change::Colour)) {
      // Only the text's colour: the box keeps the style's own background.
      QPalette pal = edit->palette();
      pal.setColor(QPalette::Text, color(tb.ForeColor()));
      edit->setPalette(pal);
    }
    if (!touches(what, Change::Value)) return;
    QSignalBlocker block(edit);
    // Writing back the text just typed would move the cursor to the end.
    if (edit->text() != q(tb.Text())) edit->setText(q(tb.Text()));
  };
  return {edit, refresh};
}

}  // namespace quillon
