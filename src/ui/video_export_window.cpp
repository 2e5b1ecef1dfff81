// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/video_export_window.h"

#include <cstdlib>

#include "ui/fountain.h"

namespace quillon {

namespace {

// Keeps the export dialog's controls and the project's video settings in f.ms.extra in step.
// open() loads the settings, takes the camera program and view from the live program, and fills
// the controls through show(). From then on the handlers of wire() call remember(), which stores
// what read() accepts, and exportNow() passes through the same read() before it calls ExportVideo.
// quiet_ is set while show() fills the controls, so that a half-filled dialog is not stored as the
// user's choice. build() has to run before wire(), which needs the option buttons created there.
struct SizeChoice {
  const char* caption;
  int w, h;  // 0: the view's size, -1: typed
};
constexpr SizeChoice kSizes[] = {{"Размер окна вида", 0, 0},
                                 {"1280x720", 1280, 720},
                                 {"1920x1080", 1920, 1080},
                                 {"3840x2160", 3840, 2160},
                                 {"Другой", -1, -1}};
// Index of the typed row, which must stay the last one: show() searches rows 1 to kTypedSize - 1
// for a fixed size and falls back to this row.
constexpr int kTypedSize = 4;

// Takes digits only, so a sign or a space is refused, and at most five of them, so std::atoi
// cannot overflow. out is written only on success: with bounds 0 and 99, "07" gives 7 and "100"
// leaves out as it was.
bool ParseSide(const std::string& t, int lo, int hi, int& out) {
  if (t.empty() || t.size() > 5) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  const int n = std::atoi(t.c_str());
  if (n < lo || n > hi) return false;
  out = n;
  return true;
}

bool ParseScene(const std::string& t, Long& out) {
  int n = 0;
  if (!ParseSide(t, 0, kScenes - 1, n)) return false;
  out = n;
  return true;
}

}  // namespace

VideoExportWindow::VideoExportWindow(Fountain& f) : Window(f, "frmVideo", "  Экспорт видео", 6120, 5280, RGB(192, 192, 192)) {
  setKeyPreview(true);
  build();
  wire();
}

void VideoExportWindow::build() {
  // Coordinates count from the window even for controls inside a frame: fraRange stands at top
  // 1680, so its buttons go to 1680 + 270 = 1950. The first button of a group starts chosen.
  auto options = [this](Frame& frame, ControlArray<OptionButton>& opts, const char* name, const char* caption,
                        int top, std::initializer_list<const char*> captions, int width) {
    place(frame, 60, top, 6000, 660).setCaption(caption);
    int k = 0;
    for (const char* c : captions) {
      opts.add(this, name, k);
      place(opts(k), 120 + 2880 * k, top + 270, k == 0 ? 2700 : width, 300).setCaption(c);
      opts(k).setContainer(&frame);
      ++k;
    }
    opts(0).setValue(true);
  };
  options(fraFormat, optFormat, "optFormat", "Формат", 0, {"Видео MP4", "Последовательность PNG"}, 2940);
  place(Label1, 120, 840, 840, 255).setCaption("Файл:");
  place(txtFile, 960, 810, 4440, 315);
  place(cmdBrowse, 5460, 810, 540, 315).setCaption("...");
  place(Label2, 120, 1260, 1440, 255).setCaption("Размер кадра:");
  place(cboSize, 1620, 1230, 2040, 315);
  for (const SizeChoice& sz : kSizes) cboSize.AddItem(sz.caption);
  place(txtWidth, 3780, 1230, 840, 315);
  place(Label3, 4680, 1260, 240, 255).setCaption("x");
  place(txtHeight, 4980, 1230, 840, 315);
  options(fraRange, optRange, "optRange", "Диапазон", 1680, {"Вся программа", "Сцены"}, 1020);
  place(Label4, 3960, 1980, 240, 255).setCaption("с");
  place(txtFrom, 4200, 1950, 720, 315).setText("0");
  place(Label5, 4980, 1980, 300, 255).setCaption("по");
  place(txtTo, 5280, 1950, 660, 315).setText("0");
  for (Control* c : std::initializer_list<Control*>{&Label4, &txtFrom, &Label5, &txtTo}) c->setContainer(&fraRange);
  place(Label6, 120, 2520, 1440, 255).setCaption("Качество:");
  place(cboQuality, 1620, 2490, 2040, 315);
  cboQuality.setItems({"Черновое", "Обычное", "Высокое"});
  cboQuality.setListIndex(1);
  place(chkSound, 120, 2940, 2800, 300).setCaption("Звуковая дорожка");
  chkSound.setValue(1);
  place(chkCamera, 3000, 2940, 3000, 300).setCaption("Программа камеры");
  options(fraView, optView, "optView", "Вид", 3360, {" 3D", "План"}, 2700);
  place(cmdExport, 2760, 4140, 1560, 420).setCaption("Экспорт");
  place(cmdClose, 4440, 4140, 1560, 420).setCaption("Закрыть");
  place(lblStatus, 120, 4680, 5880, 480);
  // The handlers of wire() are not attached yet, so this does not reach sizeChosen(); show() fills
  // the size boxes later.
  cboSize.setListIndex(1);
}

void VideoExportWindow::wire() {
  cboSize.Click = [this] { sizeChosen(); };
  cmdBrowse.Click = [this] { browse(); };
  cmdExport.Click = [this] { exportNow(); };
  cmdClose.Click = [this] { Hide(); };
  // Has to be set before the last loop of wire(), which wraps the handler it finds; set
  // afterwards, it would replace the call to remember().
  for (int k = 0; k < 2; ++k) optFormat(k).Click = [this] { Label1.setCaption(optFormat(1).Value() ? "Папка:" : "Файл:"); };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
  // Every change the user makes is kept in the project at once, so that it is saved, loaded and
  // undone with the rest of it.
  for (TextBox* t : {&txtFile, &txtWidth, &txtHeight, &txtFrom, &txtTo}) t->Change = [this] { remember(); };
  for (ComboBox* c : {&cboSize, &cboQuality}) {
    // Assigning Click replaces the handler, so the earlier one is copied and called first. For
    // cboSize this means that sizeChosen() has filled both size boxes by the time remember() reads
    // them.
    Handler before = c->Click;
    c->Click = [this, before] {
      if (before) before();
      remember();
    };
  }
  for (CheckBox* c : {&chkSound, &chkCamera}) c->Click = [this] { remember(); };
  for (ControlArray<OptionButton>* a : {&optFormat, &optRange, &optView})
    for (int k = 0; k < a->size(); ++k) {
      Handler before = (*a)(k).Click;
      (*a)(k).Click = [this, before] {
        if (before) before();
        remember();
      };
    }
}

void VideoExportWindow::remember() {
  if (quiet_ || !Visible()) return;
  VideoSettings v;
  // read() puts its reason into lblStatus when it refuses, which would disturb a user who has just
  // emptied a box to type a new number. The old text is put back, and the project keeps the last
  // usable settings.
  const std::string status = lblStatus.Caption();
  if (read(v)) StoreVideoSettings(f.ms.extra, v);
  lblStatus.setCaption(status);
}

void VideoExportWindow::sizeChosen() {
  const int k = cboSize.ListIndex();
  if (k < 0 || k >= static_cast<int>(sizeof kSizes / sizeof kSizes[0])) return;
  const bool typed = k == kTypedSize;
  txtWidth.setEnabled(typed);
  txtHeight.setEnabled(typed);
  if (typed || quiet_) return;
  int w = kSizes[k].w, h = kSizes[k].h;
  // The view's size is copied as plain numbers at the moment of choosing. The next show()
  // therefore selects the typed row, unless the numbers match a fixed size.
  if (w == 0) {
    w = static_cast<int>(f.ms.camera.GraphWidth);
    h = static_cast<int>(f.ms.camera.GraphHeight);
  }
  txtWidth.setText(std::to_string(w));
  txtHeight.setText(std::to_string(h));
}

void VideoExportWindow::browse() {
  if (!f.sv.files) return;
  if (optFormat(1).Value()) {
    if (const auto folder = f.sv.files->folder("Папка кадров PNG", txtFile.Text())) txtFile.setText(*folder);
    return;
  }
  if (const auto path = f.sv.files->save("Экспорт видео", {{"MP4 Files", "*.mp4"}, {"All Files", "*.*"}}, txtFile.Text())) {
    std::string p = *path;
    // A dot counts as an extension only after the last slash: "/v1.2/show" becomes
    // "/v1.2/show.mp4", while "show.mov" stays as it is.
    const size_t dot = p.find_last_of('.'), slash = p.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) p += ".mp4";
    txtFile.setText(p);
  }
}

// v is filled step by step and may be half written when the answer is false, so use it only on
// true. Size, scenes and path are checked in that order, and the first failure gives the message.
bool VideoExportWindow::read(VideoSettings& v) {
  v.format = optFormat(1).Value() ? VideoFormat::PngSequence : VideoFormat::Mp4;
  v.path = txtFile.Text();
  if (!ParseSide(txtWidth.Text(), kVideoMinSide, kVideoMaxWidth, v.width) ||
      !ParseSide(txtHeight.Text(), kVideoMinSide, kVideoMaxHeight, v.height)) {
    lblStatus.setCaption("Размер кадра: от " + std::to_string(kVideoMinSide) + " до " + std::to_string(kVideoMaxWidth) +
                         "x" + std::to_string(kVideoMaxHeight) + " точек");
    return false;
  }
  v.wholeProgram = optRange(0).Value();
  // With the whole program chosen, unusable scene numbers are let through. The two are compared
  // only after both have parsed.
  if (!ParseScene(txtFrom.Text(), v.fromScene) || !ParseScene(txtTo.Text(), v.toScene) || v.toScene < v.fromScene) {
    if (!v.wholeProgram) {
      lblStatus.setCaption("Сцены: номера от 0 до 99, первая не больше последней");
      return false;
    }
  }
  v.quality = cboQuality.ListIndex() < 0 ? 1 : cboQuality.ListIndex();
  v.sound = chkSound.Value() == 1;
  v.cameraProgram = chkCamera.Value() == 1;
  v.perspective = optView(0).Value();
  if (v.path.empty()) {
    lblStatus.setCaption(v.format == VideoFormat::Mp4 ? "Выберите файл видео" : "Выберите папку кадров");
    return false;
  }
  return true;
}

void VideoExportWindow::show(const VideoSettings& v) {
  // The old value is put back rather than false, so a call made while quiet_ is already set leaves
  // it set.
  const bool wasQuiet = quiet_;
  quiet_ = true;
  optFormat(v.format == VideoFormat::PngSequence ? 1 : 0).setValue(true);
  txtFile.setText(v.path);
  // Row 0 is left out of the search, as its 0x0 is only a mark for the view's size. 1920x1080
  // selects row 2; 1000x700 matches nothing and stays typed.
  int k = kTypedSize;
  for (int i = 1; i < kTypedSize; ++i)
    if (kSizes[i].w == v.width && kSizes[i].h == v.height) k = i;
  cboSize.setListIndex(k);
  sizeChosen();
  txtWidth.setText(std::to_string(v.width));
  txtHeight.setText(std::to_string(v.height));
  optRange(v.wholeProgram ? 0 : 1).setValue(true);
  txtFrom.setText(std::to_string(v.fromScene));
  txtTo.setText(std::to_string(v.toScene));
  cboQuality.setListIndex(v.quality);
  chkSound.setValue(v.sound ? 1 : 0);
  chkCamera.setValue(v.cameraProgram ? 1 : 0);
  optView(v.perspective ? 0 : 1).setValue(true);
  quiet_ = wasQuiet;
}

void VideoExportWindow::open() {
  // Registered here, not in the constructor: the program's list of restore hooks is made after
  // its windows. Until the dialog has been open it shows nothing to refresh.
  if (!hooked_) {
    hooked_ = true;
    f.onExtraRestored.push_back([this] {
      if (Visible()) show(LoadVideoSettings(f.ms.extra));
    });
  }
  VideoSettings v = LoadVideoSettings(f.ms.extra);
  // The camera program and the view as they are now.
  v.cameraProgram = f.frmView.chkRotation.Value() == 1;
  v.perspective = f.frmMDI.mnuVievPersp.Checked();
  show(v);
  // With a track open, the whole range means the track and not the program, and only then is there
  // sound to add.
  const bool track = f.ms.audio.FlagOpenWave != 0;
  optRange(0).setCaption(track ? "Весь звуковой файл" : "Вся программа");
  chkSound.setEnabled(track);
  lblStatus.setCaption("");
  Show(&f.frmMDI);
}

void VideoExportWindow::exportNow() {
  VideoSettings v;
  if (!read(v)) return;
  // Stored here as well, because remember() stores nothing while the dialog is hidden and this
  // method is public.
  StoreVideoSettings(f.ms.extra, v);
  lblStatus.setCaption("Идёт экспорт...");
  last_ = ExportVideo(f, v, ExportSeed(f));
  if (last_.ok) {
    lblStatus.setCaption("Записано кадров: " + std::to_string(last_.frames));
    return;
  }
  // VideoOutcome carries no error code, so the missing encoder is recognised below by comparing
  // the message with MissingFfmpegText() word for word.
  lblStatus.setCaption(last_.message);
  // Without the encoder the PNG sequence still works: it is offered by choosing it.
  if (last_.message == MissingFfmpegText()) optFormat(1).setValue(true);
}

}  // namespace quillon
