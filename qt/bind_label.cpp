// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <QMouseEvent>

#include "control_binding.h"
#include "controls/user_action.h"
#include "controls/static_controls.h"

namespace quillon {

namespace {

// Event filter for the edit box: pressing Esc runs the callback and the event stops here; other
// events pass through to the box.
class EscCloses : public QObject {
 public:
  EscCloses(QObject* parent, std::function<void()> close) : QObject(parent), close_(std::move(close)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return false;
    close_();
    return true;
  }

 private:
  std::function<void()> close_;
};

class ClickableLabel : public QLabel {
 public:
  ClickableLabel(Control& c, QWidget* parent) : QLabel(parent), c_(c) {}
  void editValue(Label& lb);

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    UserAction action(c_);
    if (c_.Click) c_.Click();
  }
  // An enabled label with a typed handler opens the edit box, and its DblClick does not run.
  void mouseDoubleClickEvent(QMouseEvent*) override {
    auto& lb = static_cast<Label&>(c_);
    if (lb.typed && lb.Enabled()) return editValue(lb);
    UserAction action(c_);
    if (c_.DblClick) c_.DblClick();
  }

 private:
  Control& c_;
};

}  // namespace

// A small edit box over the label: Enter hands the text to the label's slider, Esc or a click
// elsewhere leaves everything as it was.
void ClickableLabel::editValue(Label& lb) {
  auto* edit = new QLineEdit(text(), parentWidget());
  // KeyRouter skips widgets with this property; otherwise it would offer Enter and Esc to the
  // window's keyPress first.
  edit->setProperty("quillonOwnKeys", true);
  edit->setObjectName(QStringLiteral("typedValue"));
  // The box shares the label's parent, so their coordinates match: a 40 by 16 label at (10, 20)
  // gets a 64 by 20 box at (10, 18).
  edit->setGeometry(geometry().adjusted(0, -2, 24, 2));
  edit->setFont(font());
  edit->selectAll();
  // One flag shared by all copies of finish, which can run repeatedly: Enter emits returnPressed
  // and then editingFinished, and hiding a focused box can emit it again.
  auto done = std::make_shared<bool>(false);
  auto finish = [edit, done] {
    if (*done) return;
    *done = true;
    edit->hide();
    // Deletion waits for the event loop because finish runs inside the box's own signals and event
    // filter.
    edit->deleteLater();
  };
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit, &lb, finish] {
    const std::string text = edit->text().toStdString();
    finish();
    UserAction action(lb);
    lb.typed(text);
  });
  QObject::connect(edit, &QLineEdit::editingFinished, edit, finish);
  // The box owns the filter, so both are destroyed together.
  edit->installEventFilter(new EscCloses(edit, finish));
  edit->show();
  edit->setFocus();
}

namespace {

Qt::Alignment alignmentOf(const Label& lb) {
  const Qt::Alignment h = lb.alignment() == Align::Center  ? Qt::AlignHCenter
                          : lb.alignment() == Align::Right ? Qt::AlignRight
                                                           : Qt::AlignLeft;
  return h | Qt::AlignVCenter;
}

}  // namespace

Bound bindLabel(Control& c, QWidget* parent) {
  auto& lb = static_cast<Label&>(c);
  auto* label = new ClickableLabel(lb, parent);
  // Alignment and transparency are set when the window is built, before it is bound.
  label->setAlignment(alignmentOf(lb));
  auto refresh = [&lb, label](Change what) {
    // Labels that count frames change their caption every tick: that costs one setText.
    if (touches(what, Change::Caption)) label->setText(shownCaption(lb));
    if (!touches(what, Change::Colour)) return;
    // A transparent label sets only its text colour and paints no background, so what lies behind
    // it shows through.
    if (lb.transparent()) {
      QPalette pal = label->palette();
      pal.setColor(QPalette::WindowText, color(lb.ForeColor()));
      label->setPalette(pal);
      label->setAutoFillBackground(false);
    } else {
      applyColours(label, lb);
    }
  };
  return {label, refresh};
}

}  // namespace quillon
