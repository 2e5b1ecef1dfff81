// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own dialogs (the file and colour dialogs, the progress dialog's button) speak the
// interface's language: Qt's catalogue for it from the system's Qt translations is installed
// while that language is shown, and none while English is, whose texts Qt's own are.
#include <QTranslator>
#include <memory>
#include <string>

namespace quillon {

class Fountain;

class QtDialogTexts {
 public:
  // Follows the language of f's interface from now on.
  explicit QtDialogTexts(Fountain& f);
  ~QtDialogTexts();
  QtDialogTexts(const QtDialogTexts&) = delete;
  QtDialogTexts& operator=(const QtDialogTexts&) = delete;
  // The language whose Qt catalogue is installed ("ru"), "" for none.
  const std::string& installed() const { return installed_; }

 private:
  void follow();
  Fountain& f_;
  QTranslator translator_;
  std::string installed_;
  // Cleared when this goes, so that a language switch after it touches nothing.
  std::shared_ptr<QtDialogTexts*> self_;
};

}  // namespace quillon
