// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface languages as Qt Linguist catalogues: the ones built into the program
// (translations/*.ts, compiled by lrelease) and any quillon_<code>.qm in the folder named by
// QUILLON_TRANSLATIONS, so that a translator adds a language without building the program, and
// those installed with the program under share/quillon/translations.
#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <utility>

#include "platform/text_catalogue.h"

namespace quillon {

class QtCatalogue : public TextCatalogue {
 public:
  // False when path is no catalogue.
  bool load(const QString& path) { return translator_.load(path); }
  std::string find(const std::string& context, const std::string& source,
                   const std::string& disambiguation) const override;

 private:
  QTranslator translator_;
};

class QtLanguages : public Languages {
 public:
  // The installed folder is the one the package puts its catalogues in.
  QtLanguages();
  // A catalogue in installed adds a language; one the program has built in stays the built-in
  // one, so that an older installation beside a newer program cannot bring back old texts.
  explicit QtLanguages(QString installed) : installed_(std::move(installed)) {}
  const TextCatalogue* catalogue(const std::string& language) override;
  std::vector<std::string> available() override;
  std::vector<TextTemplate> templates() override;

 private:
  QString pathOf(const std::string& language) const;
  QString installed_;
  std::map<std::string, std::unique_ptr<QtCatalogue>> loaded_;
  std::vector<TextTemplate> templates_;
  bool templatesRead_ = false;
};

}  // namespace quillon
