#include "binding.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "frame_clock_qt.h"
#include "ui/fountain.h"
#include "ui/layout.h"

namespace quillon {

namespace {

QColor color(std::int32_t c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// The windows were laid out for a narrow 8-point face; a condensed face keeps their captions
// inside the same twips.
QFont controlFont(int points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(std::max(6, (points > 0 ? points : 8) * 96 / 72 - 1));
  font.setBold(bold);
  return font;
}

void applyCommon(QWidget* w, Control& c) {
  w->setGeometry(px(c.Left()), px(c.Top()), std::max(1, px(c.Width())), std::max(1, px(c.Height())));
  w->setVisible(c.Visible());
  w->setEnabled(c.Enabled());
  w->setFont(controlFont(c.FontSize(), c.FontBold()));
  w->setToolTip(q(c.ToolTipText()));
}

void applyColours(QWidget* w, Control& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color(c.BackColor()));
  pal.setColor(QPalette::WindowText, color(c.ForeColor()));
  pal.setColor(QPalette::ButtonText, color(c.ForeColor()));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

int modifiers(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int button(Qt::MouseButton b) {
  if (b == Qt::RightButton) return vbRightButton;
  if (b == Qt::MiddleButton) return vbMiddleButton;
  return vbLeftButton;
}

// Puts the list's items into a combo or list widget, rebuilding it only when they differ, so
// the widget keeps its scroll position and popup state across value-only refreshes.
template <class W, class ItemText>
void refillItems(W* w, const ListControl& l, ItemText text) {
  QStringList items;
  for (const auto& s : l.items()) items << q(s);
  bool same = w->count() == items.size();
  for (int k = 0; same && k < items.size(); ++k) same = text(k) == items[k];
  if (same) return;
  w->clear();
  w->addItems(items);
}

// A transient menu of item's children (a pop-up menu), submenus included.
void fillMenu(QMenu* into, MenuItem& item) {
  for (MenuItem* child : item.children()) {
    if (!child->Visible()) continue;
    if (child->separator()) {
      into->addSeparator();
      continue;
    }
    if (!child->children().empty()) {
      fillMenu(into->addMenu(q(child->Caption())), *child);
      continue;
    }
    QAction* a = into->addAction(q(child->Caption()));
    a->setCheckable(child->Checked());
    a->setChecked(child->Checked());
    a->setEnabled(child->Enabled());
    QObject::connect(a, &QAction::triggered, a, [child] { child->choose(); });
  }
}

// A picture box: shows its surface pixel for pixel and reports the mouse in pixels.
class PictureView : public QWidget {
 public:
  PictureView(PictureBox& pic, QWidget* parent) : QWidget(parent), pic_(pic) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Surface& s = pic_.surface();
    if (s.width > 0 && s.height > 0) {
      QImage img(reinterpret_cast<const uchar*>(s.pixels.data()), s.width, s.height, s.width * 4,
                 QImage::Format_RGBX8888);
      p.drawImage(0, 0, img);
    }
    // Outside the surface the window's own colour shows.
    p.fillRect(s.width, 0, width() - s.width, height(), color(pic_.BackColor()));
    p.fillRect(0, s.height, s.width, height() - s.height, color(pic_.BackColor()));
  }
  void mousePressEvent(QMouseEvent* e) override { send(pic_.MouseDown, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { send(pic_.MouseUp, e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (pic_.MouseMove)
      pic_.MouseMove(e->buttons() & Qt::RightButton ? vbRightButton : (e->buttons() ? vbLeftButton : 0),
                     modifiers(e->modifiers()), static_cast<float>(e->position().x()),
                     static_cast<float>(e->position().y()));
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (pic_.DblClick) pic_.DblClick();
  }

 private:
  void send(MouseHandler& h, QMouseEvent* e) {
    if (h)
      h(button(e->button()), modifiers(e->modifiers()), static_cast<float>(e->position().x()),
        static_cast<float>(e->position().y()));
    if (e->type() == QEvent::MouseButtonRelease && pic_.Click) pic_.Click();
  }
  PictureBox& pic_;
};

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

// Maps a scroll bar whose Min lies above its Max onto Qt's rising range by negating.
struct BarMap {
  bool inverted;
  int toQt(int v) const { return inverted ? -v : v; }
  int fromQt(int v) const { return inverted ? -v : v; }
};
BarMap mapOf(const ScrollBar& b) { return BarMap{b.Min() > b.Max()}; }

}  // namespace

FormView::FormView(Form& form, QWidget* owner) : QWidget(owner), form_(form) {
  Qt::WindowFlags flags = Qt::Window;
  if (form.toolWindow()) flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setAttribute(Qt::WA_QuitOnClose, false);
  for (Control* c : form.controls())
    if (c->kind() == ControlKind::Frame) bind(*c);
  for (Control* c : form.controls())
    if (c->kind() != ControlKind::Frame && c->kind() != ControlKind::MenuItem) bind(*c);
  form.changed = [this] { syncFromForm(); };
  form.raised = [this] {
    raise();
    activateWindow();
  };
  form.popupRequested = [this](MenuItem& menu) {
    QMenu popup(this);
    fillMenu(&popup, menu);
    popup.exec(QCursor::pos());
  };
  syncFromForm();
}

QWidget* FormView::widgetOf(Control* c) const {
  auto it = widgets_.find(c);
  return it == widgets_.end() ? nullptr : it->second;
}

void FormView::syncFromForm() {
  if (syncing_) return;
  syncing_ = true;
  setWindowTitle(q(form_.Caption()));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color(form_.BackColor()));
  setPalette(pal);
  setAutoFillBackground(true);
  const QSize client(std::max(1, px(form_.ScaleWidth())), std::max(1, px(form_.ScaleHeight())));
  if (form_.fixedSize()) setFixedSize(client);
  else if (size() != client) resize(client);
  const QPoint outer(px(form_.Left()), px(form_.Top()));
  if (pos() != outer) move(outer);
  if (form_.Visible()) {
    setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    if (!isVisible()) show();
  } else if (isVisible()) {
    hide();
  }
  syncing_ = false;
}

void FormView::closeEvent(QCloseEvent* e) {
  // Closing a tool window hides it; the program keeps it for the next time it is shown.
  e->ignore();
  if (form_.Unload) form_.Unload();
  form_.Hide();
}

void FormView::moveEvent(QMoveEvent*) {
  if (syncing_) return;
  syncing_ = true;
  form_.Move(pos().x() * kTwipsPerPixel, pos().y() * kTwipsPerPixel, form_.Width(), form_.Height());
  syncing_ = false;
}

void FormView::resizeEvent(QResizeEvent*) {
  if (syncing_ || form_.fixedSize()) return;
  syncing_ = true;
  form_.Move(form_.Left(), form_.Top(), width() * kTwipsPerPixel + 2 * form_.frameX(),
             height() * kTwipsPerPixel + form_.titleY() + 2 * form_.frameX());
  syncing_ = false;
}

void FormView::showEvent(QShowEvent*) {
  // The window manager decorates the window after it is shown; measure it then.
  QTimer::singleShot(150, this, [this] { measureFrame(); });
}

void FormView::measureFrame() {
  const QRect outer = frameGeometry(), inner = geometry();
  const int frameX = (inner.x() - outer.x()) * kTwipsPerPixel;
  const int titleY = (inner.y() - outer.y()) * kTwipsPerPixel - frameX;
  if (frameX < 0 || titleY < 0 || (frameX == form_.frameX() && titleY == form_.titleY())) return;
  syncing_ = true;
  form_.setFrame(frameX, titleY);
  syncing_ = false;
  if (onFrameMeasured) onFrameMeasured();
}

void FormView::mouseDoubleClickEvent(QMouseEvent*) {
  if (form_.DblClick) form_.DblClick();
}

void FormView::mousePressEvent(QMouseEvent* e) {
  if (form_.MouseDown)
    form_.MouseDown(button(e->button()), modifiers(e->modifiers()), static_cast<float>(e->position().x()),
                    static_cast<float>(e->position().y()));
}

void FormView::bind(Control& c) {
  QWidget* w = nullptr;
  std::function<void()> sync;
  switch (c.kind()) {
    case ControlKind::ScrollBar: {
      auto& b = static_cast<ScrollBar&>(c);
      auto* bar = new QScrollBar(b.vertical() ? Qt::Vertical : Qt::Horizontal, this);
      sync = [&b, bar] {
        QSignalBlocker block(bar);
        BarMap m = mapOf(b);
        bar->setRange(std::min(m.toQt(b.Min()), m.toQt(b.Max())), std::max(m.toQt(b.Min()), m.toQt(b.Max())));
        bar->setSingleStep(b.SmallChange());
        bar->setPageStep(b.LargeChange());
        bar->setValue(m.toQt(b.Value()));
      };
      QObject::connect(bar, &QScrollBar::valueChanged, bar, [&b, bar](int v) {
        int value = mapOf(b).fromQt(v);
        if (bar->isSliderDown()) b.drag(value);
        else b.setValue(value);
      });
      QObject::connect(bar, &QScrollBar::sliderReleased, bar, [&b] { b.endDrag(); });
      w = bar;
      break;
    }
    case ControlKind::ComboBox: {
      auto& l = static_cast<ListControl&>(c);
      auto* box = new QComboBox(this);
      sync = [&l, box] {
        QSignalBlocker block(box);
        refillItems(box, l, [box](int k) { return box->itemText(k); });
        box->setCurrentIndex(l.ListIndex());
      };
      QObject::connect(box, QOverload<int>::of(&QComboBox::activated), box, [&l](int k) { l.setListIndex(k); });
      w = box;
      break;
    }
    case ControlKind::ListBox: {
      auto& l = static_cast<ListControl&>(c);
      auto* list = new QListWidget(this);
      sync = [&l, list] {
        QSignalBlocker block(list);
        refillItems(list, l, [list](int k) { return list->item(k)->text(); });
        list->setCurrentRow(l.ListIndex());
      };
      QObject::connect(list, &QListWidget::currentRowChanged, list, [&l](int k) { l.setListIndex(k); });
      QObject::connect(list, &QListWidget::itemDoubleClicked, list, [&l](QListWidgetItem*) {
        if (l.DblClick) l.DblClick();
      });
      w = list;
      break;
    }
    case ControlKind::CheckBox: {
      auto& cb = static_cast<CheckBox&>(c);
      QAbstractButton* box;
      if (cb.graphical()) box = new QPushButton(this);
      else box = new QCheckBox(this);
      box->setCheckable(true);
      sync = [&cb, box] {
        QSignalBlocker block(box);
        box->setText(q(cb.Caption()));
        box->setChecked(cb.Value() != 0);
        applyColours(box, cb);
      };
      QObject::connect(box, &QAbstractButton::clicked, box, [&cb](bool on) { cb.setValue(on ? 1 : 0); });
      w = box;
      break;
    }
    case ControlKind::OptionButton: {
      auto& ob = static_cast<OptionButton&>(c);
      QAbstractButton* btn;
      if (ob.graphical()) {
        btn = new QPushButton(this);
      } else {
        btn = new QRadioButton(this);
      }
      btn->setCheckable(true);
      btn->setAutoExclusive(false);
      sync = [&ob, btn] {
        QSignalBlocker block(btn);
        btn->setText(q(ob.Caption()));
        btn->setChecked(ob.Value());
        applyColours(btn, ob);
      };
      QObject::connect(btn, &QAbstractButton::clicked, btn, [&ob, btn] {
        // Clicking the selected option keeps it selected.
        QSignalBlocker block(btn);
        btn->setChecked(true);
        ob.setValue(true);
      });
      w = btn;
      break;
    }
    case ControlKind::Label: {
      auto& lb = static_cast<Label&>(c);
      auto* label = new ClickableLabel(lb, this);
      sync = [&lb, label] {
        label->setText(q(lb.Caption()));
        label->setAlignment((lb.alignment() == Align::Center  ? Qt::AlignHCenter
                             : lb.alignment() == Align::Right ? Qt::AlignRight
                                                              : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        if (lb.transparent()) {
          QPalette pal = label->palette();
          pal.setColor(QPalette::WindowText, color(lb.ForeColor()));
          label->setPalette(pal);
          label->setAutoFillBackground(false);
        } else {
          applyColours(label, lb);
        }
      };
      w = label;
      break;
    }
    case ControlKind::TextBox: {
      auto& tb = static_cast<TextBox&>(c);
      auto* edit = new QLineEdit(this);
      sync = [&tb, edit] {
        QSignalBlocker block(edit);
        if (edit->text() != q(tb.Text())) edit->setText(q(tb.Text()));
      };
      QObject::connect(edit, &QLineEdit::textEdited, edit, [&tb](const QString& s) { tb.setText(s.toStdString()); });
      w = edit;
      break;
    }
    case ControlKind::CommandButton: {
      auto& cmd = static_cast<CommandButton&>(c);
      auto* btn = new QPushButton(this);
      sync = [&cmd, btn] { btn->setText(q(cmd.Caption())); };
      QObject::connect(btn, &QPushButton::clicked, btn, [&cmd] { cmd.press(); });
      w = btn;
      break;
    }
    case ControlKind::PictureBox: {
      auto& pic = static_cast<PictureBox&>(c);
      auto* view = new PictureView(pic, this);
      pic.repainted = [view] { view->update(); };
      sync = [view] { view->update(); };
      w = view;
      break;
    }
    case ControlKind::Shape: {
      auto& s = static_cast<Shape&>(c);
      auto* view = new ShapeView(s, this);
      sync = [view] { view->update(); };
      w = view;
      break;
    }
    case ControlKind::Frame: {
      auto* box = new QGroupBox(this);
      sync = [&c, box] {
        box->setTitle(q(c.Caption()));
        applyColours(box, c);
      };
      w = box;
      break;
    }
    case ControlKind::Timer: {
      auto& t = static_cast<Timer&>(c);
      auto* timer = new QTimer(this);
      sync = [&t, timer] {
        if (t.Enabled() && t.Interval() > 0) {
          if (!timer->isActive() || timer->interval() != t.Interval()) timer->start(t.Interval());
        } else {
          timer->stop();
        }
      };
      QObject::connect(timer, &QTimer::timeout, timer, [&t] { t.fire(); });
      c.changed = sync;
      sync();
      return;
    }
    default: return;
  }
  widgets_[&c] = w;
  c.changed = [w, &c, sync] {
    applyCommon(w, c);
    sync();
  };
  c.changed();
}

MainView::MainView(Fountain& f) : f_(f) {
  MainWindow& mdi = f.frmMDI;
  setWindowTitle(q(mdi.Caption()));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color(mdi.BackColor()));
  setPalette(pal);
  setAutoFillBackground(true);
  auto* central = new QWidget(this);
  central->setAutoFillBackground(true);
  central->setPalette(pal);
  setCentralWidget(central);
  for (MenuItem* top : mdi.menuBar()) {
    if (top->children().empty()) {
      QAction* a = menuBar()->addAction(q(top->Caption()));
      QObject::connect(a, &QAction::triggered, [top] { top->choose(); });
    } else {
      buildMenu(menuBar()->addMenu(q(top->Caption())), *top);
    }
  }
  mdi.changed = [this] { setWindowTitle(q(f_.frmMDI.Caption())); };
}

void MainView::buildMenu(QMenu* into, MenuItem& item) {
  for (MenuItem* child : item.children()) {
    if (child->separator()) {
      into->addSeparator();
      continue;
    }
    if (!child->children().empty()) {
      QMenu* sub = into->addMenu(q(child->Caption()));
      buildMenu(sub, *child);
      continue;
    }
    QAction* a = into->addAction(q(child->Caption()));
    auto sync = [a, child] {
      QSignalBlocker block(a);
      a->setText(q(child->Caption()));
      a->setCheckable(child->Checked());
      a->setChecked(child->Checked());
      a->setVisible(child->Visible());
      a->setEnabled(child->Enabled());
    };
    sync();
    child->changed = sync;
    QObject::connect(a, &QAction::triggered, a, [child, sync] {
      child->choose();
      sync();  // a check mark set by the click shows even when nothing changed
    });
  }
}

void MainView::syncFrame() {
  // The main window's outer rectangle in twips; a resize re-applies the layout.
  const QRect g = frameGeometry();
  f_.frmMDI.Move(g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
                 g.height() * kTwipsPerPixel);
}

void MainView::closeEvent(QCloseEvent* e) {
  e->accept();
  if (f_.frmMDI.Unload) f_.frmMDI.Unload();
  else f_.end();
}

void MainView::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  syncFrame();
}

void MainView::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  syncFrame();
}

// Delivers typed keys to the window they were typed in, so Esc and friends reach its KeyPress.
class KeyRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    auto* view = w ? dynamic_cast<FormView*>(w->window()) : nullptr;
    if (!view || (w != QApplication::focusWidget() && w != view)) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    int code = k->key() == Qt::Key_Escape ? 27 : (k->text().isEmpty() ? 0 : k->text().at(0).unicode());
    if (code <= 0 || code > 255) return false;
    view->form().keyPress(code);
    return code == 27;
  }
};

Desktop::Desktop(Fountain& f) : f_(f) {
  main_ = new MainView(f);
  qApp->installEventFilter(new KeyRouter(main_));
  relayout_ = new QTimer(main_);
  relayout_->setSingleShot(true);
  QObject::connect(relayout_, &QTimer::timeout, relayout_, [&f] { StartPosWindModel(f); });
  for (Form* form : f.forms()) {
    if (form == &f.frmMDI) continue;
    views_.push_back(new FormView(*form, main_));
    // Real window frames differ from the nominal ones: lay the windows out again with them.
    views_.back()->onFrameMeasured = [this] { relayout_->start(50); };
  }
  clock_ = new QtFrameClock(f, [this] {
    for (FormView* v : views_)
      if (v->isVisible())
        for (Control* c : v->form().controls())
          if (c->kind() == ControlKind::PictureBox)
            if (QWidget* w = v->widgetOf(c)) w->update();
  });
  f.onFrameClockStart = [this] { clock_->start(); };
  f.onEnd = [] { QApplication::exit(0); };
  // The start timer is not part of any window; drive it here.
  auto* startTimer = new QTimer(main_);
  startTimer->setSingleShot(true);
  QObject::connect(startTimer, &QTimer::timeout, startTimer, [&f] { f.Timer4.fire(); });
  f.Timer4.changed = [&f, startTimer] {
    if (f.Timer4.Enabled()) startTimer->start(f.Timer4.Interval());
    else startTimer->stop();
  };
}

Desktop::~Desktop() {
  delete clock_;
  delete main_;
}

FormView* Desktop::viewOf(Form& form) const {
  for (FormView* v : views_)
    if (&v->form() == &form) return v;
  return nullptr;
}

void Desktop::start() {
  const QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1920, 1080);
  main_->setGeometry(avail);
  main_->showMaximized();
  f_.frmMDI.Move(avail.x() * kTwipsPerPixel, avail.y() * kTwipsPerPixel, avail.width() * kTwipsPerPixel,
                 avail.height() * kTwipsPerPixel);
  f_.load();
}

}  // namespace quillon
