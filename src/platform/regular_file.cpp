// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillon {

// Looks up, opens and reads paths, letting only regular files through to a reader. ReadRegularFile
// takes its descriptor from OpenRegularFile, so both refuse the same paths, while KindOfFile goes
// by the name alone and its answer may be outdated by the time of an open. SyncFileSystemOf stands
// apart and takes folders too.
FileKind KindOfFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileKind::Missing;
  return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::NotRegular;
}

std::string NotAFileMessage(const std::string& path) { return "Ошибка!  Неизвестный файл !  " + path; }

namespace {
// Closes what it holds on every way out of a function; -1 means it holds nothing.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

int OpenRegularFile(const std::string& path) {
  if (path.empty()) return -1;
  // O_NONBLOCK: opening a FIFO must not wait for its writer; the descriptor is then checked.
  Descriptor d{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (d.fd < 0) return -1;
  struct stat st {};
  if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  const int flags = ::fcntl(d.fd, F_GETFL);
  // Only O_NONBLOCK is cleared; the other status flags stay as they were.
  if (flags < 0 || ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return -1;
  const int fd = d.fd;
  // The caller owns fd now; left in d, it would be closed on return.
  d.fd = -1;
  return fd;
}

std::optional<std::vector<unsigned char>> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  Descriptor d{OpenRegularFile(path)};
  if (d.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) return std::nullopt;
  // Checked before reserve, so an oversized file costs no memory; exactly maxBytes is still
  // accepted.
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return std::nullopt;
  std::vector<unsigned char> data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  unsigned char buf[65536];
  for (;;) {
    const ssize_t n = ::read(d.fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    // A file that grows while it is read is held to the same limit.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) return std::nullopt;
    data.insert(data.end(), buf, buf + n);
  }
  return data;
}

std::string SyncFileSystemOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::strerror(errno);
#if defined(__linux__)
  const int r = ::syncfs(fd);
#else
  ::sync();
  const int r = 0;
#endif
  // The reason is taken before close, which may change errno.
  const std::string why = r == 0 ? std::string() : std::string(std::strerror(errno));
  ::close(fd);
  return why;
}

}  // namespace quillon
