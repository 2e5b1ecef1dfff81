#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "control_binding.h"
#include "controls/picture_box.h"
#include "controls/user_action.h"

namespace quillon {

namespace {

// Shows the picture's surface pixel for pixel and reports the mouse in pixels.
class PictureView : public QWidget {
 public:
  PictureView(PictureBox& pic, QWidget* parent) : QWidget(parent), pic_(pic) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Surface& s = pic_.surface();
    if (s.width > 0 && s.height > 0) {
      // RGBX ignores the fourth byte, so the packed colours show as they are.
      QImage img(reinterpret_cast<const uchar*>(s.pixels.data()), s.width, s.height, s.width * 4,
                 QImage::Format_RGBX8888);
      p.drawImage(0, 0, img);
    }
    // Outside the surface the picture's own colour shows.
    p.fillRect(s.width, 0, width() - s.width, height(), color(pic_.BackColor()));
    p.fillRect(0, s.height, s.width, height() - s.height, color(pic_.BackColor()));
  }
  void mousePressEvent(QMouseEvent* e) override { send(pic_.MouseDown, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { send(pic_.MouseUp, e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (pic_.MouseMove)
      pic_.MouseMove(e->buttons() & Qt::RightButton ? vbRightButton : (e->buttons() ? vbLeftButton : 0),
                     shiftState(e->modifiers()), static_cast<float>(e->position().x()),
                     static_cast<float>(e->position().y()));
  }
  void wheelEvent(QWheelEvent* e) override {
    const int steps = e->angleDelta().y() / 120;
    if (!pic_.MouseWheel || steps == 0) return QWidget::wheelEvent(e);
    UserAction action(pic_);
    pic_.MouseWheel(steps, shiftState(e->modifiers()), static_cast<float>(e->position().x()),
                    static_cast<float>(e->position().y()));
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (pic_.DblClick) pic_.DblClick();
  }

 private:
  void send(MouseHandler& h, QMouseEvent* e) {
    if (h)
      h(mouseButton(e->button()), shiftState(e->modifiers()), static_cast<float>(e->position().x()),
        static_cast<float>(e->position().y()));
    if (e->type() == QEvent::MouseButtonRelease && pic_.Click) pic_.Click();
  }
  PictureBox& pic_;
};

}  // namespace

Bound bindPictureBox(Control& c, QWidget* parent) {
  auto& pic = static_cast<PictureBox&>(c);
  auto* view = new PictureView(pic, parent);
  pic.repainted = [view] { view->update(); };
  auto refresh = [view](Change what) {
    if (touches(what, Change::Picture | Change::Colour)) view->update();
  };
  return {view, refresh};
}

}  // namespace quillon
