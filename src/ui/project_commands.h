// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Файл" commands that save and load whole projects: the project file (.qln) both ways and
// the player file (.trm) import.
#include <string>
#include <vector>

#include "io/project_layout.h"
#include "platform/services.h"

namespace quillon {

class Fountain;

// The filters of the dialogs, as the menu commands offer them.
const std::vector<FileFilter>& ProjectFileFilters();
const std::vector<FileFilter>& PlayerFileFilters();

// A name typed without an extension gets ext (".qln").
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// The windows after a complete load: Solo off, every control, the sound track closed, the show
// stopped, the editor at the first scene and the timeline redrawn; for a project file also the
// camera program at its first scene.
void InterfaceAfterLoad(Fountain& f, LayoutKind kind);

// "Сохранить программу фонтана как  *.qln...".
void SaveProgFount_qln(Fountain& f);
// The project saved to its own file, or (askName, or a design never saved) to the file the save
// dialog names; true when it was written.
bool SaveProject(Fountain& f, bool askName);
// A project file loaded by its name, as if the open dialog had named it (recent files).
void LoadProjectFile(Fountain& f, const std::string& path);
// Before work is thrown away: with unsaved changes, asks whether to save them. True when the
// caller may go on (nothing unsaved, saved now, or let go); false on Cancel or a failed save.
bool MayDiscardDesign(Fountain& f);
// "Загрузить программу фонтана  *.qln...".
void LoadProgFount_qln(Fountain& f);
// "Загрузить программу фонтана  *.trm...".
void LoadProgFount_trm(Fountain& f);
// A file named on the command line: a player file (.trm) is imported, anything else loaded as a
// project, staged and checked as the menu commands do. False, with the load's message, when the
// file is refused.
bool OpenLayoutPath(Fountain& f, const std::string& path);

}  // namespace quillon
