// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A socat pseudo-terminal pair for the serial link's tests: the program opens one end as a
// serial port, the test holds the other.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "app.h"

namespace quillon::test {

// Both ends of a socat pty pair: the program opens "prog" as port 3, the test holds "peer".
class PtyPair {
 public:
  PtyPair() {
    const QString socat = QStandardPaths::findExecutable("socat");
    if (socat.isEmpty()) return;
    prog_ = dir_.filePath("prog");
    peer_ = dir_.filePath("peer");
    socat_.start(socat, {"pty,raw,echo=0,link=" + prog_, "pty,raw,echo=0,link=" + peer_});
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !(QFileInfo::exists(prog_) && QFileInfo::exists(peer_))) WaitWithEvents(20);
    if (!QFileInfo::exists(peer_)) return;
    fd_ = ::open(peer_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ >= 0) {
      termios tio{};
      tcgetattr(fd_, &tio);
      cfmakeraw(&tio);
      tcsetattr(fd_, TCSANOW, &tio);
    }
  }
  ~PtyPair() {
    if (fd_ >= 0) ::close(fd_);
    stop();
  }
  bool ready() const { return fd_ >= 0; }
  QString prog() const { return prog_; }
  void send(const std::string& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  std::string receive() {
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) all.append(buf, static_cast<size_t>(n));
    return all;
  }
  void stop() {
    if (socat_.state() == QProcess::NotRunning) return;
    socat_.terminate();
    socat_.waitForFinished(3000);
  }

 private:
  QTemporaryDir dir_;
  QProcess socat_;
  QString prog_, peer_;
  int fd_ = -1;
};

}  // namespace quillon::test
