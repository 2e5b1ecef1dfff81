// SPDX-License-Identifier: GPL-3.0-or-later
// Decoration: rectangles and lines placed over a window or picture, and captioned frames.
#include <QGroupBox>
#include <QPainter>

#include "control_binding.h"
#include "controls/static_controls.h"

namespace quillon {

namespace {

class ShapeView : public QWidget {
 public:
  ShapeView(Shape& s, QWidget* parent) : QWidget(parent), s_(s) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(color(s_.BorderColor()));
    if (s_.shape() == Shape::Line) {
      p.drawLine(0, 0, width() - 1, height() - 1);
      return;
    }
    if (s_.filled()) p.fillRect(rect(), color(s_.BackColor()));
    p.drawRect(0, 0, width() - 1, height() - 1);
  }

 private:
  Shape& s_;
};

}  // namespace

Bound bindShape(Control& c, QWidget* parent) {
  auto* view = new ShapeView(static_cast<Shape&>(c), parent);
  // A move repaints by itself; only colours need asking.
  auto refresh = [view](Change what) {
    if (touches(what, Change::Colour)) view->update();
  };
  return {view, refresh};
}

Bound bindFrame(Control& c, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  auto refresh = [&c, box](Change what) {
    if (touches(what, Change::Caption)) box->setTitle(shownCaption(c));
    if (touches(what, Change::Colour)) applyColours(box, c);
  };
  return {box, refresh};
}

}  // namespace quillon
