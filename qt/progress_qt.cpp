// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_qt.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <climits>

namespace quillon {

// Shows long work in a modal dialog: begin() builds it, update() moves it and returns false once
// the user has cancelled, and end() destroys it. Updates also run pending events, so a click on
// Cancel gets noticed. The destructor is defined here because unique_ptr needs the complete
// QProgressDialog to delete it.
QtProgressReporter::QtProgressReporter() = default;
QtProgressReporter::~QtProgressReporter() = default;

void QtProgressReporter::begin(const std::string& title, long long total) {
  // A total of 5000000000 gives 2 + 1 = 3, so the range ends at 1666666666, which fits an int.
  scale_ = total > INT_MAX ? total / INT_MAX + 1 : 1;
  dialog_ = std::make_unique<QProgressDialog>(QString::fromStdString(title), QStringLiteral("Отмена"), 0,
                                              static_cast<int>(total / scale_));
  dialog_->setWindowTitle(QString::fromStdString(title));
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setMinimumDuration(0);
  // With these two off, reaching the maximum does not reset or hide the dialog; it stays until
  // end().
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumWidth(420);
  dialog_->setValue(0);
  dialog_->show();
  QCoreApplication::processEvents();
  sinceEvents_.start();
}

bool QtProgressReporter::update(long long done, const std::string& detail) {
  if (!dialog_) return true;
  dialog_->setLabelText(QString::fromStdString(detail));
  dialog_->setValue(static_cast<int>(done / scale_));
  // The events are let in a few dozen times a second, not after every frame of a small export.
  if (sinceEvents_.elapsed() >= 30) {
    QCoreApplication::processEvents();
    sinceEvents_.restart();
  }
  return !dialog_->wasCanceled();
}

void QtProgressReporter::end() { dialog_.reset(); }

}  // namespace quillon
