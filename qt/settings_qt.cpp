// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_qt.h"

#include <QSettings>

namespace quillon {

namespace {
// Reads and writes string settings through one QSettings object, built at the first call and
// shared by all QtSettings instances.
QSettings& store() {
  static QSettings s(QStringLiteral("Quillon"), QStringLiteral("Quillon"));
  return s;
}
}  // namespace

std::string QtSettings::value(const std::string& key, const std::string& fallback) {
  // The fallback stands in for an absent key only; a key stored with empty text returns empty.
  return store().value(QString::fromStdString(key), QString::fromStdString(fallback)).toString().toStdString();
}

void QtSettings::setValue(const std::string& key, const std::string& value) {
  store().setValue(QString::fromStdString(key), QString::fromStdString(value));
}

}  // namespace quillon
