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
  FormView(Form& form, QWidget* owner);
  Form& form() { return form_; }
  // The widget that shows control c.
  QWidget* widgetOf(Control* c) const;
  // Shows what changed in the window itself.
  void syncFromForm(Change what = Change::All);
  std::function<void()> onFrameMeasured;

 protected:
  void closeEvent(class QCloseEvent* e) override;
  void moveEvent(class QMoveEvent* e) override;
  void resizeEvent(class QResizeEvent* e) override;
  void mouseDoubleClickEvent(class QMouseEvent* e) override;
  void mousePressEvent(class QMouseEvent* e) override;
  void showEvent(class QShowEvent* e) override;

 private:
  void measureFrame();
  Form& form_;
  std::map<Control*, QWidget*> widgets_;
  bool syncing_ = false;
};

// The main window: the menu bar of frmMDI over its back colour.
class MainView : public QMainWindow {
 public:
  explicit MainView(Fountain& f);

 protected:
  void closeEvent(class QCloseEvent* e) override;
  void resizeEvent(class QResizeEvent* e) override;
  void moveEvent(class QMoveEvent* e) override;

 private:
  void syncFrame();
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

 private:
  Fountain& f_;
  MainView* main_;
  std::vector<FormView*> views_;
  QtFrameClock* clock_;
  class QTimer* relayout_;
};

}  // namespace quillon
