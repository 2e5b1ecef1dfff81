// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues installed with the program: a language there joins the built-in ones, and one
// the program has built in is never taken from there.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "languages_qt.h"

using namespace quillon;

namespace {

// Compiles a catalogue of one text, Камера in the view window, for a language into folder.
bool MakeCatalogue(const QTemporaryDir& folder, const QString& code, const QString& camera) {
  const QString ts = folder.filePath("quillon_" + code + ".ts");
  QFile file(ts);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write((R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language=")" + code + R"(" sourcelanguage="ru">
<context><name>frmView</name><message><source>Камера</source><translation>)" + camera +
              R"(</translation></message></context>
</TS>
)")
                 .toUtf8());
  file.close();
  return QProcess::execute(QStringLiteral(QUILLON_LRELEASE),
                           {"-silent", ts, "-qm", folder.filePath("quillon_" + code + ".qm")}) == 0;
}

}  // namespace

TEST(InstalledLanguages, AnInstalledCatalogueAddsItsLanguageButNeverReplacesABuiltInOne) {
  QTemporaryDir installed;
  ASSERT_TRUE(installed.isValid());
  ASSERT_TRUE(MakeCatalogue(installed, "xx", "[Kkaammeerraa]"));
  ASSERT_TRUE(MakeCatalogue(installed, "en", "Old camera"));
  QtLanguages languages(installed.path());
  const std::vector<std::string> codes = languages.available();
  for (const char* code : {"en", "xx"})
    EXPECT_EQ(std::count(codes.begin(), codes.end(), code), 1) << code;
  const struct {
    const char* code;
    const char* camera;
  } cases[] = {{"xx", "[Kkaammeerraa]"}, {"en", "Camera"}};
  for (const auto& c : cases) {
    const TextCatalogue* catalogue = languages.catalogue(c.code);
    ASSERT_NE(catalogue, nullptr) << c.code;
    EXPECT_EQ(catalogue->find("frmView", "Камера", ""), c.camera) << c.code;
  }
  // Without the folder the added language is gone.
  QtLanguages builtIn{QString()};
  EXPECT_EQ(builtIn.catalogue("xx"), nullptr);
}
