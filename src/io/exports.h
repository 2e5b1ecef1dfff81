// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three ways out of the program: the view as a bitmap, the animation frames of a running
// show and the player recording of every nozzle's head.
#include <string>

#include "app/export_state.h"
#include "app/playback_state.h"
#include "controls/menu_item.h"
#include "controls/surface.h"
#include "platform/services.h"

namespace quillon {

// The menu items whose check marks switch the exports of a running show; a step that cannot
// write clears its mark, so that it does not fail again on the next frame.
struct ExportTickPanel {
  MenuItem& mnuAnimation;  // "Создать анимацию..."
  MenuItem& mnuCreateTPL;  // "Создать TPL файл..."
};

// The file services the exports write through.
struct ExportServices {
  FileDialog* dialogs = nullptr;
  BinaryFileWriter* writer = nullptr;
  FilePatcher* recording = nullptr;
  MessageBox* messages = nullptr;
  Settings* settings = nullptr;
};

inline ExportServices ExportServicesOf(const Services& sv) {
  return ExportServices{sv.files, sv.binaryFiles, sv.patcher, sv.messages, sv.settings};
}

// The settings key of the animation folder.
inline constexpr const char* kAnimFolderKey = "animation/folder";

// folder + "Кадр " + the counter in at least six digits + ".bmp".
std::string AnimationFrameName(const std::string& folder, Long counter);
// The recording byte of a head in percent: x 2.58 to the nearest integer (halves to even), 0..255.
Byte TplHeadByte(Single Hproz);
// A new recording: frame position 0 (two bytes) and the constant 78.
std::string NewTplFile();

// "Сохранить изображение  как  *.bmp...": the view picture as a bitmap under a chosen name.
// A cancelled dialog ends silently; a failed write says so.
void SaveFrmGraph(const Surface& view, const ExportServices& sv);
// The folder dialog of "Создать анимацию...", preset to the last folder used. True when a folder
// was chosen (it becomes AnimFolder and is kept in the settings).
bool ChooseAnimationFolder(ExportState& ex, const ExportServices& sv);
// "Создать TPL файл..." setting its mark: a new recording file under a chosen name. False when
// there is no recording (dialog cancelled, file not written); the caller clears the mark.
bool CreateTPLfile(ExportState& ex, const ExportServices& sv);
// The recording of the nozzle whose head the tick has just computed.
void RecordTplStep(ExportState& ex, const PlaybackState& play, Single Hproz, ExportTickPanel& panel,
                   const ExportServices& sv);
// End of a tick: while the show runs or a track plays, the animation frame under its mark, then
// the counter. bitmap, when given, is the buffer the frame is encoded into, kept by the caller
// from frame to frame.
void AnimationFrameStep(ExportState& ex, const PlaybackState& play, const Surface& view, ExportTickPanel& panel,
                        const ExportServices& sv, bool trackPlaying = false, std::string* bitmap = nullptr);
// The animation frames written since the last sync handed to the disk at once.
void SyncAnimationFrames(ExportState& ex, const ExportServices& sv);

}  // namespace quillon
