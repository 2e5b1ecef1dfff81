// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/project_commands.h"

#include <memory>

#include "io/player_import.h"
#include "io/project_file.h"
#include "model/records_ops.h"
#include "show/camera_program.h"
#include "ui/autosave.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"
#include "ui/program_editor_window.h"
#include "ui/program_window.h"

namespace quillon {

// Saves the design as a project file and loads project and player files into it. A load has two
// stages: the file and its background picture are read into separate buffers, and the model is
// changed only when that has succeeded, so a refused file leaves the design as it was. The windows
// are then brought in line with the model, and for a project file the journal and the recent-files
// hook learn the path. A save runs all its checks before it writes, and marks the design saved
// only after the write. The menu loads first ask MayDiscardDesign, which may itself call
// SaveProject.
const std::vector<FileFilter>& ProjectFileFilters() {
  static const std::vector<FileFilter> f{{"QLN Files(*.qln)", "*.qln"}, {"All Files(*.*)", "*.*"}};
  return f;
}

const std::vector<FileFilter>& PlayerFileFilters() {
  static const std::vector<FileFilter> f{{"TRM Files(*.trm)", "*.trm"}, {"All Files(*.*)", "*.*"}};
  return f;
}

// The dot is looked for in the name alone, so "/a.b/show" becomes "/a.b/show.qln" while "show.v2"
// stays as it is. A path that ends in a separator has no name and comes back unchanged.
std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (name >= path.size() || path.find('.', name) != std::string::npos) return path;
  return path + ext;
}

void SaveProgFount_qln(Fountain& f) { SaveProject(f, true); }

bool SaveProject(Fountain& f, bool askName) {
  ModelState& m = f.ms;
  PutProject(m, f.frmView.chkRotation.Value() == 1);
  // An empty path stands for both cases that need the dialog: askName, and a design that has no
  // file yet.
  std::string path = askName ? std::string() : f.journal.fileName();
  if (path.empty()) {
    if (!f.sv.files) return false;
    std::optional<std::string> chosen =
        f.sv.files->save("Сохранить программу фонтана", ProjectFileFilters(), f.frmMDI.dlgSaveFileName);
    if (!chosen) return false;
    path = WithDefaultExtension(*chosen, ".qln");
    f.frmMDI.dlgSaveFileName = path;
  }
  // A line end inside the path would split its line and shift every value after it.
  if (m.pool.GrafFile.find_first_of("\r\n") != std::string::npos) {
    f.message("Ошибка!  Файл " + path + " не сохранён: путь к изображению фона содержит перевод строки");
    return false;
  }
  f.beats.projectSaving(path);
  // The result is the reason for a refusal, empty when there is none. It is checked before the
  // write, so a refusal leaves the file on disk untouched.
  const std::string badExtra = ExtraUnwritable(m.extra);
  if (!badExtra.empty()) {
    f.message("Ошибка!  Файл " + path + " не сохранён: " + badExtra);
    return false;
  }
  if (!f.sv.writer) {
    f.message("Ошибка!  Файл " + path + " не сохранён: запись файлов недоступна");
    return false;
  }
  // An empty string means success. On failure the journal still counts the design as unsaved and
  // the recovery copy stays, and the false result stops a load that was waiting for this save.
  const std::string error = WriteWholeFile(*f.sv.writer, path, ProjectFileText(m));
  if (!error.empty()) {
    f.message("Ошибка!  Файл " + path + " не сохранён: " + error);
    return false;
  }
  // These steps wait for a successful write: the recovery copy may go only once the project file
  // holds the work.
  f.journal.markSaved(path);
  RemoveRecovery(f);
  if (f.onProjectFile) f.onProjectFile(path);
  return true;
}

namespace {

bool StageLoadFrom(Fountain& f, LayoutKind kind, const std::string& path, ProjectImage& img, Surface& picture,
                   bool& hasPicture);

// Reads the file named by the open dialog (or given) and its background picture; nothing in
// the program changes here. False when the dialog was cancelled or the file refused (with its
// message).
bool StageLoad(Fountain& f, LayoutKind kind, ProjectImage& img, std::string& path, Surface& picture,
               bool& hasPicture) {
  // path works both ways: when empty it receives the name chosen in the dialog, which the caller
  // later needs for the journal; when given, no dialog opens.
  if (path.empty()) {
    if (!f.sv.files) return false;
    const std::vector<FileFilter>& filters = kind == LayoutKind::Project ? ProjectFileFilters() : PlayerFileFilters();
    std::optional<std::string> chosen = f.sv.files->open("Загрузить программу фонтана", filters, f.frmMDI.dlgOpenFileName);
    if (!chosen) return false;
    path = *chosen;
  }
  // Set before the file is read, so the dialog remembers the name even if the file is refused.
  f.frmMDI.dlgOpenFileName = path;
  return StageLoadFrom(f, kind, path, img, picture, hasPicture);
}

bool StageLoadFrom(Fountain& f, LayoutKind kind, const std::string& path, ProjectImage& img, Surface& picture,
                   bool& hasPicture) {
  ReadError err;
  if (!ReadLayoutFile(path, kind, img, err)) {
    f.message(ReadErrorMessage(path, err));
    return false;
  }
  // A picture that cannot be read does not refuse the file. The flag makes the caller pass a null
  // picture and report it after the load.
  hasPicture = ReadBackgroundPicture(f.sv.images, img.grafFile, picture);
  return true;
}

void ReportMissingPicture(Fountain& f, const std::string& grafFile, bool hasPicture) {
  // An empty name means the design has no background picture, so there is nothing to report.
  if (!grafFile.empty() && !hasPicture)
    f.message("Изображение фона " + grafFile + " не загружено; программа фонтана загружена без него");
}

}  // namespace

// The loaded image must already be applied to the model, as the controls are filled from it here.
void InterfaceAfterLoad(Fountain& f, LayoutKind kind) {
  f.frmSwitchGroupe.chkSolo.setValue(0);
  SetInterfaceProject(f);
  f.frmParam.sound.CloseAudio();
  f.frmParam.optSinhronization(0).setValue(true);
  f.frmProgram.optStopProgr.setValue(true);
  f.frmParam.hsbCtScen.setValue(0);
  if (kind == LayoutKind::Project) InterfaceScen(f);  // the slider raises nothing when it stood at 0
  if (kind == LayoutKind::Project) f.frmProgrKam.hsbCtScenKam.setValue(0);
  BigIndicator(f);
  if (kind == LayoutKind::Project) {
    // The camera scene's values are brought up to date in the model before its editor shows them.
    // A player file brings no camera program, so this step is left out for it.
    VarProgKam(f.ms);
    f.frmProgrKam.InterfaceScenKam();
  }
}

namespace {

// A load of either kind: staged and checked whole, then applied and shown. The unsaved design
// is offered for saving first.
void LoadLayout(Fountain& f, LayoutKind kind, std::string path = {}) {
  // Asked before the open dialog appears. Cancel, or a save that fails, ends the load with the
  // design intact.
  if (!MayDiscardDesign(f)) return;
  auto img = std::make_unique<ProjectImage>();
  Surface picture;
  bool hasPicture = false;
  if (!StageLoad(f, kind, *img, path, picture, hasPicture)) return;
  (kind == LayoutKind::Project ? ApplyProjectImage : ApplyPlayerImage)(f.ms, *img, hasPicture ? &picture : nullptr);
  InterfaceAfterLoad(f, kind);
  // A player file carries no extra settings: the import keeps them, as it keeps the rest of the
  // design the file does not carry (the camera program, show parameters 20..49).
  if (kind == LayoutKind::Project) {
    // With a player file the journal is not told of the load, so it goes on naming the project
    // file it had, and a later save without the dialog goes there.
    f.extraRestored();
    f.journal.markSaved(path);
    if (f.onProjectFile) f.onProjectFile(path);
  }
  ReportMissingPicture(f, img->grafFile, hasPicture);
}

}  // namespace

// Unlike the menu loads, this does not ask about unsaved changes; a caller with work to protect
// calls MayDiscardDesign first.
bool OpenLayoutPath(Fountain& f, const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  std::string ext = dot == std::string::npos ? std::string() : path.substr(dot);
  // Lower-cases ASCII letters alone, so "show.TRM" counts as a player file whatever the locale.
  // With no dot, or another ending, the file is read as a project.
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const LayoutKind kind = ext == ".trm" ? LayoutKind::Player : LayoutKind::Project;
  auto img = std::make_unique<ProjectImage>();
  Surface picture;
  bool hasPicture = false;
  if (!StageLoadFrom(f, kind, path, *img, picture, hasPicture)) return false;
  f.frmMDI.dlgOpenFileName = path;
  (kind == LayoutKind::Project ? ApplyProjectImage : ApplyPlayerImage)(f.ms, *img, hasPicture ? &picture : nullptr);
  InterfaceAfterLoad(f, kind);
  if (kind == LayoutKind::Project) {
    f.extraRestored();
    f.journal.markSaved(path);
    if (f.onProjectFile) f.onProjectFile(path);
  }
  ReportMissingPicture(f, img->grafFile, hasPicture);
  return true;
}

void LoadProgFount_qln(Fountain& f) { LoadLayout(f, LayoutKind::Project); }

void LoadProgFount_trm(Fountain& f) { LoadLayout(f, LayoutKind::Player); }

// The given path skips the dialog, but the question about unsaved changes is still asked.
void LoadProjectFile(Fountain& f, const std::string& path) { LoadLayout(f, LayoutKind::Project, path); }

bool MayDiscardDesign(Fountain& f) {
  // Without a message service nobody can be asked, and the caller goes on as if the changes had
  // been let go.
  if (!f.journal.modified() || !f.sv.messages) return true;
  const bool english = f.frmMDI.mnuEnglish.Checked();
  std::string name = f.journal.fileName();
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  if (name.empty()) name = english ? "Untitled" : "Без имени";
  const std::string text = english ? "Save changes to " + name + "?" : "Сохранить изменения в " + name + "?";
  const std::vector<MessageBox::Button> buttons =
      english ? std::vector<MessageBox::Button>{{"save", "Save"}, {"discard", "Discard"}, {"cancel", "Cancel"}}
              : std::vector<MessageBox::Button>{{"save", "Сохранить"}, {"discard", "Не сохранять"}, {"cancel", "Отмена"}};
  // The answer is a button's id, not its caption, so the tests below hold in both languages.
  const std::string answer = f.sv.messages->ask(text, buttons, "save", "discard");
  if (answer == "discard") return true;
  // A design without a file opens the save dialog here; cancelling that dialog gives false, and
  // the work is kept.
  if (answer == "save") return SaveProject(f, false);
  return false;
}

}  // namespace quillon
