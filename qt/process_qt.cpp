// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_qt.h"

#include <QStringList>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quillon {

namespace {
// Only the end of a program's error output is ever shown.
constexpr int kKeptErrorBytes = 64 * 1024;
// The pipe holds this much when the system lets it (a third of a 720p frame): fewer wake-ups of
// both sides per frame than the default 64 KiB.
constexpr int kPipeBytes = 1 << 20;
}  // namespace

QtChildProcess::~QtChildProcess() {
  if (p_.state() != QProcess::NotRunning) {
    p_.kill();
    p_.waitForFinished(5000);
  }
  stopFeeding(false);
}

bool QtChildProcess::start(const std::string& program, const std::vector<std::string>& args, std::string& error) {
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "pipe: " + std::string(std::strerror(errno));
    return false;
  }
  ::fcntl(fds[1], F_SETPIPE_SZ, kPipeBytes);  // a smaller pipe only costs speed
  // A program that ends early makes a write fail with EPIPE, which must not end this one.
  std::signal(SIGPIPE, SIG_IGN);
  const int readEnd = fds[0];
  p_.setProgram(QString::fromStdString(program));
  p_.setArguments(list);
  p_.setStandardInputFile(QProcess::nullDevice());
  // dup2 leaves the new descriptor open across exec; the pipe's own ends close there.
  p_.setChildProcessModifier([readEnd] { ::dup2(readEnd, STDIN_FILENO); });
  p_.start(QIODevice::ReadOnly);
  const bool started = p_.waitForStarted(30000);
  ::close(readEnd);
  if (!started) {
    ::close(fds[1]);
    error = p_.errorString().toStdString();
    return false;
  }
  input_ = fds[1];
  feeder_ = std::thread([this] { feed(); });
  return true;
}

void QtChildProcess::feed() {
  for (;;) {
    std::string block;
    {
      std::unique_lock<std::mutex> lock(m_);
      cv_.wait(lock, [this] { return stop_ || closing_ || !queue_.empty(); });
      if (stop_ || queue_.empty()) break;  // stopped, or closing with everything written
      block = std::move(queue_.front());
      queue_.pop_front();
    }
    const char* p = block.data();
    std::size_t left = block.size();
    while (left > 0 && !broken_) {
      const ssize_t n = ::write(input_, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        std::lock_guard<std::mutex> lock(m_);
        broken_ = true;
        break;
      }
      p += n;
      left -= static_cast<std::size_t>(n);
      {
        // Under the lock, so that a waiter between its test and its sleep cannot miss it.
        std::lock_guard<std::mutex> lock(m_);
        queued_ -= n;
      }
      cv_.notify_all();
    }
    if (broken_) break;
  }
  std::lock_guard<std::mutex> lock(m_);
  queue_.clear();
  queued_ = 0;
  cv_.notify_all();
}

void QtChildProcess::stopFeeding(bool drain) {
  {
    std::lock_guard<std::mutex> lock(m_);
    (drain ? closing_ : stop_) = true;
  }
  cv_.notify_all();
  if (feeder_.joinable()) feeder_.join();
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

bool QtChildProcess::running() {
  // Polled, so that an end is seen without an event loop.
  if (p_.state() == QProcess::Running) p_.waitForFinished(0);
  return p_.state() == QProcess::Running;
}

bool QtChildProcess::write(const char* data, std::size_t size) {
  if (input_ < 0 || broken_ || p_.state() != QProcess::Running) return false;
  {
    std::lock_guard<std::mutex> lock(m_);
    queue_.emplace_back(data, size);
    queued_ += static_cast<std::int64_t>(size);
  }
  cv_.notify_all();
  return true;
}

void QtChildProcess::waitForBytesWritten(int ms) {
  {
    std::unique_lock<std::mutex> lock(m_);
    const std::int64_t before = queued_.load();
    cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return queued_.load() < before || broken_; });
  }
  collect();
}

bool QtChildProcess::finish(int ms, int& exitCode) {
  bool drained = false;
  {
    std::unique_lock<std::mutex> lock(m_);
    drained = cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return queued_.load() == 0 || broken_; });
  }
  if (!drained) {
    // A program that takes no more input in all that time is not going to end by itself.
    kill();
    exitCode = -1;
    return false;
  }
  stopFeeding(true);
  const bool ended = p_.state() == QProcess::NotRunning || p_.waitForFinished(ms);
  collect();
  exitCode = ended && p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
  return ended;
}

void QtChildProcess::kill() {
  if (p_.state() != QProcess::NotRunning) {
    p_.kill();
    p_.waitForFinished(10000);
  }
  stopFeeding(false);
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
