// SPDX-License-Identifier: GPL-3.0-or-later
// The background panel and the commands that load and remove the background picture.
#include "ui/background_window.h"

#include "platform/regular_file.h"
#include "scenery/background.h"
#include "ui/fountain.h"

namespace quillon {

BackgroundWindow::BackgroundWindow(Fountain& f) : Window(f, "frmFon", "  Фон", 1755, 300, RGB(192, 192, 192)) {
  setKeyPreview(true);
  place(cboFon, 0, 0, 1755, 300);
  cboFon.setItems({"0-Изображение", "1-Горизонт"});
  cboFon.Click = [this] {
    if (cboFon.ListIndex() >= 0) this->f.ms.pool.Fon = static_cast<Integer>(cboFon.ListIndex());
  };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

void LoadPicture(Fountain& f) {
  ModelState& m = f.ms;
  if (!f.sv.files) return;
  const std::optional<std::string> path = f.sv.files->open("", {});
  if (!path) return;
  // A directory, a FIFO or a device is no picture: refused before anything changes, where
  // reading it would wait for a writer or never end.
  if (KindOfFile(*path) == FileKind::NotRegular) {
    if (f.sv.messages) f.sv.messages->error(NotAFileMessage(*path));
    return;
  }
  // An unreadable file ends the command here with a message: the picture and the path a save
  // writes stay those of the picture shown.
  if (!LoadPictureFile(m, f.sv.images, *path)) {
    f.message(PictureFailureMessage(*path));
    return;
  }
  m.pool.GrafFile = *path;
  CloseDC(m);
  OpenDC(m);
  f.frmFon.cboFon.setListIndex(0);
}

void DeletePicture(Fountain& f) {
  ModelState& m = f.ms;
  RemovePicture(m);
  m.pool.GrafFile.clear();
  CloseDC(m);
  OpenDC(m);
}

}  // namespace quillon
