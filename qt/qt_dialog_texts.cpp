// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_dialog_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "ui/fountain.h"

namespace quillon {

// Keeps Qt's own translation catalogue in step with the interface's language. The constructor adds
// a callback to onLanguageChanged and applies the current language; follow() swaps the translator
// when the wanted language differs. The callback holds only a weak pointer to self_, so once this
// object is gone it does nothing.
QtDialogTexts::QtDialogTexts(Fountain& f) : f_(f), self_(std::make_shared<QtDialogTexts*>(this)) {
  std::weak_ptr<QtDialogTexts*> weak = self_;
  auto follow = [weak] {
    if (auto p = weak.lock()) (*p)->follow();
  };
  f.onLanguageChanged.push_back(follow);
  this->follow();
}

QtDialogTexts::~QtDialogTexts() {
  *self_ = nullptr;
  self_.reset();
  if (!installed_.empty()) QCoreApplication::removeTranslator(&translator_);
}

void QtDialogTexts::follow() {
  std::string want = f_.translation.language();
  if (want.empty()) want = f_.frmMDI.mnuEnglish.Checked() ? "en" : "ru";
  // English becomes the empty string, which is also what installed_ holds when no catalogue is in
  // use.
  if (want == "en") want.clear();
  if (want == installed_) return;
  if (!installed_.empty()) QCoreApplication::removeTranslator(&translator_);
  // Cleared before loading, so after a failed load the next follow() tries again.
  installed_.clear();
  if (want.empty()) return;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Without the system's Qt catalogues the dialogs stay in Qt's English, as before.
  if (translator_.load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(want)), folder) &&
      QCoreApplication::installTranslator(&translator_))
    installed_ = want;
}

}  // namespace quillon
