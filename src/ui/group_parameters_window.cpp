// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/group_parameters_window.h"

#include "model/geometry.h"
#include "model/head_correction.h"
#include "model/records_ops.h"
#include "model/stream_types.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"
#include "ui/number_text.h"

namespace quillon {

namespace {
// Builds the window that edits the current group and keeps three copies of a value in step: the
// control, the working copy in ms.group and the group's record. A user's move runs a handler that
// fills the working copy, writes the record through record() and refreshes the flows or the
// layout. Loading goes the other way: showGroup() sets the controls, and the same handlers run
// while flagInterfaceGroupe holds back the layout. showValuesBeyondRange() then corrects labels
// whose values the sliders had to clamp.
constexpr int kRow = 240;   // pitch of the slider rows
constexpr int kBarH = 225;  // height of a horizontal slider and of a one-line label
constexpr int kListH = 300;

// A value label, a caption label and a slider on one row of a panel.
void sliderRow(Frame& panel, Label& caption, const char* text, Label& value, ScrollBar& bar, int top) {
  // Positions are the window's, not the panel's: a row at 4155 lies in a frame that starts at
  // 3960. The columns adjoin, and the slider ends at 3360, the right edge of the wide lists.
  place(caption, 120, top, 1200, kBarH).setCaption(text);
  place(value, 1320, top, 420, kBarH);
  place(bar, 1740, top, 1620, kBarH);
  caption.setContainer(&panel);
  value.setContainer(&panel);
  bar.setContainer(&panel);
}

void inside(Frame& panel, std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->setContainer(&panel);
}

// Selects item v, or no item for a value the list does not hold.
void showIndex(ListControl& list, Long v) {
  list.setListIndex(v >= 0 && v < list.ListCount() ? static_cast<int>(v) : -1);
}

int toInt(Long v) { return static_cast<int>(v); }
}  // namespace

GroupParametersWindow::GroupParametersWindow(Fountain& f)
    : Window(f, "frm1", "  Параметры группы ", 3480, 6120, RGB(192, 192, 255)) {
  // The start values are set while no handler from wire() is attached, so this order matters. With
  // the handlers in place they would be written into the group, and would reach windows such as
  // frmParStream that Fountain constructs after this one.
  build();
  wire();
}

void GroupParametersWindow::build() {
  // Геометрия
  place(Frame13, 60, 0, 3360, 1050).setCaption("Геометрия");
  place(cboTypeGroupeGeom, 120, 195, 3240, kListH).setItems(GroupGeometryNames());
  inside(Frame13, {&cboTypeGroupeGeom});
  sliderRow(Frame13, lblRad, "Размер,м: ", lblRadNum, hsbRad, 525);
  sliderRow(Frame13, lblNstr, "Число насад:", lblNstrNum, hsbNstr, 525 + kRow);
  hsbRad.setRange(0, 5000);
  hsbRad.setLargeChange(50);
  hsbNstr.setRange(1, 128);
  hsbNstr.setLargeChange(10);

  // Струи
  place(Frame10, 60, 1050, 3360, 810).setCaption("Струи");
  place(cboTypeStream, 120, 1245, 2280, kListH).setItems(StreamTypeNames());
  place(Command1, 2460, 1245, 900, kListH).setCaption("КоррСтр");
  inside(Frame10, {&cboTypeStream, &Command1});
  sliderRow(Frame10, Label49, "ДиамСтр, мм:", Label48, hsbDstrui, 1575);
  hsbDstrui.setRange(2, 6);

  // Параметры потока: three vertical sliders side by side, each with its value and unit.
  place(Frame9, 60, 1860, 3360, 2100).setCaption("Параметры потока");
  // The array elements have to be added before place() and inside() take them by index.
  lblAngle.add(this, "lblAngle", 0);
  lblAngle.add(this, "lblAngle", 1);
  lblAngleUnit.add(this, "lblAngleUnit", 0);
  lblAngleUnit.add(this, "lblAngleUnit", 1);
  place(lblHeight, 120, 2055, 1140, kBarH).setCaption("ВысотаМакс:");
  place(lblAngle(0), 1320, 2055, 1020, kBarH).setCaption("Угол A:");
  place(lblAngle(1), 2400, 2055, 960, kBarH).setCaption("Угол B:");
  place(vsbHeight, 180, 2295, 255, 705);
  place(vsbAngle, 1380, 2295, 255, 705);
  place(vsbAngleBeta, 2460, 2295, 255, 705);
  place(lblHeightNum, 480, 2310, 600, kBarH).setBackColor(RGB(255, 255, 255));
  place(lblHeightUnit, 480, 2550, 600, kBarH).setCaption("м");
  place(lblAngleGrad, 1680, 2310, 600, kBarH);
  place(lblAngleUnit(0), 1680, 2550, 600, kBarH).setCaption("град.");
  place(chkInto, 1680, 2790, 600, kBarH).setCaption("< >");
  place(lblBetaGrad, 2760, 2310, 600, kBarH);
  place(lblAngleUnit(1), 2760, 2550, 600, kBarH).setCaption("град.");
  place(lblInto, 1320, 3030, 1200, kBarH).setCaption("Инверсия А");
  place(lblKorrKv, 120, 3300, 3240, kBarH).setCaption("Коррекция напора по насадкам");
  place(cboKorrKv, 120, 3540, 3240, kListH).setItems(HeadCorrectionNames());
  cboKorrKv.setText("0-Нет коррекции");
  inside(Frame9,
         {&lblHeight, &lblAngle(0), &lblAngle(1), &vsbHeight, &vsbAngle, &vsbAngleBeta, &lblHeightNum, &lblHeightUnit,
          &lblAngleGrad, &lblAngleUnit(0), &chkInto, &lblBetaGrad, &lblAngleUnit(1), &lblInto, &lblKorrKv, &cboKorrKv});
  // The first value of each range is at the top.
  vsbHeight.setRange(40, 0);
  vsbHeight.setToolTipText("Скоростной напор на выходе из насадка");
  vsbHeight.setLargeChange(10);
  // One step is 1/1.1 degree: 99 at the top is 90 degrees and 1 at the bottom 0.91. The second
  // angle runs to 98 either way, which is 89.09 degrees.
  vsbAngle.setRange(99, 1);
  vsbAngle.setLargeChange(10);
  vsbAngleBeta.setRange(98, -98);
  vsbAngleBeta.setLargeChange(10);

  // Координаты
  place(Frame11, 60, 3960, 3360, 1200).setCaption("Координаты ");
  sliderRow(Frame11, lblRot, "Поворот, %:", lblRotNum, hsbRot, 4155);
  sliderRow(Frame11, lblXbeg, "X, м:", lblXbegNum, hsbXbeg, 4155 + kRow);
  sliderRow(Frame11, lblYbeg, "Y, м:", lblYbegNum, vsbYbeg, 4155 + 2 * kRow);
  sliderRow(Frame11, lblZbeg, "Z, м:", lblZbegNum, vsbZbeg, 4155 + 3 * kRow);
  hsbRot.setRange(0, 100);
  hsbRot.setLargeChange(5);
  hsbXbeg.setRange(-5000, 5000);
  hsbXbeg.setLargeChange(100);
  vsbYbeg.setRange(-5000, 5000);
  vsbYbeg.setLargeChange(100);
  vsbZbeg.setRange(0, 1000);
  vsbZbeg.setLargeChange(100);

  // Подсветка
  place(Frame12, 60, 5160, 3360, 960).setCaption("Подсветка");
  sliderRow(Frame12, lblR, "R:", lblRNum, hsbColorR, 5355);
  sliderRow(Frame12, lblG, "G", lblGNum, hsbColorG, 5355 + kRow);
  sliderRow(Frame12, lblB, "B", lblBNum, hsbColorB, 5355 + 2 * kRow);
  for (ScrollBar* c : {&hsbColorR, &hsbColorG, &hsbColorB}) c->setRange(0, 255);
  // In the caption column, right of the one-letter captions, so the window keeps its size.
  place(cmdColour, 840, 5355 + kRow, 420, 2 * kBarH).setCaption("…");
  cmdColour.setContainer(&Frame12);
  cmdColour.setToolTipText("Цвет подсветки из палитры");
  cmdColour.Click = [this] {
    if (!this->f.sv.files) return;
    const std::int32_t now = RGB(hsbColorR.Value(), hsbColorG.Value(), hsbColorB.Value());
    const auto c = this->f.sv.files->colour("Цвет подсветки группы", now);
    // No colour returned leaves the sliders and the group as they were.
    if (!c) return;
    // Red is in the low byte: 0x0080FF gives 255, 128 and 0. Setting a slider runs its own Change
    // handler, so the record, the label and the flows follow as they do after a drag.
    hsbColorR.setValue(*c & 255);
    hsbColorG.setValue((*c >> 8) & 255);
    hsbColorB.setValue((*c >> 16) & 255);
  };

  // Beyond the client width: never seen, they carry values between the windows.
  const int away = 3720;
  place(vsbSpeed, away, 120, 255, 1200).setRange(0, 99);
  int top = 120;
  for (ScrollBar* c : {&hsbKv1, &hsbKa1, &hsbKv2, &hsbKa2}) {
    place(*c, away + 360, top, 1200, kBarH).setRange(0, 100);
    top += kRow;
  }
  place(hsbDopPic, away + 360, top, 1200, kBarH).setRange(1, 1000);
  top += kRow;
  for (int k = 0; k <= 4; ++k) {
    place(optTypeZapoln.add(this, "optTypeZapoln", k), away + 360, top, 1200, kBarH).setCaption(std::to_string(k));
    top += kRow;
  }
  // This class only builds the slider. SetInterfaceProject sets it from the camera, so its value
  // belongs to the project and showGroup() leaves it out.
  place(vsb3D, away, 1440, 255, 1200).setRange(90, 0);

  // Sliders start at the top of their ranges; the start-up load writes the group into them.
  vsbHeight.setValue(40);
  vsbAngle.setValue(99);
  vsbAngleBeta.setValue(0);
  hsbDopPic.setValue(15);
  hsbDstrui.setValue(2);
  for (ScrollBar* c : {&hsbKv1, &hsbKa1, &hsbKv2, &hsbKa2}) c->setValue(5);
  optTypeZapoln(0).setValue(true);

  // Lets the window's KeyPress see a key before the focused control does; without it Escape would
  // not close the window from inside a slider or list.
  setKeyPreview(true);
}

// Copies one working value into the current group's record. The value is read from m.group at the
// moment of the call, so a handler must assign its field first, or the old value is stored. With a
// group number outside 0 to kGroups - 1 the record is left alone, though the working copy has
// already changed.
void GroupParametersWindow::record(int j) {
  ModelState& m = f.ms;
  if (m.group.Ngr < 0 || m.group.Ngr >= kGroups) return;
  m.stores.GR(m.group.Ngr, j) = WorkingValue(m, j);
}

void GroupParametersWindow::wire() {
  ModelState& m = f.ms;
  // The flag is read each time a handler runs, not once here. SetInterfaceGroupe raises it while
  // it fills the controls, so a load does not lay the group out anew for each slider it sets.
  auto guarded = [&m] { return m.group.flagInterfaceGroupe != 0; };
  // Both calls are given WindowCountRaise, which can set hsbNstr to 2. That runs the slider's
  // Change and with it this same layout, nested inside the outer call.
  auto layOut = [this] {
    GeomGroupe(f);
    KorrKvGroupe(f);
  };

  cboTypeGroupeGeom.Click = [this, &m, guarded] {
    m.group.TypeGroupeGeom = CInt(cboTypeGroupeGeom.ListIndex());
    record(grp::TypeGroupeGeom);
    if (!guarded()) GeomGroupe(f);
  };

  auto rad = [this, &m] {
    m.group.Rad = hsbRad.Value();
    record(grp::Rad);
    // The slider holds half the size in hundredths of a metre and the label shows the whole: 250
    // reads 5.
    lblRadNum.setCaption(NumberText(2.0 * m.group.Rad / 100));
    RefreshGroupe(f);
  };
  // Dragging raises Scroll, which updates the value, the label and the flows; the costlier layout
  // waits for Change at the end of the drag.
  hsbRad.Scroll = rad;
  hsbRad.Change = [rad, guarded, layOut] {
    rad();
    if (!guarded()) layOut();
  };

  auto nstr = [this, &m] {
    m.group.Nstr = hsbNstr.Value();
    record(grp::Nstr);
    lblNstrNum.setCaption(std::to_string(m.group.Nstr));
    RefreshGroupe(f);
  };
  hsbNstr.Scroll = nstr;
  hsbNstr.Change = [nstr, guarded, layOut] {
    nstr();
    if (!guarded()) layOut();
  };

  auto rot = [this, &m] {
    m.group.Rot = hsbRot.Value();
    record(grp::Rot);
    lblRotNum.setCaption(std::to_string(m.group.Rot));
    RefreshGroupe(f);
  };
  hsbRot.Scroll = rot;
  hsbRot.Change = [rot, guarded, layOut] {
    rot();
    if (!guarded()) layOut();
  };

  cboTypeStream.Click = [this, &m, guarded] {
    m.group.TypeStream = CInt(cboTypeStream.ListIndex());
    record(grp::TypeStream);
    // While the flag is up the presets are skipped, for they would replace values that came from
    // the record.
    if (!guarded()) SetTypeStream(m);
    // The presets reach every control, the jets window's included.
    SetInterfaceProject(f);
  };

  Command1.Click = [this] {
    Form& jets = f.frmParStream;
    // Centres the jets window over this one: widths of 3480 and 2000 put it 740 to the right of
    // this window's left edge. A wider one starts further left than this window.
    jets.Move(CLng((Width() - jets.Width()) / 2.0 + Left()), CLng((Height() - jets.Height()) / 2.0 + Top()),
              jets.Width(), jets.Height());
    jets.Show(this);
  };

  hsbDstrui.Change = [this, &m, guarded] {
    m.group.Dstrui = hsbDstrui.Value();
    if (!guarded()) record(grp::Dstrui);
    // Step 2 reads 10 mm and step 6 reads 50. The product is taken in long long, so a huge value
    // from a record cannot overflow it.
    Label48.setCaption(std::to_string(10LL * m.group.Dstrui - 10));
    Hydravlick(f);
  };

  auto height = [this, &m] {
    // One step is half a metre, stored in hundredths: 40 gives 2000 and the label reads 20.
    m.group.Height = static_cast<Single>(vsbHeight.Value() * 50);
    lblHeightNum.setCaption(NumberText(m.group.Height / 100.0));
    record(grp::Height);
    RefreshGroupe(f);
  };
  vsbHeight.Change = height;
  vsbHeight.Scroll = height;

  auto angle = [this, &m] {
    m.group.Angle = vsbAngle.Value();
    record(grp::Angle);
    lblAngleGrad.setCaption(DegreesText(m.group.Angle));
    RefreshGroupe(f);
  };
  vsbAngle.Change = angle;
  vsbAngle.Scroll = angle;

  chkInto.Click = [this, &m] {
    // A ticked box stores -1 and an empty one 1. showGroup() ticks it for anything but 1, so a
    // stored 0 shows as ticked.
    m.group.Into = chkInto.Value() ? -1 : 1;
    record(grp::Into);
    RefreshGroupe(f);
  };

  vsbAngleBeta.Change = [this, &m] {
    m.group.AngleBeta = vsbAngleBeta.Value();
    record(grp::AngleBeta);
    lblBetaGrad.setCaption(DegreesText(m.group.AngleBeta));
    RefreshGroupe(f);
  };

  cboKorrKv.Click = [this, &m, guarded] {
    m.group.KorrKv = CInt(cboKorrKv.ListIndex());
    record(grp::KorrKv);
    // The correction alone is recomputed; choosing it does not move the nozzles, so the geometry
    // is not run again.
    if (!guarded()) KorrKvGroupe(f);
  };

  // Position and light: written and shown on every move, dragging included.
  auto plain = [this](ScrollBar& bar, Long& value, int j, Label& label, bool metres) {
    // The bar, the value and the label are captured by reference because they are members of this
    // window and of ms, which outlive the handler. The index and the flag are locals of this call
    // and must be copied.
    auto h = [this, &bar, &value, j, &label, metres] {
      value = bar.Value();
      record(j);
      // Positions are in hundredths of a metre, so 1250 reads 12.5; colours are shown as they are,
      // 0 to 255.
      label.setCaption(metres ? NumberText(value / 100.0) : std::to_string(value));
      RefreshGroupe(f);
    };
    bar.Change = h;
    bar.Scroll = h;
  };
  plain(hsbXbeg, m.group.Xbeg, grp::Xbeg, lblXbegNum, true);
  plain(vsbYbeg, m.group.Ybeg, grp::Ybeg, lblYbegNum, true);
  plain(vsbZbeg, m.group.Zbeg, grp::Zbeg, lblZbegNum, true);
  plain(hsbColorR, m.group.ColorR, grp::ColorR, lblRNum, false);
  plain(hsbColorG, m.group.ColorG, grp::ColorG, lblGNum, false);
  plain(hsbColorB, m.group.ColorB, grp::ColorB, lblBNum, false);

  auto speed = [this, &m] {
    m.group.Speed = vsbSpeed.Value();
    record(grp::Speed);
    RefreshGroupe(f);
  };
  vsbSpeed.Change = speed;
  vsbSpeed.Scroll = speed;

  // The jets window's mirrors; the exchange ends because a control set to its own value is silent.
  auto fluff = [this, guarded](ScrollBar& bar, Single& value, int j, ScrollBar JetsWindow::*mirror) {
    bar.Change = [this, guarded, &bar, &value, j, mirror] {
      value = static_cast<Single>(bar.Value());
      // A load does not write the record here, but the mirror below is set either way, so the jets
      // window follows a change of group too.
      if (!guarded()) record(j);
      f.frmParStream.mirror(f.frmParStream.*mirror, bar.Value());
    };
  };
  // The mirrors are named by pointers to members because frmParStream is constructed after this
  // window. The slider itself is looked up only when a handler runs.
  fluff(hsbKv1, m.group.Kv1, grp::Kv1, &JetsWindow::hsbKv1);
  fluff(hsbKa1, m.group.Ka1, grp::Ka1, &JetsWindow::hsbKa1);
  fluff(hsbKv2, m.group.Kv2, grp::Kv2, &JetsWindow::hsbKv2);
  fluff(hsbKa2, m.group.Ka2, grp::Ka2, &JetsWindow::hsbKa2);

  hsbDopPic.Change = [this, &m] {
    m.group.DopPic = hsbDopPic.Value();
    record(grp::DopPic);
    f.frmParStream.mirror(f.frmParStream.hsbDopPic, m.group.DopPic);
  };

  for (int k = 0; k <= 4; ++k) {
    // The button's number is captured by value; by reference each handler would read a loop
    // variable that no longer exists.
    optTypeZapoln(k).Click = [this, &m, guarded, k] {
      m.group.TypeZapoln = static_cast<Integer>(k);
      if (!guarded()) record(grp::TypeZapoln);
      f.frmParStream.selectZapoln(k);
    };
  }

  KeyPress = [this](int& key) {
    // Escape (27) hides the window and keeps its controls, which later loads go on filling.
    if (key == 27) Hide();
  };
  DblClick = [this] { f.frmSwitchGroupe.Show(&f.frmMDI); };
}

// Sets the controls from the working copy, and their handlers write back what each control
// accepted: a Rad of 6000 returns as 5000 in both the working copy and the record. The caller must
// therefore raise flagInterfaceGroupe first, keep the record's values and put them back
// afterwards, as SetInterfaceGroupe does.
void GroupParametersWindow::showGroup() {
  ModelState& m = f.ms;
  vsbSpeed.setValue(toInt(m.group.Speed));
  vsbAngle.setValue(toInt(m.group.Angle));
  chkInto.setValue(m.group.Into == 1 ? 0 : 1);
  hsbRad.setValue(toInt(m.group.Rad));
  hsbRot.setValue(toInt(m.group.Rot));
  hsbNstr.setValue(toInt(m.group.Nstr));
  hsbXbeg.setValue(toInt(m.group.Xbeg));
  vsbYbeg.setValue(toInt(m.group.Ybeg));
  vsbZbeg.setValue(toInt(m.group.Zbeg));
  hsbColorR.setValue(toInt(m.group.ColorR));
  hsbColorG.setValue(toInt(m.group.ColorG));
  hsbColorB.setValue(toInt(m.group.ColorB));
  // A changed item runs the Click handler, which reloads the whole project from inside this call.
  // The nested load finds the list already on this item, so it does not go round again.
  showIndex(cboTypeStream, m.group.TypeStream);
  hsbDopPic.setValue(toInt(m.group.DopPic));
  // The slider moves in steps of 50, so a height of 1230 is 24.6 steps and lands on 25. Its
  // handler then writes 12.5 on the label, until showValuesBeyondRange() puts back 12.3.
  vsbHeight.setValue(toInt(CLng(m.group.Height / 50.0)));
  showIndex(cboKorrKv, m.group.KorrKv);
  vsbAngleBeta.setValue(toInt(m.group.AngleBeta));
  showIndex(cboTypeGroupeGeom, m.group.TypeGroupeGeom);
  hsbKv1.setValue(toInt(CLng(m.group.Kv1)));
  hsbKa1.setValue(toInt(CLng(m.group.Ka1)));
  hsbKv2.setValue(toInt(CLng(m.group.Kv2)));
  hsbKa2.setValue(toInt(CLng(m.group.Ka2)));
  if (optTypeZapoln.has(m.group.TypeZapoln)) {
    optTypeZapoln(m.group.TypeZapoln).setValue(true);
  } else {
    // A type outside 0 to 4 has no button. All are cleared, and the jets window is told directly,
    // since no button's Click will pass the type on.
    for (int k = 0; k < optTypeZapoln.size(); ++k) optTypeZapoln(k).setValue(false);
    f.frmParStream.selectZapoln(m.group.TypeZapoln);
  }
  hsbDstrui.setValue(toInt(m.group.Dstrui));
  // This switch and the nozzle type list sit in other windows but hold values of the group, so
  // they are filled in the same pass.
  f.frmSwitchGroupe.chkGroupeView.setValue(m.group.GroupeView != 0 ? 1 : 0);
  showIndex(f.frmNasadki.cboTypeNasadki, m.group.TypeNasadki);
}

// Rewrites the labels from the working copy, which must have been reloaded from the restored
// record first. With a Rad of 6000 the slider stays at 5000 while the label reads 120; without the
// reload it would read 100.
void GroupParametersWindow::showValuesBeyondRange() {
  const ModelState& m = f.ms;
  lblRadNum.setCaption(NumberText(2.0 * m.group.Rad / 100));
  lblNstrNum.setCaption(std::to_string(m.group.Nstr));
  lblRotNum.setCaption(std::to_string(m.group.Rot));
  lblXbegNum.setCaption(NumberText(m.group.Xbeg / 100.0));
  lblYbegNum.setCaption(NumberText(m.group.Ybeg / 100.0));
  lblZbegNum.setCaption(NumberText(m.group.Zbeg / 100.0));
  lblRNum.setCaption(std::to_string(m.group.ColorR));
  lblGNum.setCaption(std::to_string(m.group.ColorG));
  lblBNum.setCaption(std::to_string(m.group.ColorB));
  lblHeightNum.setCaption(NumberText(m.group.Height / 100.0));
  Label48.setCaption(std::to_string(10LL * m.group.Dstrui - 10));
  // The angle labels say 90 and 0 while a multi-jet type sets the angles.
  if (m.group.TypeNasadki == 0) {
    // After the reload a slider differs from its angle only where it could not take the value, so
    // labels of angles within range are left as they stand.
    if (vsbAngle.Value() != m.group.Angle) lblAngleGrad.setCaption(DegreesText(m.group.Angle));
    if (vsbAngleBeta.Value() != m.group.AngleBeta) lblBetaGrad.setCaption(DegreesText(m.group.AngleBeta));
  }
  // The jets window is brought up to date at the same point, from the reloaded values and not from
  // what the controls wrote back.
  f.frmParStream.showValues(m);
}

}  // namespace quillon
