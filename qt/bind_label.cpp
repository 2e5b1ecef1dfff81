#include <QLabel>
#include <QMouseEvent>

#include "control_binding.h"
#include "controls/static_controls.h"

namespace quillon {

namespace {

class ClickableLabel : public QLabel {
 public:
  ClickableLabel(Control& c, QWidget* parent) : QLabel(parent), c_(c) {}

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    if (c_.Click) c_.Click();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (c_.DblClick) c_.DblClick();
  }

 private:
  Control& c_;
};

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
