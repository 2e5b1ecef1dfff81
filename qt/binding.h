// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generic Qt front end: the windows, the main window and the desktop that holds them. The
// controls inside a window are bound by their kind's binding (control_binding.h).
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "control_binding.h"

namespace quillon {

class Control;
class Form;
class Fountain;
class MenuItem;
class QtFrameClock;

// A tool window, the view window or the about box: the client area of one Form.
class FormView : public QWidget {
 public:
  // ownerView finds the widget that shows a window's owner (null: the main window).
  FormView(Form& form, QWidget* owner, std::function<QWidget*(Form*)> ownerView = nullptr);
  Form& form() { return form_; }
  // The widget that shows control c.
  QWidget* widgetOf(Control* c) const;
  // Shows what changed in the window itself.
  void syncFromForm(Change what = Change::All);
  // Called when the window manager's frame of the window differs from the one the form holds.
  std::function<void(int frameX, int titleY, int bottom)> onFrameMeasured;
  bool measured() const { return measured_; }
  // Takes a frame measured on another window of the same kind, in twips.
  void adoptFrame(int frameX, int titleY, int bottom);
  // The title bar and border the window asks the window manager for.
  static Qt::WindowFlags frameFlags(const Form& form);

 protected:
  void closeEvent(class QCloseEvent* e) override;
  void moveEvent(class QMoveEvent* e) override;
  void resizeEvent(class QResizeEvent* e) override;
  void mouseDoubleClickEvent(class QMouseEvent* e) override;
  void mousePressEvent(class QMouseEvent* e) override;
  void showEvent(class QShowEvent* e) override;

 private:
  void measureFrame();
  void followOwner();
  // Puts a newly shown window where its form says once its frame is known; true while the
  // window manager's reports are not to be taken as the user's moves.
  bool settlePlacement();
  Form& form_;
  std::function<QWidget*(Form*)> ownerView_;
  std::map<Control*, QWidget*> widgets_;
  bool syncing_ = false;
  bool measured_ = false;
  // The form's frame is one a window manager drew: this window's own or one of its kind's.
  bool frameKnown_ = false;
  bool placing_ = false;
  bool sizeSettling_ = false;  // shown less than a moment ago: a size reported now is not the user's
};

// The main window: the menu bar of frmMDI over its back colour.
class MainView : public QMainWindow {
 public:
  explicit MainView(Fountain& f);
  // Called after every move, resize and change of state (maximised, minimised) of the window.
  std::function<void()> frameChanged;

 protected:
  void closeEvent(class QCloseEvent* e) override;
  void resizeEvent(class QResizeEvent* e) override;
  void moveEvent(class QMoveEvent* e) override;
  void changeEvent(class QEvent* e) override;

 private:
  Fountain& f_;
};

// Every window of one Fountain on screen, and the frame clock that animates them.
class Desktop {
 public:
  explicit Desktop(Fountain& f);
  ~Desktop();
  MainView& mainView() { return *main_; }
  FormView* viewOf(Form& form) const;
  const QtFrameClock& frameClock() const { return *clock_; }
  // Loads the program as the desktop start does and arms the start timer.
  void start();
  // Applies the start layout at the main window's current place and size, as the window
  // manager reports them.
  void applyLayout();

 private:
  Fountain& f_;
  MainView* main_;
  std::vector<FormView*> views_;
  QWidget* viewOfForm(Form* form) const;
  QtFrameClock* clock_;
  class QTimer* relayout_;
  // The frame the last layout was applied at, looked at again once the window manager is quiet.
  class QTimer* recheck_;
  QRect laidOutAt_;
};

}  // namespace quillon
