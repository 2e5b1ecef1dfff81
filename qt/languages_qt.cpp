// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages_qt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <QXmlStreamReader>

namespace quillon {

namespace {
// Finds, loads and lists the interface languages, and collects the source texts that contain
// numbered placeholders. Catalogues come from three places: the program's own resources, a folder
// named by an environment variable, and the installed folder. A request for a language goes
// through pathOf to a file, and the loaded catalogue is then kept for later requests. The
// placeholder texts are read from the English source file on first use and kept as well.
const QString kBuiltIn = QStringLiteral(":/i18n");
// The source file of the built-in English catalogue: its sources are every language's keys.
const QString kSources = QStringLiteral(":/i18n-sources/quillon_en.ts");

QString extraFolder() { return qEnvironmentVariable("QUILLON_TRANSLATIONS"); }

// Expects a name that passed the quillon_*.qm filter: quillon_de.qm loses 8 characters in front
// and 3 at the end, leaving "de".
std::string codeOf(const QString& fileName) {
  QString base = fileName;
  base.remove(0, QStringLiteral("quillon_").size());
  base.chop(QStringLiteral(".qm").size());
  return base.toStdString();
}
}  // namespace

std::string QtCatalogue::find(const std::string& context, const std::string& source,
                              const std::string& disambiguation) const {
  const QString t = translator_.translate(context.c_str(), source.c_str(),
                                          disambiguation.empty() ? nullptr : disambiguation.c_str());
  // A text without a translation comes back as a null QString, which becomes an empty string here.
  return t.toStdString();
}

#ifndef QUILLON_TRANSLATIONS_DIR
#define QUILLON_TRANSLATIONS_DIR ""
#endif
QtLanguages::QtLanguages() : installed_(QStringLiteral(QUILLON_TRANSLATIONS_DIR)) {}

// The first folder that has the file wins: the translator's own, then the built-in one, then the
// installed one. An empty path means no folder has it.
QString QtLanguages::pathOf(const std::string& language) const {
  const QString file = QStringLiteral("quillon_%1.qm").arg(QString::fromStdString(language));
  const QString folder = extraFolder();
  if (!folder.isEmpty() && QFile::exists(folder + "/" + file)) return folder + "/" + file;
  if (QFile::exists(kBuiltIn + "/" + file)) return kBuiltIn + "/" + file;
  if (!installed_.isEmpty() && QFile::exists(installed_ + "/" + file)) return installed_ + "/" + file;
  return {};
}

const TextCatalogue* QtLanguages::catalogue(const std::string& language) {
  auto it = loaded_.find(language);
  if (it != loaded_.end()) return it->second.get();
  const QString path = pathOf(language);
  auto c = std::make_unique<QtCatalogue>();
  if (path.isEmpty() || !c->load(path)) return nullptr;
  // loaded_ keeps ownership, so the pointer stays good as long as this object lives. Only
  // successes are stored; a language that failed is looked for again on the next call.
  return (loaded_[language] = std::move(c)).get();
}

std::vector<std::string> QtLanguages::available() {
  std::vector<std::string> codes;
  const QStringList filter{QStringLiteral("quillon_*.qm")};
  for (const QString& folder : {kBuiltIn, extraFolder(), installed_}) {
    if (folder.isEmpty()) continue;
    for (const QString& f : QDir(folder).entryList(filter, QDir::Files, QDir::Name)) {
      const std::string code = codeOf(f);
      // A language found in several folders is listed once, at its first place.
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
  }
  return codes;
}

std::vector<TextTemplate> QtLanguages::templates() {
  if (templatesRead_) return templates_;
  // Set before the file is opened, so a failed read is not repeated and later calls return the
  // same list.
  templatesRead_ = true;
  QFile file(kSources);
  if (!file.open(QIODevice::ReadOnly)) return templates_;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
      // In a .ts file a context's name comes before its messages, so this holds for the sources
      // that follow.
      context = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
      const QString s = xml.readElementText();
      static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
      // "%1 of %2" is kept; "100%" is not.
      if (s.contains(placeholder)) templates_.push_back({context.toStdString(), s.toStdString()});
    }
  }
  return templates_;
}

}  // namespace quillon
