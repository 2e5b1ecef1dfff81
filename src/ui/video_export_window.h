// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmVideo: "Экспорт видео". The output file (or the folder of a PNG sequence), the frame size,
// the range, the quality, the sound track, the camera program and the view; "Экспорт" renders
// the show offline with the chosen settings.
#include "io/video_encoding.h"
#include "ui/video_export.h"
#include "ui/window.h"

namespace quillon {

class VideoExportWindow : public Window {
 public:
  explicit VideoExportWindow(Fountain& f);

  Frame fraFormat{this, "fraFormat"};
  ControlArray<OptionButton> optFormat;  // (0) "Видео MP4", (1) "Последовательность PNG"
  Label Label1{this, "Label1"};          // "Файл:" / "Папка:"
  TextBox txtFile{this, "txtFile"};
  CommandButton cmdBrowse{this, "cmdBrowse"};
  Label Label2{this, "Label2"};  // "Размер кадра:"
  ComboBox cboSize{this, "cboSize"};
  TextBox txtWidth{this, "txtWidth"};
  Label Label3{this, "Label3"};  // "x"
  TextBox txtHeight{this, "txtHeight"};
  Frame fraRange{this, "fraRange"};
  ControlArray<OptionButton> optRange;  // (0) the whole program or track, (1) scenes
  Label Label4{this, "Label4"};         // "с"
  TextBox txtFrom{this, "txtFrom"};
  Label Label5{this, "Label5"};  // "по"
  TextBox txtTo{this, "txtTo"};
  Label Label6{this, "Label6"};  // "Качество:"
  ComboBox cboQuality{this, "cboQuality"};
  CheckBox chkSound{this, "chkSound"};
  CheckBox chkCamera{this, "chkCamera"};
  CheckBox chkLtc{this, "chkLtc"};  // the show's LTC on the audio's second channel
  Frame fraView{this, "fraView"};
  ControlArray<OptionButton> optView;  // (0) " 3D", (1) "План"
  CommandButton cmdExport{this, "cmdExport"};
  CommandButton cmdClose{this, "cmdClose"};
  Label lblStatus{this, "lblStatus"};

  // Opens the dialog preset from the project's video settings and the current view.
  void open();
  // The settings as the controls give them; false, with the reason in lblStatus, when a typed
  // value is not usable.
  bool read(VideoSettings& v);
  // Puts settings into the controls.
  void show(const VideoSettings& v);
  // "Экспорт": the settings into the project, then the export.
  void exportNow();
  const VideoOutcome& lastOutcome() const { return last_; }

 private:
  void build();
  void wire();
  void sizeChosen();
  // The settings as the controls give them into the project's video keys, when they are usable.
  void remember();
  void browse();
  bool quiet_ = false;
  bool hooked_ = false;
  VideoOutcome last_;
};

}  // namespace quillon
