// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jets_window.h"

#include "ui/fountain.h"

namespace quillon {

namespace {
// Builds the window for the jet spread and filling values and ties its sliders and options to the
// controls of the same names in the group window. A move made here goes to the target there. In
// the other direction mirror, selectZapoln and showValues bring values into this window, and
// beyond_ keeps a clamped value from travelling back.
constexpr int kH = 225;
const char* const kZapoln[3] = {"0-Равномерно", "1-Реже в конце", "2-Реже в начале"};
}  // namespace

JetsWindow::JetsWindow(Fountain& f) : Window(f, "frmParStream", "  Струи", 1860, 4005, RGB(255, 192, 255)) {
  place(Frame1, 60, 0, 1740, 2100).setCaption("Распушивание");
  struct Row {
    Label& caption;
    const char* text;
    ScrollBar& bar;
    Label& value;
  };
  Row rows[4] = {{lblKv1, "Kv1", hsbKv1, Label55},
                 {lblKa1, "Ka1", hsbKa1, Label52},
                 {lblKv2, "Kv2", hsbKv2, Label56},
                 {lblKa2, "Ka2", hsbKa2, Label59}};
  // Each row takes 450: caption and value on one line, the bar kH below. The last row starts at
  // 1590 and its bar ends at 2040, inside the 2100 of Frame1.
  int top = 240;
  for (Row& r : rows) {
    place(r.caption, 120, top, 720, kH).setCaption(r.text);
    place(r.value, 1080, top, 600, kH).setCaption("5");
    place(r.bar, 120, top + kH, 1560, kH).setRange(0, 100);
    r.bar.setValue(5);
    for (Control* c :
         {static_cast<Control*>(&r.caption), static_cast<Control*>(&r.value), static_cast<Control*>(&r.bar)})
      c->setContainer(&Frame1);
    top += 450;
  }

  place(Frame2, 60, 2160, 1740, 1800).setCaption("Заполнение");
  place(lblDopPic, 120, 2400, 960, kH).setCaption("Плотность");
  place(Label45, 1080, 2400, 600, kH).setCaption("15");
  place(hsbDopPic, 120, 2625, 1560, kH).setRange(1, 500);
  hsbDopPic.setValue(15);
  for (Control* c :
       {static_cast<Control*>(&lblDopPic), static_cast<Control*>(&Label45), static_cast<Control*>(&hsbDopPic)})
    c->setContainer(&Frame2);
  for (int k = 0; k < 3; ++k) {
    OptionButton& o = optTypeZapoln.add(this, "optTypeZapoln", k);
    place(o, 90, 3000 + 300 * k, 1680, 255).setCaption(kZapoln[k]);
    o.setFontSize(7);
    o.setContainer(&Frame2);
  }
  optTypeZapoln(0).setValue(true);

  // Each slider sets the group window's slider of the same name, whose reaction writes the group.
  GroupParametersWindow& g = f.frm1;
  auto link = [this](ScrollBar& bar, ScrollBar& target) {
    bar.Change = [this, &bar, &target] {
      // While beyond_ is set the bar holds a clamped value, so the target is left alone; mirror
      // then overwrites the label written here.
      if (!beyond_) target.setValue(bar.Value());
      labelOf(bar).setCaption(std::to_string(bar.Value()));
    };
  };
  link(hsbKv1, g.hsbKv1);
  link(hsbKa1, g.hsbKa1);
  link(hsbKv2, g.hsbKv2);
  link(hsbKa2, g.hsbKa2);
  link(hsbDopPic, g.hsbDopPic);
  for (int k = 0; k < 3; ++k) optTypeZapoln(k).Click = [&g, k] { g.optTypeZapoln(k).setValue(true); };

  setKeyPreview(true);
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

Label& JetsWindow::labelOf(ScrollBar& bar) {
  if (&bar == &hsbKv1) return Label55;
  if (&bar == &hsbKa1) return Label52;
  if (&bar == &hsbKv2) return Label56;
  if (&bar == &hsbKa2) return Label59;
  // Of the linked bars only hsbDopPic is left; a bar from another window would also end up here.
  return Label45;
}

void JetsWindow::mirror(ScrollBar& bar, int v) {
  // With the density range 1..500, v = 620 clamps to 500, so beyond_ is set, the thumb goes to 500
  // and the group keeps 620.
  const bool shown = bar.clamp(v) == v;
  beyond_ = !shown;
  bar.setValue(v);
  beyond_ = false;
  // Written after setValue, because the Change reaction may just have put the bar's own value in
  // the label.
  labelOf(bar).setCaption(std::to_string(v));
}

void JetsWindow::selectZapoln(int k) {
  if (optTypeZapoln.has(k)) {
    optTypeZapoln(k).setValue(true);
    return;
  }
  // The group window has fillings 0..4 and this one 0..2, so 3 and 4 clear the whole set.
  for (int j = 0; j < optTypeZapoln.size(); ++j) optTypeZapoln(j).setValue(false);
}

void JetsWindow::showValues(const ModelState& m) {
  Label55.setCaption(std::to_string(CLng(m.group.Kv1)));
  Label52.setCaption(std::to_string(CLng(m.group.Ka1)));
  Label56.setCaption(std::to_string(CLng(m.group.Kv2)));
  Label59.setCaption(std::to_string(CLng(m.group.Ka2)));
  Label45.setCaption(std::to_string(m.group.DopPic));
}

}  // namespace quillon
