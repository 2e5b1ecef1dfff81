#include "binding.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "frame_clock_qt.h"
#include "ui/fountain.h"
#include "ui/layout.h"

namespace quillon {

FormView::FormView(Form& form, QWidget* owner) : QWidget(owner), form_(form) {
  Qt::WindowFlags flags = Qt::Window;
  if (form.toolWindow()) flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setAttribute(Qt::WA_QuitOnClose, false);
  // Frames first, so that the controls placed in them stack above them.
  for (Control* c : form.controls())
    if (c->kind() == ControlKind::Frame) widgets_[c] = bindControl(*c, this);
  for (Control* c : form.controls())
    if (c->kind() != ControlKind::Frame)
      if (QWidget* w = bindControl(*c, this)) widgets_[c] = w;
  form.changed = [this](Change what) { syncFromForm(what); };
  form.raised = [this] {
    raise();
    activateWindow();
  };
  form.popupRequested = [this](MenuItem& menu) {
    QMenu popup(this);
    fillPopupMenu(&popup, menu);
    popup.exec(QCursor::pos());
  };
  syncFromForm();
}

QWidget* FormView::widgetOf(Control* c) const {
  auto it = widgets_.find(c);
  return it == widgets_.end() ? nullptr : it->second;
}

void FormView::syncFromForm(Change what) {
  if (syncing_) return;
  syncing_ = true;
  if (touches(what, Change::Caption)) setWindowTitle(q(form_.Caption()));
  if (touches(what, Change::Colour)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color(form_.BackColor()));
    setPalette(pal);
    setAutoFillBackground(true);
  }
  if (touches(what, Change::Geometry)) {
    const QSize client(std::max(1, px(form_.ScaleWidth())), std::max(1, px(form_.ScaleHeight())));
    if (form_.fixedSize()) setFixedSize(client);
    else if (size() != client) resize(client);
    const QPoint outer(px(form_.Left()), px(form_.Top()));
    if (pos() != outer) move(outer);
  }
  if (touches(what, Change::Visibility) && form_.Visible()) {
    setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    if (!isVisible()) show();
  } else if (touches(what, Change::Visibility) && isVisible()) {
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
    form_.MouseDown(mouseButton(e->button()), shiftState(e->modifiers()), static_cast<float>(e->position().x()),
                    static_cast<float>(e->position().y()));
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
      bindMenu(menuBar()->addMenu(q(top->Caption())), *top);
    }
  }
  mdi.changed = [this](Change what) {
    if (touches(what, Change::Caption)) setWindowTitle(q(f_.frmMDI.Caption()));
  };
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
  f.Timer4.changed = [&f, startTimer](Change) {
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
