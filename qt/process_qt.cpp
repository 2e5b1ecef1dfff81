// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_qt.h"

#include <QStringList>

namespace quillon {

namespace {
// Only the end of a program's error output is ever shown.
constexpr int kKeptErrorBytes = 64 * 1024;
}

QtChildProcess::~QtChildProcess() {
  if (p_.state() != QProcess::NotRunning) {
    p_.kill();
    p_.waitForFinished(5000);
  }
}

bool QtChildProcess::start(const std::string& program, const std::vector<std::string>& args, std::string& error) {
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  p_.setProgram(QString::fromStdString(program));
  p_.setArguments(list);
  p_.start(QIODevice::ReadWrite);
  if (!p_.waitForStarted(30000)) {
    error = p_.errorString().toStdString();
    return false;
  }
  return true;
}

bool QtChildProcess::write(const char* data, std::size_t size) {
  if (p_.state() != QProcess::Running) return false;
  return p_.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
}

void QtChildProcess::waitForBytesWritten(int ms) {
  p_.waitForBytesWritten(ms);
  collect();
}

bool QtChildProcess::finish(int ms, int& exitCode) {
  p_.closeWriteChannel();
  const bool ended = p_.state() == QProcess::NotRunning || p_.waitForFinished(ms);
  collect();
  exitCode = ended && p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
  return ended;
}

void QtChildProcess::kill() {
  if (p_.state() == QProcess::NotRunning) return;
  p_.kill();
  p_.waitForFinished(10000);
  collect();
}

void QtChildProcess::collect() {
  out_ += p_.readAllStandardOutput();
  err_ += p_.readAllStandardError();
  if (err_.size() > kKeptErrorBytes) err_ = err_.right(kKeptErrorBytes);
}

std::string QtChildProcess::output() {
  collect();
  return out_.toStdString();
}

std::string QtChildProcess::errorOutput() {
  collect();
  return err_.toStdString();
}

}  // namespace quillon
