// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/window.h"

namespace quillon {

// frm1, "  Параметры группы": edits the current group. Every reaction writes the working copy
// and the group's record at once; the size, count, rotation and geometry controls lay the group
// out again on Change (not while a thumb is dragged) unless flagInterfaceGroupe says that the
// values come from a record.
class GroupParametersWindow : public Window {
 public:
  explicit GroupParametersWindow(Fountain& f);

  // Step 3 of SetInterfaceGroupe: every control from the working copy, in the fixed order.
  void showGroup();
  // After a load: value labels of controls that could not take their value (a record value
  // beyond the control's range) show the value itself.
  void showValuesBeyondRange();

  // Panel "Геометрия".
  Frame Frame13{this, "Frame13"};
  ComboBox cboTypeGroupeGeom{this, "cboTypeGroupeGeom"};
  Label lblRad{this, "lblRad"};
  Label lblRadNum{this, "lblRadNum"};
  ScrollBar hsbRad{this, "hsbRad"};
  Label lblNstr{this, "lblNstr"};
  Label lblNstrNum{this, "lblNstrNum"};
  ScrollBar hsbNstr{this, "hsbNstr"};

  // Panel "Струи".
  Frame Frame10{this, "Frame10"};
  ComboBox cboTypeStream{this, "cboTypeStream"};
  CommandButton Command1{this, "Command1"};
  Label Label49{this, "Label49"};
  Label Label48{this, "Label48"};
  ScrollBar hsbDstrui{this, "hsbDstrui"};

  // Panel "Параметры потока".
  Frame Frame9{this, "Frame9"};
  Label lblHeight{this, "lblHeight"};
  ScrollBar vsbHeight{this, "vsbHeight", -1, true};
  Label lblHeightNum{this, "lblHeightNum"};
  Label lblHeightUnit{this, "lblHeightUnit"};
  ControlArray<Label> lblAngle;  // (0) "Угол A:", (1) "Угол B:"
  ScrollBar vsbAngle{this, "vsbAngle", -1, true};
  Label lblAngleGrad{this, "lblAngleGrad"};
  ControlArray<Label> lblAngleUnit;  // "град." beside A (0) and B (1)
  CheckBox chkInto{this, "chkInto"};
  Label lblInto{this, "lblInto"};
  ScrollBar vsbAngleBeta{this, "vsbAngleBeta", -1, true};
  Label lblBetaGrad{this, "lblBetaGrad"};
  Label lblKorrKv{this, "lblKorrKv"};
  ComboBox cboKorrKv{this, "cboKorrKv"};

  // Panel "Координаты ".
  Frame Frame11{this, "Frame11"};
  Label lblRot{this, "lblRot"};
  Label lblRotNum{this, "lblRotNum"};
  ScrollBar hsbRot{this, "hsbRot"};
  Label lblXbeg{this, "lblXbeg"};
  Label lblXbegNum{this, "lblXbegNum"};
  ScrollBar hsbXbeg{this, "hsbXbeg"};
  Label lblYbeg{this, "lblYbeg"};
  Label lblYbegNum{this, "lblYbegNum"};
  ScrollBar vsbYbeg{this, "vsbYbeg"};
  Label lblZbeg{this, "lblZbeg"};
  Label lblZbegNum{this, "lblZbegNum"};
  ScrollBar vsbZbeg{this, "vsbZbeg"};

  // Panel "Подсветка".
  Frame Frame12{this, "Frame12"};
  Label lblR{this, "lblR"};
  Label lblRNum{this, "lblRNum"};
  ScrollBar hsbColorR{this, "hsbColorR"};
  Label lblG{this, "lblG"};
  Label lblGNum{this, "lblGNum"};
  ScrollBar hsbColorG{this, "hsbColorG"};
  Label lblB{this, "lblB"};
  Label lblBNum{this, "lblBNum"};
  ScrollBar hsbColorB{this, "hsbColorB"};
  // "…": the light colour from the platform's colour dialog, through the three sliders.
  CommandButton cmdColour{this, "cmdColour"};

  // Kept beyond the visible client area: they carry values between the windows.
  ScrollBar vsbSpeed{this, "vsbSpeed", -1, true};
  ScrollBar hsbKv1{this, "hsbKv1"};
  ScrollBar hsbKa1{this, "hsbKa1"};
  ScrollBar hsbKv2{this, "hsbKv2"};
  ScrollBar hsbKa2{this, "hsbKa2"};
  ScrollBar hsbDopPic{this, "hsbDopPic"};
  ControlArray<OptionButton> optTypeZapoln;  // 0..4
  ScrollBar vsb3D{this, "vsb3D", -1, true};

 private:
  void build();
  void wire();
  // The value into the working copy already set, and into the current group's record.
  void record(int j);
};

}  // namespace quillon
