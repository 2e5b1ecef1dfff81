// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long work on the desktop: a modal progress dialog with Cancel. Every update lets the event
// loop run, so the window keeps answering while the work goes on between events; the frame clock
// holds while the dialog is open.
#include <QElapsedTimer>
#include <memory>

#include "platform/services.h"

class QProgressDialog;

namespace quillon {

class QtProgressReporter : public ProgressReporter {
 public:
  QtProgressReporter();
  ~QtProgressReporter() override;
  void begin(const std::string& title, long long total) override;
  bool update(long long done, const std::string& detail) override;
  void end() override;
  QProgressDialog* dialog() const { return dialog_.get(); }

 private:
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer sinceEvents_;
  long long scale_ = 1;  // the dialog counts in int: totals past it are shown in steps
};

}  // namespace quillon
