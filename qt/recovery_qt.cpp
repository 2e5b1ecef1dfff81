// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery_qt.h"

#include <QDir>
#include <QStandardPaths>

namespace quillon {

namespace {
// Finds or makes the recovery folder and guards a name in it with a .lock file. lock() keeps the
// QLockFile in held_, so the lock lasts until unlock() or the end of the object, and
// heldElsewhere() asks whether someone else has it.
QString LockPath(const std::string& folder, const std::string& name) {
  return QString::fromStdString(folder) + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".lock");
}
}  // namespace

std::string QtRecoveryFolder::folder() {
  QString dir = qEnvironmentVariable("QUILLON_DATA_DIR");
  if (dir.isEmpty()) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) return {};
    dir = data + QStringLiteral("/recovery");
  }
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(dir)) return {};
  return dir.toStdString();
}

bool QtRecoveryFolder::lock(const std::string& name) {
  // Locks are not counted: after two calls for one name, a single unlock() lets it go.
  if (held_.count(name)) return true;
  const std::string dir = folder();
  if (dir.empty()) return false;
  auto l = std::make_unique<QLockFile>(LockPath(dir, name));
  // A lock whose process is gone is stale at once: QLockFile checks the process id it holds.
  l->setStaleLockTime(0);
  if (!l->tryLock(0)) return false;
  held_[name] = std::move(l);
  return true;
}

// Destroying the QLockFile releases the lock.
void QtRecoveryFolder::unlock(const std::string& name) { held_.erase(name); }

bool QtRecoveryFolder::heldElsewhere(const std::string& name) {
  if (held_.count(name)) return false;
  const std::string dir = folder();
  if (dir.empty()) return false;
  QLockFile l(LockPath(dir, name));
  l.setStaleLockTime(0);
  // Getting the lock proves that nobody held it, so it is given back at once.
  if (l.tryLock(0)) {
    l.unlock();
    return false;
  }
  // Other errors, such as no permission to write the lock file, do not count as held.
  return l.error() == QLockFile::LockFailedError;
}

}  // namespace quillon
