// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/autosave.h"

#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

#include "io/project_file.h"
#include "platform/recovery.h"
#include "ui/edit_journal.h"
#include "ui/fountain.h"
#include "ui/project_commands.h"

namespace quillon {

namespace {

namespace fs = std::filesystem;

// The project's own path travels inside the autosave under this key. OfferRecovery reads it and
// erases it again before the design is applied.
constexpr const char* kFileKey = "autosave.file";

// Only the last extension goes: "dir/show.v2.qln" gives "show.v2". A leading dot is part of the
// name, so ".qln" stays as it is.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

// Fixed at 16 digits, filled from the lowest one at the end: 255 becomes fourteen zeros and "ff".
std::string Hex(std::uint64_t v) {
  static const char* d = "0123456789abcdef";
  std::string s(16, '0');
  for (int k = 15; k >= 0; --k, v >>= 4) s[static_cast<std::size_t>(k)] = d[v & 15];
  return s;
}

// Depends on the bytes of the path alone, so the same project gets the same name in the next run.
// The unsigned char keeps bytes above 127 from being sign-extended, and the product wraps modulo
// 2^64.
std::uint64_t Fnv(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A name that is safe as a file name on every system the folder may sit on.
std::string Safe(std::string s) {
  for (char& c : s)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
        static_cast<unsigned char>(c) < 32)
      c = '_';
  // Long names cut to the same 60 bytes are still told apart by the path hash RecoveryName
  // appends.
  return s.substr(0, 60);
}

std::string PathIn(const std::string& folder, const std::string& name) { return folder + "/" + name + ".qln"; }

// The name this instance writes under and holds the lock of.
std::string& Current(Fountain& f) { return f.recoveryName; }

std::string When(const fs::path& p) {
  std::error_code ec;
  const auto t = fs::last_write_time(p, ec);
  if (ec) return "?";
  // The file clock may count from another epoch than the system clock, so the file's age is
  // measured on the first and applied to the present time of the second.
  const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      t - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  const std::time_t tt = std::chrono::system_clock::to_time_t(sys);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M", &tm);
  return buf;
}

}  // namespace

// Projects of the same name in two folders differ by the hash of the full path. A design without a
// file gets the process id, so two running instances do not share a name.
std::string RecoveryName(Fountain& f) {
  const std::string& file = f.journal.fileName();
  if (file.empty()) return "untitled-" + std::to_string(::getpid());
  return Safe(BaseName(file)) + "-" + Hex(Fnv(file));
}

// Answers with the reason when it gives up early, otherwise with what WriteWholeFile returns. The
// name is worked out anew each time, because the design's file name may have changed since the
// last autosave.
std::string WriteRecovery(Fountain& f) {
  if (!f.recovery) return "no recovery folder";
  const std::string folder = f.recovery->folder();
  if (folder.empty()) return "no recovery folder";
  if (!f.sv.writer) return "no file writer";
  std::string name = RecoveryName(f);
  std::string& current = Current(f);
  if (name != current) {
    // A second instance with the same project open keeps its own file.
    if (!f.recovery->lock(name)) name += "-" + std::to_string(::getpid());
    if (!f.recovery->lock(name)) return "the recovery file is held by another instance";
    // Done only after the new name is locked, so a refused lock leaves the previous autosave on
    // disk. It must also precede the assignment below, since RemoveRecovery finds the old file and
    // its lock through current.
    if (!current.empty()) RemoveRecovery(f);
    current = name;
  }
  auto doc = std::make_unique<ProjectImage>();
  TakeDocument(f, *doc);
  doc->extra.set(kFileKey, f.journal.fileName());
  // Checked before anything is written, so a design that is refused here does not touch the
  // existing recovery file.
  if (!ExtraUnwritable(doc->extra).empty() || doc->grafFile.find_first_of("\r\n") != std::string::npos)
    return "the design cannot be written as a project file";
  return WriteWholeFile(*f.sv.writer, PathIn(folder, name), LayoutText(*doc, LayoutKind::Project));
}

// An empty current means this instance has no recovery file, and nothing happens. The file is
// removed while the lock is still held, so another instance does not find it unlocked in between.
// A failed removal is ignored and the lock is released all the same.
void RemoveRecovery(Fountain& f) {
  std::string& current = Current(f);
  if (!f.recovery || current.empty()) return;
  const std::string folder = f.recovery->folder();
  std::error_code ec;
  if (!folder.empty()) fs::remove(PathIn(folder, current), ec);
  f.recovery->unlock(current);
  current.clear();
}

void AutosaveIfModified(Fountain& f) {
  if (f.journal.modified()) {
    const std::string why = WriteRecovery(f);
    (void)why;  // an autosave that cannot be written must not interrupt the user's work
  }
}

// Asks about the recovery files one by one in path order. Files that cannot be read as a project
// are passed over and stay in the folder.
void OfferRecovery(Fountain& f) {
  if (!f.recovery || !f.sv.messages) return;
  const std::string folder = f.recovery->folder();
  if (folder.empty()) return;
  std::error_code ec;
  std::vector<fs::path> files;
  // The list is complete before the first question, because the answers delete files from this
  // folder. A folder that cannot be opened gives an empty list through ec instead of an exception.
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".qln") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  const bool english = f.frmMDI.mnuEnglish.Checked();
  for (const fs::path& p : files) {
    const std::string name = p.stem().string();
    // A file held by another running instance is that instance's current autosave, not a leftover.
    if (name == Current(f) || f.recovery->heldElsewhere(name)) continue;
    auto img = std::make_unique<ProjectImage>();
    ReadError err;
    if (!ReadLayoutFile(p.string(), LayoutKind::Project, *img, err)) continue;
    const std::string original = img->extra.get(kFileKey);
    img->extra.erase(kFileKey);
    const bool hasOriginal = !original.empty() && fs::is_regular_file(original, ec);
    // A project saved at or after the autosave makes it outdated: an autosave from 12:00 and a
    // save at 12:05 raise no question. The autosave itself is not deleted.
    if (hasOriginal && fs::last_write_time(original, ec) >= fs::last_write_time(p, ec)) continue;
    const std::string shown = original.empty() ? (english ? "Untitled" : "Без имени") : original;
    const std::string text = english ? "An autosave of " + shown + " from " + When(p) + " was found. Recover it?"
                                     : "Найдено автосохранение проекта " + shown + " от " + When(p) + ". Восстановить?";
    std::vector<MessageBox::Button> buttons{{"recover", english ? "Recover" : "Восстановить"}};
    // Offered only while the original file exists, since that answer loads it.
    if (hasOriginal) buttons.push_back({"open", english ? "Open the saved file" : "Открыть сохранённый файл"});
    buttons.push_back({"discard", english ? "Discard" : "Удалить"});
    const std::string answer = f.sv.messages->ask(text, buttons, "recover", "");
    // This answer and "open" delete the autosave and go on to the next file; only "recover" ends
    // the loop.
    if (answer == "discard") {
      fs::remove(p, ec);
    } else if (answer == "open") {
      fs::remove(p, ec);
      LoadProjectFile(f, original);
    } else if (answer == "recover") {
      // Through the staged loader, as any load: the file was read and checked whole above.
      Surface picture;
      // A background picture that cannot be read does not stop the recovery: the design is then
      // applied with a null picture.
      const bool hasPicture = ReadBackgroundPicture(f.sv.images, img->grafFile, picture);
      ApplyProjectImage(f.ms, *img, hasPicture ? &picture : nullptr);
      InterfaceAfterLoad(f, LayoutKind::Project);
      f.extraRestored();
      f.journal.markUnsaved(original);
      // This instance takes the file over: it is rewritten by the next autosave and goes with
      // the next save or a clean quit.
      if (f.recovery->lock(name)) Current(f) = name;
      // The remaining files are left untouched, as a further recovery would replace the design
      // just loaded.
      return;
    }
    // Unanswered: kept for a later start, nothing loaded.
  }
}

}  // namespace quillon
