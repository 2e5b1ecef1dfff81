// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recent_files.h"

#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"
#include "ui/fountain.h"
#include "ui/project_commands.h"

namespace quillon {

namespace {

// Keeps the list of recent project files in the settings, one numbered key per place, and mirrors
// it in the menu. The settings hold the only lasting copy: a change reads the list, edits the copy
// and hands it to Store, which writes every place and redraws the menu. WireRecentFiles must run
// once the menu exists; from then on onProjectFile moves a saved or loaded path to the top, and a
// click loads its file or drops a missing one.
std::string KeyOf(int k) { return "recent/file" + std::to_string(k); }
constexpr const char* kFolderKey = "recent/folder";

// A path's folder, absolute, so that it still names the same place in a later run.
std::string FolderOf(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  // If no absolute path can be formed, the path is used as given instead of throwing.
  if (ec) p = path;
  return p.lexically_normal().parent_path().string();
}

std::vector<std::string> Stored(Fountain& f) {
  std::vector<std::string> out;
  if (!f.sv.settings) return out;
  for (int k = 0; k < kRecentFiles; ++k) {
    const std::string p = f.sv.settings->value(KeyOf(k));
    // Empty places are skipped, so gaps close up and the next Store writes the list without them.
    if (!p.empty()) out.push_back(p);
  }
  return out;
}

MenuItem& Item(Fountain& f, int k) {
  // The array must have kRecentFiles entries, and k must lie in 0..kRecentFiles-1; it is not
  // checked.
  MenuItem* items[] = {&f.frmMDI.mnuRecentFile0, &f.frmMDI.mnuRecentFile1, &f.frmMDI.mnuRecentFile2,
                       &f.frmMDI.mnuRecentFile3, &f.frmMDI.mnuRecentFile4, &f.frmMDI.mnuRecentFile5,
                       &f.frmMDI.mnuRecentFile6, &f.frmMDI.mnuRecentFile7};
  return *items[k];
}

void Show(Fountain& f, const std::vector<std::string>& files) {
  for (int k = 0; k < kRecentFiles; ++k) {
    MenuItem& item = Item(f, k);
    const bool has = k < static_cast<int>(files.size());
    item.setCaption(has ? std::to_string(k + 1) + " " + files[static_cast<std::size_t>(k)] : std::string());
    item.setVisible(has);
  }
  f.frmMDI.mnuRecent.setEnabled(!files.empty());
}

void Store(Fountain& f, const std::vector<std::string>& files) {
  // All places are written, unused ones as "", or a removed entry would come back on the next
  // read.
  if (f.sv.settings)
    for (int k = 0; k < kRecentFiles; ++k)
      f.sv.settings->setValue(KeyOf(k), k < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(k)] : "");
  Show(f, files);
}

}  // namespace

std::vector<std::string> RecentFiles(Fountain& f) { return Stored(f); }

std::string LastProjectFolder(Fountain& f) { return f.sv.settings ? f.sv.settings->value(kFolderKey) : std::string(); }

std::string ProjectDialogStart(Fountain& f, const std::string& lastChosen) {
  const std::string folder = LastProjectFolder(f);
  // With last folder "/p", a last choice of "/p/a.trm" is kept, while "/q/a.trm" gives "/p/".
  if (folder.empty() || (!lastChosen.empty() && FolderOf(lastChosen) == folder)) return lastChosen;
  // The separator at the end tells the dialog it is a folder to open, not a file to select.
  return (std::filesystem::path(folder) / "").string();
}

void WireRecentFiles(Fountain& f) {
  Show(f, Stored(f));
  f.onProjectFile = [&f](const std::string& path) {
    if (f.sv.settings) f.sv.settings->setValue(kFolderKey, FolderOf(path));
    // The new path goes first and its old entry is skipped: A, B, C becomes B, A, C when B is
    // saved. In a full list the oldest entry falls off.
    std::vector<std::string> files{path};
    for (const std::string& p : Stored(f))
      if (p != path && static_cast<int>(files.size()) < kRecentFiles) files.push_back(p);
    Store(f, files);
  };
  for (int k = 0; k < kRecentFiles; ++k)
    Item(f, k).Click = [&f, k] {
      // Read afresh at the click, since the list may have changed after the handlers were
      // attached.
      std::vector<std::string> files = Stored(f);
      if (k >= static_cast<int>(files.size())) return;
      const std::string path = files[static_cast<std::size_t>(k)];
      // Only a missing file leaves the list; other trouble is left to the load and its message.
      if (KindOfFile(path) == FileKind::Missing) {
        files.erase(files.begin() + k);
        Store(f, files);
        f.message(f.frmMDI.mnuEnglish.Checked() ? "The file " + path + " no longer exists; it leaves the list."
                                                : "Файл " + path + " не найден; он убран из списка последних файлов");
        return;
      }
      LoadProjectFile(f, path);
    };
}

}  // namespace quillon
