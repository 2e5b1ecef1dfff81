// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a test body where file permissions stop it: in a process of its own that gives up the
// administrator's rights when it has them (the administrator may write anything). Answers the
// body's verdict.
#include <functional>

#if __has_include(<sys/wait.h>)
#include <sys/wait.h>
#include <unistd.h>

namespace quillon::test {

inline bool Unprivileged(const std::function<bool()>& body) {
  if (geteuid() != 0) return body();
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quillon::test
#endif
