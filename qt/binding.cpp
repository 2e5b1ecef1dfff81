// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "controls/user_action.h"
#include "frame_clock_qt.h"
#include "ui/fountain.h"
#include "ui/layout.h"
#include "ui/project_commands.h"
#include "ui/show_transport.h"

namespace quillon {

Qt::WindowFlags FormView::frameFlags(const Form& form) {
  // Every window but the main one is owned: a tool window is transient for its owner, so any
  // window manager keeps it above the owner and minimises it with the owner.
  Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.controlBox()) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  return flags;
}

FormView::FormView(Form& form, QWidget* owner, std::function<QWidget*(Form*)> ownerView)
    : QWidget(owner), form_(form), ownerView_(std::move(ownerView)) {
  setWindowFlags(frameFlags(form));
  setAttribute(Qt::WA_QuitOnClose, false);
  // The tool windows stand beside the main window, which usually holds the focus: their tool
  // tips show without the user first clicking into them.
  setAttribute(Qt::WA_AlwaysShowToolTips);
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
  if (touches(what, Change::Owner)) followOwner();
  if (touches(what, Change::Caption)) setWindowTitle(shownCaption(form_));
  if (touches(what, Change::Colour)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color(form_.BackColor()));
    setPalette(pal);
    setAutoFillBackground(true);
  }
  if (touches(what, Change::Geometry)) {
    const QSize client(std::max(1, px(form_.ScaleWidth())), std::max(1, px(form_.ScaleHeight())));
    if (form_.fixedSize() && !form_.widenable()) {
      setFixedSize(client);
    } else {
      if (form_.widenable()) {
        setMinimumSize(std::max(1, px(form_.leastClientWidth())), std::max(1, px(form_.leastClientHeight())));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
      if (size() != client) resize(client);
    }
    const QPoint outer(px(form_.Left()), px(form_.Top()));
    if (!isVisible() && frameKnown_) {
      // Before the window manager has decorated a window, the toolkit takes its frame for
      // nothing and would put the client area where the frame belongs, a title bar low. The
      // frame measured on a window of the same kind places the client area itself.
      const QPoint inner(px(form_.Left() + form_.frameX()), px(form_.Top() + form_.titleY() + form_.frameX()));
      if (geometry().topLeft() != inner) setGeometry(QRect(inner, size()));
    } else if (pos() != outer) {
      move(outer);
    }
  }
  if (touches(what, Change::Visibility) && form_.Visible()) {
    setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    if (!isVisible()) show();
  } else if (touches(what, Change::Visibility) && isVisible()) {
    hide();
  }
  syncing_ = false;
}

void FormView::followOwner() {
  QWidget* owner = ownerView_ ? ownerView_(form_.ownerForm()) : nullptr;
  if (!owner || owner == parentWidget()) return;
  // Reparenting hides a window; one that was shown comes back over its new owner.
  const bool shown = isVisible();
  setParent(owner, windowFlags());
  if (shown) show();
}

void FormView::closeEvent(QCloseEvent* e) {
  // Closing a tool window hides it; the program keeps it for the next time it is shown.
  e->ignore();
  if (form_.Unload) form_.Unload();
  form_.Hide();
}

void FormView::moveEvent(QMoveEvent*) {
  if (syncing_) return;
  // The window manager's frame arrives with a move, after the window was first shown.
  if (isVisible()) measureFrame();
  if (placing_ && settlePlacement()) return;
  syncing_ = true;
  form_.Move(pos().x() * kTwipsPerPixel, pos().y() * kTwipsPerPixel, form_.Width(), form_.Height());
  syncing_ = false;
}

void FormView::resizeEvent(QResizeEvent*) {
  if (syncing_ || (form_.fixedSize() && !form_.widenable())) return;
  // Only the user widens a tool window. While the window manager is still placing it, it may
  // report the size the window had before the program widened it: that is no user's.
  if (form_.fixedSize() && sizeSettling_) return;
  syncing_ = true;
  form_.Move(form_.Left(), form_.Top(), width() * kTwipsPerPixel + 2 * form_.frameX(),
             height() * kTwipsPerPixel + form_.titleY() + form_.frameX() + form_.frameBottom());
  syncing_ = false;
}

void FormView::showEvent(QShowEvent*) {
  // The window manager decorates the window after it is shown; measure it then.
  placing_ = true;
  sizeSettling_ = true;
  QTimer::singleShot(150, this, [this] {
    measureFrame();
    if (placing_) settlePlacement();
    // A widened tool window takes the size the program holds once it is placed; from now on a
    // new size is the user's.
    sizeSettling_ = false;
    if (form_.fixedSize() && form_.widenable()) syncFromForm(Change::Geometry);
  });
}

bool FormView::settlePlacement() {
  // Before a window is first mapped the toolkit may not know its frame yet, and the window
  // manager then puts the client area, not the frame, at the place asked for: a title bar too
  // low. Once the frame is known the window goes where the program put it.
  if (frameGeometry() == geometry()) return true;
  placing_ = false;
  const QPoint outer(px(form_.Left()), px(form_.Top()));
  if (pos() == outer) return false;
  syncing_ = true;
  move(outer);
  syncing_ = false;
  return true;
}

void FormView::measureFrame() {
  const QRect outer = frameGeometry(), inner = geometry();
  const int frameX = (inner.x() - outer.x()) * kTwipsPerPixel;
  const int titleY = (inner.y() - outer.y()) * kTwipsPerPixel - frameX;
  const int bottom = (outer.bottom() - inner.bottom()) * kTwipsPerPixel;
  // Every window here has a title bar; a frame of nothing means the window manager has not
  // reported it yet.
  if (frameX < 0 || titleY <= 0 || bottom < 0) return;
  measured_ = true;
  frameKnown_ = true;
  if (frameX == form_.frameX() && titleY == form_.titleY() && bottom == form_.frameBottom()) return;
  adoptFrame(frameX, titleY, bottom);
  if (onFrameMeasured) onFrameMeasured(frameX, titleY, bottom);
}

void FormView::adoptFrame(int frameX, int titleY, int bottom) {
  frameKnown_ = true;
  syncing_ = true;
  form_.setFrame(frameX, titleY, bottom);
  syncing_ = false;
}

void FormView::mouseDoubleClickEvent(QMouseEvent*) {
  UserAction action(form_);
  if (form_.DblClick) form_.DblClick();
}

void FormView::mousePressEvent(QMouseEvent* e) {
  UserAction action(form_);
  if (form_.MouseDown)
    form_.MouseDown(mouseButton(e->button()), shiftState(e->modifiers()), static_cast<float>(e->position().x()),
                    static_cast<float>(e->position().y()));
}

MainView::MainView(Fountain& f) : f_(f) {
  MainWindow& mdi = f.frmMDI;
  setWindowTitle(shownCaption(mdi));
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
      QAction* a = menuBar()->addAction(shownCaption(*top));
      QObject::connect(a, &QAction::triggered, [top] {
        UserAction action(*top);
        top->choose();
      });
      top->changed = [a, top](Change what) {
        if (touches(what, Change::Caption)) a->setText(shownCaption(*top));
      };
    } else {
      QMenu* menu = menuBar()->addMenu(shownCaption(*top));
      top->changed = [menu, top](Change what) {
        if (touches(what, Change::Caption)) menu->setTitle(shownCaption(*top));
      };
      bindMenu(menu, *top);
    }
  }
  mdi.changed = [this](Change what) {
    if (touches(what, Change::Caption)) setWindowTitle(shownCaption(f_.frmMDI));
  };
}

void MainView::closeEvent(QCloseEvent* e) {
  // Cancel on the question about unsaved changes keeps the program open.
  if (!MayDiscardDesign(f_)) {
    e->ignore();
    return;
  }
  e->accept();
  if (f_.frmMDI.Unload) f_.frmMDI.Unload();
  else f_.end();
}

void MainView::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (frameChanged) frameChanged();
}

void MainView::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (frameChanged) frameChanged();
}

void MainView::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && frameChanged) frameChanged();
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
    // An edit box of its own (a value typed over its label) takes Enter and Esc itself.
    if (w->property("quillonOwnKeys").toBool()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    int code = k->key() == Qt::Key_Escape ? 27 : (k->text().isEmpty() ? 0 : k->text().at(0).unicode());
    if (code <= 0 || code > 255) return false;
    if (code == kSpaceKey) {
      // A space typed into a text field is text; elsewhere it plays and stops the show, and a
      // held key does that once.
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) ||
          qobject_cast<QPlainTextEdit*>(w))
        return false;
      if (k->isAutoRepeat()) return true;
    }
    UserAction action(view->form());
    return view->form().keyPress(code) == 0 || code == 27;
  }
};

Desktop::Desktop(Fountain& f) : f_(f) {
  setShownLanguage(&f.translation);
  main_ = new MainView(f);
  qApp->installEventFilter(new KeyRouter(main_));
  relayout_ = new QTimer(main_);
  relayout_->setSingleShot(true);
  QObject::connect(relayout_, &QTimer::timeout, relayout_, [this] { applyLayout(); });
  // The window manager may report a changed frame (a maximised window loses its borders) after
  // the move and resize, with no event of its own: the layout would stand a border off.
  recheck_ = new QTimer(main_);
  recheck_->setSingleShot(true);
  QObject::connect(recheck_, &QTimer::timeout, recheck_, [this] {
    if (main_->frameGeometry() != laidOutAt_) applyLayout();
  });
  auto ownerView = [this](Form* owner) { return viewOfForm(owner); };
  for (Form* form : f.forms()) {
    if (form == &f.frmMDI) continue;
    views_.push_back(new FormView(*form, viewOfForm(form->ownerForm()), ownerView));
    // Real window frames differ from the nominal ones: lay the windows out again with them.
    // A window not shown yet takes the frame of one that was, so that the first placement of
    // it (centred over its owner, say) already uses the real frame.
    FormView* measured = views_.back();
    measured->onFrameMeasured = [this, measured](int frameX, int titleY, int bottom) {
      for (FormView* v : views_)
        if (!v->measured() && FormView::frameFlags(v->form()) == FormView::frameFlags(measured->form()) &&
            v->form().fixedSize() == measured->form().fixedSize())
          v->adoptFrame(frameX, titleY, bottom);
      relayout_->start(50);
    };
  }
  // A move, resize or maximise reports the old place in between; the layout waits until the
  // window manager has settled and then reads where the window is.
  // Owned windows minimise and restore with the main window through the window manager; the
  // program must not hide them itself, or the manager no longer brings them back.
  main_->frameChanged = [this] { relayout_->start(30); };
  clock_ = new QtFrameClock(f, [this] {
    for (FormView* v : views_)
      if (v->isVisible())
        for (Control* c : v->form().controls())
          if (c->kind() == ControlKind::PictureBox)
            if (QWidget* w = v->widgetOf(c)) w->update();
  });
  f.onFrameClockStart = [this] { clock_->start(); };
  // Every text is shown again in the new language; the controls themselves are unchanged.
  f.onLanguageChanged.push_back([&f] {
    const Change texts = Change::Caption | Change::Items | Change::ToolTip;
    for (Form* form : f.forms()) {
      if (form->changed) form->changed(texts);
      for (Control* c : form->controls())
        if (c->changed) c->changed(texts);
    }
  });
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
  setShownLanguage(nullptr);
  delete clock_;
  delete main_;
}

QWidget* Desktop::viewOfForm(Form* form) const {
  if (!form || form == &f_.frmMDI) return main_;
  if (FormView* v = viewOf(*form)) return v;
  return main_;
}

void Desktop::applyLayout() {
  if (main_->isMinimized() || !main_->isVisible()) return;
  const QRect g = main_->frameGeometry();
  Form& mdi = f_.frmMDI;
  const bool resized = g.width() * kTwipsPerPixel != mdi.Width() || g.height() * kTwipsPerPixel != mdi.Height();
  mdi.setMaximized(main_->isMaximized());
  // A resize runs the main window's own Resize, which is the layout; a move alone does not.
  mdi.Move(g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel);
  if (!resized) f_.arrangement.mainWindowChanged();
  laidOutAt_ = g;
  recheck_->start(400);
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
