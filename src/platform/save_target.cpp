// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save_target.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#if __has_include(<unistd.h>)
#include <signal.h>
#include <unistd.h>
#endif

namespace quillon {

namespace fs = std::filesystem;

namespace {

// Finds the file a save replaces, tells whether this user may write it, and names and clears the
// unfinished files beside it. UnfinishedSaveName and RemoveStaleSaves share this mark and one name
// layout. The second reads back the process id the first wrote, so a change of layout must be made
// in both.
constexpr const char* kUnfinishedMark = ".quillon-save.";

// True while a process with this id exists, as far as this user can tell.
bool ProcessRuns(long pid) {
#if __has_include(<unistd.h>)
  // Zero and negative ids address process groups in kill, not one process.
  if (pid <= 0) return false;
  if (kill(static_cast<pid_t>(pid), 0) == 0) return true;
  return errno != ESRCH;  // EPERM: it exists, under another user
#else
  (void)pid;
  return true;  // nothing to ask: keep every file
#endif
}

}  // namespace

std::string SaveTarget(const std::string& path) {
  fs::path p(path);
  // Linux gives up after 40 links; so do we.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p.string();
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) return path;
    // A relative link counts from its own folder: /a/link pointing to b/c gives /a/b/c.
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return path;
}

std::string ReplaceRefusal(const std::string& target) {
#if __has_include(<unistd.h>)
  std::error_code ec;
  if (!fs::exists(fs::status(target, ec)) || ec) return {};
  if (access(target.c_str(), W_OK) != 0) return std::string("the file is read-only: ") + std::strerror(errno);
#else
  (void)target;
#endif
  return {};
}

std::string UnfinishedSaveName(const std::string& target, long processId, unsigned serial) {
  char tail[48];
  // Process 123 and serial 10 end the name in 123.0000000a~.
  std::snprintf(tail, sizeof tail, "%ld.%08x~", processId, serial);
  return target + kUnfinishedMark + tail;
}

void RemoveStaleSaves(const std::string& target) {
  const fs::path t(target);
  const std::string prefix = t.filename().string() + kUnfinishedMark;
  const fs::path dir = t.parent_path().empty() ? fs::path(".") : t.parent_path();
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return;
  for (const fs::directory_entry& e : it) {
    const std::string name = e.path().filename().string();
    // The shortest tail has 11 characters: one digit, the dot, 8 hex digits and ~.
    if (name.size() <= prefix.size() + 10 || name.compare(0, prefix.size(), prefix) != 0 || name.back() != '~')
      continue;
    long pid = 0;
    const char* first = name.data() + prefix.size();
    const auto r = std::from_chars(first, name.data() + name.size(), pid);
    // The final ~ stops the parse inside the name, so r.ptr can be read; an id too large for long
    // is skipped.
    if (r.ec != std::errc() || r.ptr == first || *r.ptr != '.') continue;
    std::error_code kind;
    if (!fs::is_regular_file(e.symlink_status(kind)) || kind) continue;
    if (!ProcessRuns(pid)) fs::remove(e.path(), kind);
  }
}

}  // namespace quillon
