// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Последние файлы": the last projects saved or loaded, newest first, kept in the settings.
#include <string>
#include <vector>

namespace quillon {

class Fountain;

constexpr int kRecentFiles = 8;

// Fills the menu from the settings and wires its items and the hook of saves and loads.
void WireRecentFiles(Fountain& f);
// The list as the menu shows it.
std::vector<std::string> RecentFiles(Fountain& f);
// The folder of the project last loaded or saved, in this run or an earlier one; "" for none.
std::string LastProjectFolder(Fountain& f);
// Where a project or player file dialog starts: on lastChosen (the file last chosen in it) when
// that lies in the folder of the last project, else in that folder itself.
std::string ProjectDialogStart(Fountain& f, const std::string& lastChosen);

}  // namespace quillon
