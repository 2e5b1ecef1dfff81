// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include "control_binding.h"
#include "controls/user_action.h"
#include "controls/picture_box.h"
#include "screen_order.h"

namespace quillon {

namespace {

// Shows the picture's surface pixel for pixel and reports the mouse in pixels.
class PictureView : public QWidget {
 public:
  PictureView(PictureBox& pic, QWidget* parent) : QWidget(parent), pic_(pic) {
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Surface& s = pic_.surface();
    if (s.width > 0 && s.height > 0) {
      // The screen's own order, 0xffRRGGBB, drawn without a conversion by the painter. A
      // picture drawn since its frame has its packed colours (red + 256 green + 65536 blue)
      // swapped into it here in one tight pass, several times cheaper than the painter's
      // general conversion of RGBX.
      if (const std::uint32_t* screen = pic_.freshScreen()) {
        // The frame made it as it finished drawing.
        const QImage made(reinterpret_cast<const uchar*>(screen), s.width, s.height, s.width * 4, QImage::Format_RGB32);
        p.drawImage(0, 0, made);
      } else {
        // Converted into the frame's own buffer, so that a picture keeps one copy in the
        // screen's order and not two; the copy stays stale until the next frame remakes it.
        std::vector<std::uint32_t>& buffer = pic_.screenCopy();
        if (buffer.size() != s.pixels.size()) {
          std::vector<std::uint32_t>().swap(buffer);
          buffer.resize(s.pixels.size());
        }
        QImage shown(reinterpret_cast<uchar*>(buffer.data()), s.width, s.height, s.width * 4, QImage::Format_RGB32);
        ToScreenOrder(s, shown);
        p.drawImage(0, 0, shown);
      }
    }
    // Outside the surface the picture's own colour shows.
    p.fillRect(s.width, 0, width() - s.width, height(), color(pic_.BackColor()));
    p.fillRect(0, s.height, s.width, height() - s.height, color(pic_.BackColor()));
  }
  void mousePressEvent(QMouseEvent* e) override { send(pic_.MouseDown, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { send(pic_.MouseUp, e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    UserAction action(pic_);
    if (pic_.MouseMove)
      pic_.MouseMove(e->buttons() & Qt::RightButton ? vbRightButton : (e->buttons() ? vbLeftButton : 0),
                     shiftState(e->modifiers()), static_cast<float>(e->position().x()),
                     static_cast<float>(e->position().y()));
  }
  void wheelEvent(QWheelEvent* e) override {
    const int notches = e->angleDelta().y() / 120;
    if (!pic_.MouseWheel || notches == 0) return QWidget::wheelEvent(e);
    UserAction action(pic_);
    pic_.MouseWheel(notches, shiftState(e->modifiers()), static_cast<float>(e->position().x()),
                    static_cast<float>(e->position().y()));
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    UserAction action(pic_);
    if (pic_.DblClick) pic_.DblClick();
  }

 private:
  void send(MouseHandler& h, QMouseEvent* e) {
    UserAction action(pic_);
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
