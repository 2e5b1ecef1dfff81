// SPDX-License-Identifier: GPL-3.0-or-later
// A program run beside this one: its input flows while the caller does other work, every byte
// arrives in order, and one that stops reading fails the writes without ending this program.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "process_qt.h"

using namespace quillon;

namespace {

std::string Pattern(std::size_t n, int seed) {
  std::string s(n, '\0');
  for (std::size_t k = 0; k < n; ++k) s[k] = static_cast<char>((k * 131 + static_cast<std::size_t>(seed)) & 0xFF);
  return s;
}

}  // namespace

TEST(ChildProcess, QueuedInputFlowsWithoutWaitingAndArrivesWhole) {
  QtChildProcess p;
  std::string why;
  // md5sum of what it read: every byte, in order, or the sum differs.
  ASSERT_TRUE(p.start("md5sum", {}, why)) << why;
  std::string all;
  for (int k = 0; k < 8; ++k) {
    const std::string block = Pattern(3 << 20, k);  // a 1280x720 rgb24 frame is 2.6 MiB
    all += block;
    ASSERT_TRUE(p.write(block.data(), block.size()));
  }
  // Nobody waits on the program, yet the queue empties: the bytes go while the caller works.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (p.bytesToWrite() > 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(p.bytesToWrite(), 0);
  int code = -1;
  ASSERT_TRUE(p.finish(30000, code));
  EXPECT_EQ(code, 0);
  QtChildProcess check;
  ASSERT_TRUE(check.start("md5sum", {}, why)) << why;
  ASSERT_TRUE(check.write(all.data(), all.size()));
  ASSERT_TRUE(check.finish(30000, code));
  EXPECT_EQ(p.output(), check.output());
  EXPECT_EQ(p.output().size(), 32u + 4u);  // the sum, "  -" and the line's end
}

TEST(ChildProcess, AProgramThatStopsReadingFailsTheWritesAndEndsCleanly) {
  struct Case {
    const char* program;
    std::vector<std::string> args;
    int exitCode;
  } cases[] = {{"head", {"-c", "1000"}, 0}, {"sh", {"-c", "echo refused >&2; exit 3"}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    QtChildProcess p;
    std::string why;
    ASSERT_TRUE(p.start(c.program, c.args, why)) << why;
    const std::string block = Pattern(1 << 20, 1);
    bool refused = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!refused && std::chrono::steady_clock::now() < until) {
      refused = !p.write(block.data(), block.size());
      p.waitForBytesWritten(50);
    }
    EXPECT_TRUE(refused);
    // The writes fail as the program closes its input, which may be a moment before its end is
    // noticed: finishing waits for that, and the program is gone then.
    int code = -1;
    EXPECT_TRUE(p.finish(10000, code));
    EXPECT_FALSE(p.running());
    EXPECT_EQ(code, c.exitCode);
    if (c.exitCode == 3) {
      EXPECT_EQ(p.errorOutput(), "refused\n");
    }
  }
}

TEST(ChildProcess, AMissingProgramIsSaidAtTheStart) {
  QtChildProcess p;
  std::string why;
  EXPECT_FALSE(p.start("/nonexistent/quillon-encoder", {}, why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(p.write("x", 1));
}
