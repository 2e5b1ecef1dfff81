// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files the user names (pictures, projects, player files, sound tracks) are read only when they
// are regular files. Opening a FIFO for reading waits for a writer for ever, a device such as
// /dev/zero never ends, and a directory reads as nothing useful; all of them are refused before
// a single byte is read.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

enum class FileKind {
  Missing,     // nothing by that name, or it cannot be looked at
  Regular,     // an ordinary file (a link to one counts as one)
  NotRegular,  // a directory, a FIFO, a socket, a device
};

// What the path names, looked at without opening it.
FileKind KindOfFile(const std::string& path);

// A descriptor open for reading on a regular file, in blocking mode, for readers that take a
// descriptor (libsndfile); -1 when the path names no regular file or cannot be opened. The caller
// closes it. Checked on the opened descriptor, as ReadRegularFile does.
int OpenRegularFile(const std::string& path);

// The whole content of a regular file of at most maxBytes. Nothing when the path names no
// regular file, cannot be read, or is larger. The check is made on the opened descriptor
// (opened without waiting), so a file swapped for a FIFO after a first look is refused too.
std::optional<std::vector<unsigned char>> ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Hands everything written on the file system that holds path (a file or a folder) to the disk,
// in one call; an empty answer when done, else the reason.
std::string SyncFileSystemOf(const std::string& path);

// The message for a named file that is not a regular file: the one the readers show for a file
// they do not know, followed directly by the full name.
std::string NotAFileMessage(const std::string& path);

// The largest file any reader takes in whole: far above any picture, project or player file
// the program writes, far below what would exhaust memory.
constexpr std::size_t kMaxReadBytes = std::size_t{512} << 20;

}  // namespace quillon
