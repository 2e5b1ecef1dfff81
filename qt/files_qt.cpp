// SPDX-License-Identifier: GPL-3.0-or-later
#include "files_qt.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quillon {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

bool QtFilePatcher::open(const std::string& path) {
  close();
  // Only a recording file that exists is written into; a vanished one is not made anew.
  if (!QFileInfo(q(path)).isFile()) return false;
  file_.setFileName(q(path));
  // Unbuffered: every byte reaches the system before the next nozzle.
  if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
  path_ = path;
  return true;
}

bool QtFilePatcher::writeAt(std::int64_t offset, const std::string& bytes) {
  if (!file_.isOpen() || offset < 0) return false;
#ifdef Q_OS_UNIX
  // One system call per nozzle rather than a seek and a write: the recording makes 2048 a frame.
  return ::pwrite(file_.handle(), bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
         static_cast<ssize_t>(bytes.size());
#else
  if (!file_.seek(offset)) return false;
  return file_.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
#endif
}

void QtFilePatcher::close() {
  if (file_.isOpen()) file_.close();
  path_.clear();
}

}  // namespace quillon
