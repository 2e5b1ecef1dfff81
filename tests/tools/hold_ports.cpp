// SPDX-License-Identifier: GPL-3.0-or-later
// Holds UDP ports as another program on the machine would (a lighting console, a DMX daemon),
// then runs a command and returns its status: hold_ports PORT... -- COMMAND ARG...
// Each port is bound on every address without address sharing, so no other socket can bind it
// anywhere; a port that something else already holds is busy anyway and is left to it.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  int k = 1;
  std::vector<int> held;
  for (; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
    char* end = nullptr;
    const long port = std::strtol(argv[k], &end, 10);
    if (*end != '\0' || port < 1 || port > 65535) {
      std::fprintf(stderr, "hold_ports: not a port: %s\n", argv[k]);
      return 2;
    }
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
      std::perror("hold_ports: socket");
      return 2;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      std::printf("hold_ports: holding UDP %ld\n", port);
      held.push_back(fd);
    } else if (errno == EADDRINUSE) {
      std::printf("hold_ports: UDP %ld is held by another program already\n", port);
      close(fd);
    } else {
      std::fprintf(stderr, "hold_ports: cannot bind UDP %ld: %s\n", port, std::strerror(errno));
      return 2;
    }
  }
  if (k + 1 >= argc) {
    std::fprintf(stderr, "usage: hold_ports PORT... -- COMMAND ARG...\n");
    return 2;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("hold_ports: fork");
    return 2;
  }
  if (child == 0) {
    for (int fd : held) close(fd);
    execvp(argv[k + 1], argv + k + 1);
    std::perror("hold_ports: exec");
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) {
      std::perror("hold_ports: wait");
      return 2;
    }
  for (int fd : held) close(fd);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  std::fprintf(stderr, "hold_ports: the command ended by signal %d\n", WTERMSIG(status));
  return 1;
}
