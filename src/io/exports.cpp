// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/exports.h"

#include <limits>

#include "io/bitmap.h"

namespace quillon {

namespace {

void tell(const ExportServices& sv, const std::string& text) {
  if (sv.messages) sv.messages->error(text);
}

std::string because(const std::string& reason) { return reason.empty() ? std::string() : " (" + reason + ")"; }

// Low byte first: 300 becomes the bytes 44 and 1.
std::string le16(Long v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 255), static_cast<char>(u >> 8)};
}

}  // namespace

std::string AnimationFrameName(const std::string& folder, Long counter) {
  std::string digits = std::to_string(counter < 0 ? 0 : counter);
  // Counter 42 gives 000042; a counter of seven digits or more is kept whole.
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  std::string name = folder;
  if (!name.empty() && name.back() != '/' && name.back() != '\\') name += '/';
  return name + "Кадр " + digits + ".bmp";
}

Byte TplHeadByte(Single Hproz) {
  // 50 percent gives 129; 100 percent gives 258, which the clamp holds to 255.
  return static_cast<Byte>(Clamp<Long>(CLng(static_cast<double>(Hproz) * 2.58), 0, 255));
}

std::string NewTplFile() { return le16(0) + static_cast<char>(78); }

void SaveFrmGraph(const Surface& view, const ExportServices& sv) {
  if (!sv.dialogs || !sv.writer) return;
  const auto path = sv.dialogs->save("Сохранить изображение", {{"BMP Files", "*.bmp"}, {"All Files", "*.*"}});
  if (!path) return;
  std::string reason;
  if (!sv.writer->save(*path, EncodeBmp(view), &reason))
    tell(sv, "Не удалось сохранить изображение " + *path + because(reason));
}

bool ChooseAnimationFolder(ExportState& ex, const ExportServices& sv) {
  if (!sv.dialogs) return false;
  std::string start = ex.AnimFolder;
  if (start.empty() && sv.settings) start = sv.settings->value(kAnimFolderKey);
  const auto folder = sv.dialogs->folder("Папка кадров анимации", start);
  if (!folder || folder->empty()) return false;
  ex.AnimFolder = *folder;
  if (sv.settings) sv.settings->setValue(kAnimFolderKey, *folder);
  return true;
}

bool CreateTPLfile(ExportState& ex, const ExportServices& sv) {
  if (!sv.dialogs || !sv.writer) return false;
  const auto path = sv.dialogs->save("Создать TPL файл", {{"TPL Files", "*.tpl"}, {"All Files", "*.*"}});
  if (!path) return false;
  // The old recording's handle must go before its file is replaced under it.
  if (sv.recording) sv.recording->close();
  std::string reason;
  if (!sv.writer->save(*path, NewTplFile(), &reason)) {
    tell(sv, "Не удалось создать TPL файл " + *path + because(reason));
    return false;
  }
  // The state moves to the new file only once it is written, so a failure keeps the old name. The
  // -1 makes the first recorded step write the header.
  ex.TplFile = *path;
  ex.CtZapis = 0;
  ex.TplHeader = -1;
  return true;
}

void RecordTplStep(ExportState& ex, const PlaybackState& play, Single Hproz, ExportTickPanel& panel,
                   const ExportServices& sv) {
  // Stopping the show or clearing the mark restarts the count, so the next recorded byte goes to
  // the first data position again.
  if (!play.Pusk || !panel.mnuCreateTPL.Checked()) {
    ex.CtZapis = 0;
    return;
  }
  if (ex.CtZapis == std::numeric_limits<Long>::max()) return;
  ex.CtZapis += 1;
  const Long frames = play.KadrPos + 1;
  // Past 16 bits the header cannot say where the recording ends: nothing more is written.
  if (frames > 32767 || frames < -32768) return;
  FilePatcher* file = sv.recording;
  bool written = file != nullptr;
  // CreateTPLfile leaves the recording closed, so the first step after it opens the new file here;
  // a changed name also reopens it.
  if (written && (!file->isOpen() || file->path() != ex.TplFile)) {
    written = file->open(ex.TplFile);
    ex.TplHeader = -1;
  }
  // The header changes once a frame; the file reads the same whether it is rewritten per nozzle.
  if (written && ex.TplHeader != frames) {
    written = file->writeAt(0, le16(frames));
    // The frame count is remembered only after a successful write.
    ex.TplHeader = written ? frames : -1;
  }
  // CtZapis is already raised to 1 for the first head, which lands at offset 3, just past the two
  // header bytes and the constant 78.
  if (written)
    written = file->writeAt(static_cast<std::int64_t>(ex.CtZapis) + 2, std::string(1, static_cast<char>(TplHeadByte(Hproz))));
  if (written) return;
  // A recording with holes would play wrong without anyone knowing: stop it and say so, once.
  if (file) file->close();
  panel.mnuCreateTPL.setChecked(false);
  ex.CtZapis = 0;
  tell(sv, "Не удалось записать TPL файл " + ex.TplFile + ". Запись остановлена.");
}

void SyncAnimationFrames(ExportState& ex, const ExportServices& sv) {
  if (!ex.AnimUnsynced) return;
  ex.AnimUnsynced = false;
  std::string reason;
  if (sv.writer && !sv.writer->syncSaved(&reason))
    tell(sv, "Не удалось записать кадр анимации " + ex.AnimFolder + because(reason) + ".");
}

void AnimationFrameStep(ExportState& ex, const PlaybackState& play, const Surface& view, ExportTickPanel& panel,
                        const ExportServices& sv, bool trackPlaying, std::string* bitmap) {
  // The frames are written without waiting for the disk, each whole under its name or absent;
  // they are handed to the disk together when the recording ends (the mark off, or the show and
  // the track stopped), not one sync a frame.
  const bool running = play.Pusk || trackPlaying;
  if (!running || !panel.mnuAnimation.Checked()) SyncAnimationFrames(ex, sv);
  if (!running) return;
  if (panel.mnuAnimation.Checked()) {
    const std::string name = AnimationFrameName(ex.AnimFolder, ex.CtKadrAnim);
    std::string reason = "нет записи файлов";
    std::string own;
    std::string& bytes = bitmap ? *bitmap : own;
    EncodeBmp(view, bytes);
    const bool saved = sv.writer && sv.writer->saveUnsynced(name, bytes, &reason);
    if (saved) ex.AnimUnsynced = true;
    if (!saved) {
      // One message, and the animation off: a folder that cannot be written would otherwise
      // fail again on every frame.
      panel.mnuAnimation.setChecked(false);
      tell(sv, "Не удалось записать кадр анимации " + name + because(reason) + ". Анимация выключена.");
    }
  }
  if (ex.CtKadrAnim < std::numeric_limits<Long>::max()) ex.CtKadrAnim += 1;
}

}  // namespace quillon
