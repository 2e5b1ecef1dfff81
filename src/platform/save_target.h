// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a save really writes, and the unfinished files it leaves when it is cut short.
#include <string>

namespace quillon {

// The file a save onto path replaces: path itself, or for a symbolic link the file the chain of
// links ends at (which need not exist yet), so that the link stays and its target gets the new
// content. A chain that loops or runs too long is answered with path itself.
std::string SaveTarget(const std::string& path);

// Empty when the existing file at target may be replaced by this user, else the reason. A file
// the user may not write is refused, even in a folder where renaming over it would work.
std::string ReplaceRefusal(const std::string& target);

// The names of a save's unfinished file beside target: target + ".quillon-save." + the saving
// process's id + "." + 8 hex digits + "~", so that a later save can tell its own from others'.
std::string UnfinishedSaveName(const std::string& target, long processId, unsigned serial);

// Removes the unfinished files of earlier saves of target whose process is gone (a kill or a
// crash cut them short); files of a process still running are left to it.
void RemoveStaleSaves(const std::string& target);

}  // namespace quillon
