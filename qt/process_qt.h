// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Programs run beside this one through QProcess: the video encoder fed on its standard input and
// the checker of its file.
#include <QByteArray>
#include <QProcess>

#include "platform/services.h"

namespace quillon {

class QtChildProcess : public ChildProcess {
 public:
  ~QtChildProcess() override;
  bool start(const std::string& program, const std::vector<std::string>& args, std::string& error) override;
  bool running() override { return p_.state() == QProcess::Running; }
  bool write(const char* data, std::size_t size) override;
  std::int64_t bytesToWrite() override { return p_.bytesToWrite(); }
  void waitForBytesWritten(int ms) override;
  bool finish(int ms, int& exitCode) override;
  void kill() override;
  std::string output() override;
  std::string errorOutput() override;

 private:
  void collect();
  QProcess p_;
  QByteArray out_, err_;
};

class QtProcessRunner : public ProcessRunner {
 public:
  std::unique_ptr<ChildProcess> create() override { return std::make_unique<QtChildProcess>(); }
};

}  // namespace quillon
