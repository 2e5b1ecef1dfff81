// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Programs run beside this one through QProcess: the video encoder fed on its standard input and
// the checker of its file.
#include <QByteArray>
#include <QProcess>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services.h"

namespace quillon {

// The program's standard input is a pipe of our own, fed by a thread of its own with blocking
// writes: the bytes queued flow to the program while the caller goes on (an encoder takes frames
// while the next is drawn), which QProcess's own input channel does only inside its waits.
class QtChildProcess : public ChildProcess {
 public:
  ~QtChildProcess() override;
  bool start(const std::string& program, const std::vector<std::string>& args, std::string& error) override;
  bool running() override;
  bool write(const char* data, std::size_t size) override;
  std::int64_t bytesToWrite() override { return queued_.load(); }
  void waitForBytesWritten(int ms) override;
  bool finish(int ms, int& exitCode) override;
  void kill() override;
  std::string output() override;
  std::string errorOutput() override;

 private:
  void collect();
  void feed();
  // Ends the feeding thread: with close, once the queue is written; else at once, the rest
  // dropped. The write end is closed either way, which the program reads as the end of input.
  void stopFeeding(bool drain);
  QProcess p_;
  QByteArray out_, err_;
  int input_ = -1;  // the write end of the program's standard input
  std::thread feeder_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::string> queue_;
  std::atomic<std::int64_t> queued_{0};
  bool closing_ = false, stop_ = false;
  std::atomic<bool> broken_{false};  // a write failed: the program no longer reads
};

class QtProcessRunner : public ProcessRunner {
 public:
  std::unique_ptr<ChildProcess> create() override { return std::make_unique<QtChildProcess>(); }
};

}  // namespace quillon
