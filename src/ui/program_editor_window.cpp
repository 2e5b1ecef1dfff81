// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_editor_window.h"

#include <cmath>

#include "show/program_ops.h"
#include "show/program_position.h"
#include "show/scene_edit.h"
#include "ui/fountain.h"
#include "ui/unwritten_editor.h"
#include "ui/number_text.h"
#include "ui/startup.h"

namespace quillon {

namespace {

// Lets the user edit the scenes of a fountain program and shows the program on a timeline. A
// table, params_, links each scene parameter to its slider or check box. Moving a control changes
// only the working variable in the model; WriteScen copies the controls into the scene store, and
// InterfaceScen loads them back from it. BigIndicator does that loading, recounts the program and
// redraws the timeline, so it must follow a write and not precede it. The free functions that fill
// the window load it first if needed, and the sound track reaches the editor through callbacks.
constexpr int kPx = 15;
constexpr Long kTeal = RGB(0, 128, 128), kDarkRed = RGB(192, 0, 0), kWhite = RGB(255, 255, 255);
constexpr Long kGreen = RGB(0, 192, 0), kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);

// Placement in pixels of the window's client area.
template <class C>
C& at(C& c, int x, int y, int w, int h) {
  // Pixels become window units by a factor of 15, so a control at 4, 4 with size 50 by 20 is
  // placed at 60, 60 with size 750 by 300.
  return place(c, x * kPx, y * kPx, w * kPx, h * kPx);
}

void Bar(ScrollBar& b, int lo, int hi, int value, int large = 1) {
  // The limits go in before the value, so that the value is set against the new range and not the
  // one the bar had before.
  b.setRange(lo, hi);
  b.setLargeChange(large);
  b.setValue(value);
}

// The parameter variable of ModelState that a scene parameter loads into.
Integer& ScenVar(PlaybackState& m, int p) {
  // The macro list expands to one case per parameter, so a parameter added to the list is handled
  // here without further work. The result is a reference because the callers assign through it.
  switch (p) {
#define QUILLON_SCEN_CASE(pos, name, scene, def) \
  case pos: return m.name;
    QUILLON_SCEN_PARAMS(QUILLON_SCEN_CASE)
#undef QUILLON_SCEN_CASE
  }
  // Reached for an index that is not in the list; the function still has to return some variable,
  // and this is the one.
  return m.NumRepeat;
}

// A number rounded to 3 decimals, halves to even, as the labels show it.
std::string Round3Text(double v) { return SignificantText(std::nearbyint(v * 1000) / 1000, 15); }

// The stored group number is clamped because callers use it as an index into the scene store. It
// counts from 0, while the window shows it plus one.
int CurrentGroup(const ModelState& m) { return Clamp<Long>(m.stores.ProjectRecord[prj::Ngr], 0, kGroups - 1); }

}  // namespace

std::string ProgramEditorWindow::ValueText(int p, int v) {
  // The wave count is kept in tenths, so that an integer slider can set it: 10 reads as 1 and 15
  // as one and a half.
  if (p == scen::Ext) return NumberText(v / 10.0);
  // A slider position of 0, 1 or 2 stands for a direction of -1, 0 or 1.
  if (p == scen::Vector) return std::to_string(v - 1);
  return std::to_string(v);
}

ProgramEditorWindow::ProgramEditorWindow(Fountain& f)
    : Window(f, "frmParam", "  Программа фонтана", 11475, 9690, RGB(201, 193, 160)),
      positionPanel{f.frmProgram.Line1, f.frmProgram.Label47, Label45, Label46, Label47, Label48, Label49, &f.frmProgrKam.Label19},
      beatPanel{f.frmProgram.Label29,    f.frmProgram.lblRepeat,    f.frmProgram.chkPetlyaScena,
                f.frmProgram.chkPetlyaProgr, f.frmProgram.optStopProgr, f.frmProgram.hsbCtScen,
                hsbCtScen,               positionPanel},
      timelinePanel{Picture1, Picture2, Shape2, Shape3, Shape5, Shape1, ShapeKursor, ShapePov, ShapeChetv,
                    ShapeKursorScen, HScroll1, txtTemp},
      sound(*this, f,
            SoundTrackControlRefs{optSinhronization, Label66, Label76, Label78, HScroll1, lblNumKadr, txtTemp,
                                  Command3, Command4, Check1}) {
  // The control arrays are filled at run time and must be complete before layout(), which
  // addresses their elements by index.
  optSinhronization.add(this, "optSinhronization", 0);
  optSinhronization.add(this, "optSinhronization", 1);
  for (int k = 0; k < 3; ++k) capColumn.add(this, "capColumn", k);
  for (int k = 0; k < 6; ++k) capRow.add(this, "capRow", k);
  // Each entry holds the parameter, its slider, its check box and its value label. Exactly one of
  // slider and check box is set, and WriteScen relies on this: without a slider it reads the check
  // box unasked. The check boxes have no value label. Loading, writing, defaults and handlers all
  // run over this table, so a new parameter needs an entry here to take part in any of them.
  params_ = {
      {scen::NumRepeat, &hsbRepeat, nullptr, &Label25},   {scen::SmSm, &hsbSmSm, nullptr, &Label1},
      {scen::SmA, &hsbSmA, nullptr, &Label2},             {scen::SmF, &hsbSmF, nullptr, &Label3},
      {scen::ASm, &hsbASm, nullptr, &Label4},             {scen::AA, &hsbAA, nullptr, &Label5},
      {scen::AF, &hsbAF, nullptr, &Label6},               {scen::FSm, &hsbFSm, nullptr, &Label7},
      {scen::FA, &hsbFA, nullptr, &Label8},               {scen::FF, &hsbFF, nullptr, &Label9},
      {scen::Vector, &hsbVector, nullptr, &Label18},      {scen::Ext, &hsbExt, nullptr, &Label19},
      {scen::Trigger, nullptr, &chkTrigger, nullptr},     {scen::TrgBottom, &hsbTrgBottom, nullptr, &Label29},
      {scen::TrgTop, &hsbTrgTop, nullptr, &Label30},      {scen::length, &hsbLength, nullptr, &Label33},
      {scen::TRot, &hsbTRot, nullptr, &Label31},          {scen::EndProgr, nullptr, &chkEndProgr, nullptr},
      {scen::temp, &hsbTemp, nullptr, &Label42},          {scen::ControlGroupe, nullptr, &chkControlGroupe, nullptr},
      {scen::SmFaza, &hsbSmFaza, nullptr, &Label85},      {scen::SmDelay, &hsbSmDelay, nullptr, &Label84},
      {scen::SmLength, &hsbSmLength, nullptr, &Label83},  {scen::AFaza, &hsbAFaza, nullptr, &Label88},
      {scen::ADelay, &hsbADelay, nullptr, &Label87},      {scen::ALength, &hsbALength, nullptr, &Label86},
      {scen::FFaza, &hsbFFaza, nullptr, &Label91},        {scen::FDelay, &hsbFDelay, nullptr, &Label90},
      {scen::FLength, &hsbFLength, nullptr, &Label89},    {scen::RotFaza, &hsbRotFaza, nullptr, &Label20},
      {scen::RotDelay, &hsbRotDelay, nullptr, &Label95},  {scen::RotLength, &hsbRotLength, nullptr, &Label96},
  };
  // layout() comes first because it sets many start values; with no handlers attached yet, these
  // do not overwrite the working variables of the model.
  layout();
  wire();
}

void ProgramEditorWindow::layout() {
  // Tempo tools of the sound track.
  at(txtTemp, 4, 4, 50, 20).setText("500");
  at(Command3, 58, 4, 44, 20).setCaption("Доли");
  at(Command4, 106, 4, 96, 20).setCaption("Изменить темп");
  at(Check1, 208, 4, 90, 20).setCaption("Метроном");

  // The scene, its tempo and its length.
  at(capScene, 4, 34, 44, 16).setCaption("Сцена:");
  at(lblCtScen, 50, 28, 42, 24).setCaption("0");
  lblCtScen.setFontSize(14);
  lblCtScen.setFontBold(true);
  at(hsbCtScen, 96, 32, 180, 17);
  Bar(hsbCtScen, 0, 99, 0);
  at(chkEndProgr, 284, 30, 100, 20).setCaption("Конечная сцена");
  at(capTemp, 4, 60, 34, 16).setCaption("Temp");
  at(hsbTemp, 40, 58, 160, 17);
  // The tempo is the length of a beat in milliseconds, so a larger value is slower: 200 is 300
  // beats a minute and 3000 is 20.
  Bar(hsbTemp, 200, 3000, 200, 10);
  at(capMsec, 204, 60, 72, 16).setCaption(" Мсек в доле:");
  at(Label42, 278, 60, 44, 16).setCaption("200");
  at(capBpm, 4, 82, 34, 16).setCaption("BPM");
  at(Label73, 40, 82, 64, 16).setCaption("120,37");
  at(capPassLength, 110, 82, 44, 16).setCaption("Длина:");
  at(capPassSec, 156, 82, 28, 16).setCaption("сек:");
  at(Label71, 186, 82, 64, 16);

  // The position in the scene and the scene's passes, beats and frames per beat.
  at(capPosition, 4, 106, 62, 16).setCaption("Позиция:");
  at(capRepeat, 70, 106, 96, 16).setCaption("Повтор:");
  at(capBeat, 170, 106, 96, 16).setCaption(" Доля:");
  at(capFrame, 270, 106, 96, 16).setCaption(" Кадр:");
  const std::pair<Label*, Long> position[] = {{&Label46, kTeal}, {&Label47, kDarkRed}, {&Label48, 0}};
  for (int k = 0; k < 3; ++k) {
    Label& l = *position[k].first;
    at(l, 70 + 100 * k, 124, 60, 17).setCaption("1");
    l.setBackColor(position[k].second);
    l.setForeColor(kWhite);
    l.setFontBold(true);
    l.setAlignment(Align::Center);
  }
  at(capTotal, 4, 146, 62, 16).setCaption("Всего:");
  at(hsbRepeat, 70, 144, 62, 17);
  Bar(hsbRepeat, 1, 32767, 1, 100);
  at(Label25, 134, 146, 34, 16).setCaption("1");
  at(hsbLength, 170, 144, 62, 17);
  Bar(hsbLength, 1, 32767, 8, 100);
  at(Label33, 234, 146, 34, 16).setCaption("8");
  at(Label68, 270, 146, 60, 16);

  // The whole program and the sound track.
  at(capProgram, 4, 170, 104, 16).setCaption("Длина программы");
  at(capProgFrames, 110, 170, 44, 16).setCaption("кадров:");
  at(Label57, 156, 170, 50, 16);
  at(capProgSec, 210, 170, 28, 16).setCaption("сек:");
  at(Label65, 240, 170, 58, 16);
  at(capProgScenes, 300, 170, 34, 16).setCaption("сцен:");
  at(Label38, 336, 170, 40, 16).setCaption("?");
  at(capAudio, 4, 190, 104, 16).setCaption("Длина аудио");
  at(capAudioSec, 110, 190, 44, 16).setCaption("сек:");
  at(Label76, 156, 190, 50, 16).setCaption("0");
  at(capAudioFrames, 210, 190, 44, 16).setCaption("кадров:");
  at(Label78, 256, 190, 50, 16).setCaption("0");
  at(Sinhronization, 4, 210, 180, 40).setCaption("Sinhronization");
  for (int k = 0; k < 2; ++k) {
    OptionButton& o = optSinhronization(k);
    // The two options were left with a placeholder caption; they say what they choose.
    at(o, 10 + 86 * k, 226, 80, 18).setCaption(k == 0 ? "Без звука" : "По звуковой дорожке");
    o.setContainer(&Sinhronization);
  }
  optSinhronization(0).setValue(true);

  // The scene clipboard and the writing of the scene.
  at(capBuffer, 4, 258, 40, 16).setCaption("Буфер:");
  at(Label82, 46, 258, 330, 16);
  at(cmdCopyGr, 4, 278, 70, 24).setCaption("CopyGr");
  at(cmdCopyAll, 78, 278, 70, 24).setCaption("CopyAll");
  at(cmdPasteScen, 152, 278, 70, 24).setCaption("Replace");
  at(Command1, 226, 278, 70, 24).setCaption("Insert");
  at(cmdWriteScen, 300, 278, 80, 24).setCaption("Write");
  cmdWriteScen.setFontBold(true);
  StyleUnwrittenMark(at(lblNotWritten, 300, 303, 80, 13));

  // Where the show stands, above the timeline.
  at(capNowScene, 4, 364, 40, 16).setCaption(" Сцена:");
  at(Label45, 46, 364, 40, 16).setFontBold(true);
  at(capNowFrame, 92, 364, 34, 16).setCaption("Кадр:");
  at(Label49, 128, 364, 54, 16).setFontBold(true);
  at(capNowSec, 188, 364, 30, 16).setCaption("Сек:");
  at(Label66, 220, 364, 70, 16).setCaption("Нет файла");
  Label66.setFontBold(true);
  at(lblNumKadr, 300, 364, 60, 16).setCaption("0");

  // The group's parameters.
  at(capGroup, 392, 6, 112, 16).setCaption("Параметры группы:");
  at(lblNgr, 506, 4, 30, 18).setCaption("1");
  lblNgr.setFontBold(true);
  lblNgr.setFontSize(10);
  struct Cell {
    Label* cap;
    const char* text;
    ScrollBar* bar;
    Label* value;
    int x, y;
  };
  const Cell movement[] = {{&capExt, "Волн", &hsbExt, &Label19, 392, 28},
                           {&capVector, "Движение", &hsbVector, &Label18, 518, 28},
                           {&capTRot, "Период", &hsbTRot, &Label31, 644, 28},
                           {&capRotDelay, "Задерж", &hsbRotDelay, &Label95, 392, 48},
                           {&capRotLength, "Длина", &hsbRotLength, &Label96, 518, 48}};
  for (const Cell& c : movement) {
    at(*c.cap, c.x, c.y + 1, 46, 16).setCaption(c.text);
    at(*c.bar, c.x + 46, c.y, 50, 17);
    at(*c.value, c.x + 98, c.y + 1, 26, 16);
  }
  Bar(hsbExt, 0, 320, 10);
  Bar(hsbVector, 0, 2, 0);
  Bar(hsbTRot, 1, 16, 8);
  Bar(hsbRotDelay, 0, 15, 0);
  Bar(hsbRotLength, 1, 16, 8);
  // The movement's phase is loaded and written like the others but lies beyond the right edge.
  at(hsbRotFaza, 800, 48, 50, 17);
  // The width given to the window is 11475 / 15 = 765 pixels, so a control starting at 800 is out
  // of sight but still takes part in params_.
  Bar(hsbRotFaza, 0, 3, 0);
  at(Label20, 852, 48, 26, 16);

  at(capModulation, 392, 70, 100, 16).setCaption(" Модуляция");
  const char* columns[] = {"Напор группы", "Ампл. волны", "Фаза волны"};
  for (int k = 0; k < 3; ++k) {
    at(capColumn(k), 504 + 86 * k, 86, 84, 16).setCaption(columns[k]);
    capColumn(k).setAlignment(Align::Center);
  }
  const char* rows[] = {"Базовые значения [%]", "   Ампл.  [%]",    "Период [доли]",
                        "Фаза  [0,1,2,3]",      "Задержка [доли]", "Длина [доли]"};
  // The rows follow the captions above and the columns are group pressure, wave amplitude and wave
  // phase. This table, the value labels and the ranges share the row index. Only the place and
  // range come from here; which label a slider updates is decided by params_, so the two must name
  // the same pairs.
  ScrollBar* grid[6][3] = {{&hsbSmSm, &hsbSmA, &hsbSmF},          {&hsbASm, &hsbAA, &hsbAF},
                           {&hsbFSm, &hsbFA, &hsbFF},             {&hsbSmFaza, &hsbAFaza, &hsbFFaza},
                           {&hsbSmDelay, &hsbADelay, &hsbFDelay}, {&hsbSmLength, &hsbALength, &hsbFLength}};
  Label* values[6][3] = {{&Label1, &Label2, &Label3},    {&Label4, &Label5, &Label6},    {&Label7, &Label8, &Label9},
                         {&Label85, &Label88, &Label91}, {&Label84, &Label87, &Label90}, {&Label83, &Label86, &Label89}};
  const int ranges[6][2] = {{0, 99}, {0, 99}, {1, 16}, {0, 3}, {0, 15}, {1, 16}};
  for (int r = 0; r < 6; ++r) {
    at(capRow(r), 392, 105 + 22 * r, 110, 16).setCaption(rows[r]);
    for (int c = 0; c < 3; ++c) {
      // Columns are 86 pixels apart and rows 22, so row 2, column 1 (hsbFA) lands at 590, 148,
      // with its value label 58 pixels further right.
      at(*grid[r][c], 504 + 86 * c, 104 + 22 * r, 56, 17);
      grid[r][c]->setRange(ranges[r][0], ranges[r][1]);
      at(*values[r][c], 562 + 86 * c, 105 + 22 * r, 26, 16);
    }
  }
  at(capTrigger, 392, 243, 46, 16).setCaption("Триггер");
  at(chkTrigger, 440, 241, 44, 20).setCaption("Вкл");
  at(capTrgBottom, 488, 243, 26, 16).setCaption("Низ");
  at(hsbTrgBottom, 516, 242, 60, 17);
  Bar(hsbTrgBottom, 0, 99, 0);
  at(Label29, 578, 243, 24, 16);
  at(capTrgTop, 606, 243, 30, 16).setCaption("Верх");
  at(hsbTrgTop, 638, 242, 60, 17);
  Bar(hsbTrgTop, 0, 99, 0);
  at(Label30, 700, 243, 24, 16);
  at(chkControlGroupe, 392, 266, 160, 20).setCaption("Управление группой");
  // Every grid control starts at its parameter's default, its label showing it.
  const int defaults[kScenParams] = {
#define QUILLON_SCEN_DEF(pos, name, scene, def) def,
      QUILLON_SCEN_PARAMS(QUILLON_SCEN_DEF)
#undef QUILLON_SCEN_DEF
  };
  for (const ParamControl& c : params_) {
    // Tempo keeps the 200 set with its range, and the end-of-program box stays as it is. The
    // defaults are indexed by parameter number, so the macro list must stay in that order.
    if (c.p == scen::temp || c.p == scen::EndProgr) continue;
    if (c.hsb) c.hsb->setValue(defaults[c.p]);
    if (c.chk) c.chk->setValue(defaults[c.p] ? 1 : 0);
    if (c.label) c.label->setCaption(ValueText(c.p, defaults[c.p]));
  }

  // Captions, boxes and frames sit on the window's own colour; only the position labels keep
  // theirs, the colours of the zoom's markers.
  for (Control* c : controls()) {
    if (c == &Label46 || c == &Label47 || c == &Label48) continue;
    if (auto* l = dynamic_cast<Label*>(c)) l->setTransparent(true);
    if (c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::Frame)
      c->setBackColor(BackColor());
  }

  // The scene zoom and the timeline.
  at(Picture2, 4, 316, 377, 44);
  Picture2.setBackColor(kZoomPink);
  // The surface gets its size first, because the fill below takes the number of pixels from it.
  Picture2.resizeSurface(377, 44);
  // Until the first tick draws them the pictures show their own colour.
  Picture2.surface().pixels.assign(Picture2.surface().pixels.size(), static_cast<std::uint32_t>(kZoomPink));
  at(Picture1, 4, 384, 757, 80);
  Picture1.setBackColor(kTimelineGrey);
  Picture1.resizeSurface(757, 80);
  Picture1.surface().pixels.assign(Picture1.surface().pixels.size(), static_cast<std::uint32_t>(kTimelineGrey));
  at(HScroll1, 4, 466, 757, 17);
  Bar(HScroll1, 0, 4999, 0);
  HScroll1.setEnabled(false);
  // A line's colour is its border colour; its back colour says the same for those who ask.
  auto fixed = [](PictureShape& s, int y, int width) {
    s.setBorderColor(0);
    s.setBackColor(0);
    s.place(0, y, width, 0);
  };
  fixed(Line1, 12, 757);
  fixed(Line2, 25, 757);
  fixed(Line3, 40, 757);
  fixed(Line4, 13, 377);
  fixed(Line5, 27, 377);
  fixed(Line6, 44, 377);
  // Only the colour, the height and the vertical place are fixed here; left edge and width start
  // at 0.
  auto bar = [](PictureShape& s, Long colour, bool filled, int top, int height) {
    s.setBorderColor(colour);
    s.setBackColor(colour);
    s.setFilled(filled);
    s.place(0, top, 0, height);
  };
  // The filled bars lie inside the outlines: Shape3 covers 17 to 22 within Shape2's 14 to 24, and
  // Shape1 covers 58 to 63 within Shape5's 55 to 65.
  bar(Shape2, kGreen, false, 14, 10);
  bar(Shape3, kZoomPink, true, 17, 5);
  bar(Shape5, kGreen, false, 55, 10);
  bar(Shape1, kBlue, true, 58, 5);
  bar(ShapePov, kTeal, true, 1, 12);
  bar(ShapeChetv, kDarkRed, true, 15, 12);
  ShapeKursor.setBorderColor(kYellow);
  ShapeKursor.setBackColor(kYellow);
  ShapeKursor.place(0, 0, 0, 80);
  ShapeKursorScen.setBorderColor(kYellow);
  ShapeKursorScen.setBackColor(kYellow);
  ShapeKursorScen.place(0, 0, 0, 44);
}

void ProgramEditorWindow::wire() {
  // A movement reaches the working variable and the label at once, but not the scene store, which
  // waits for "Write". The end-of-program box gets no handler at all: its state is read only when
  // the scene is written.
  for (const ParamControl& c : params_) {
    const int p = c.p;
    Label* label = c.label;
    if (c.hsb) {
      ScrollBar* b = c.hsb;
      b->Change = [this, p, b, label] {
        if (p != scen::EndProgr) ScenVar(this->f.ms, p) = static_cast<Integer>(b->Value());
        if (label) label->setCaption(ValueText(p, b->Value()));
      };
    } else if (p != scen::EndProgr) {
      CheckBox* k = c.chk;
      k->Click = [this, p, k] { ScenVar(this->f.ms, p) = static_cast<Integer>(k->Value()); };
    }
  }
  hsbCtScen.Change = [this] {
    Fountain& fo = this->f;
    // Ignores the change raised below, when the selector is put back while the question is being
    // settled.
    if (fo.editorQuestionOpen) return;
    if (!SettleUnwrittenEditor(fo, hsbCtScen)) {
      fo.editorQuestionOpen = true;
      // The selector has already moved when this runs. If the user goes from scene 3 to 5 and the
      // question is not settled, CtScen is still 3 and the selector returns to it.
      hsbCtScen.setValue(static_cast<int>(fo.ms.playback.CtScen));
      fo.editorQuestionOpen = false;
      return;
    }
    lblCtScen.setCaption(std::to_string(hsbCtScen.Value()));
    // The model must hold the new scene before the calls below, since InterfaceScen loads the
    // scene named by CtScen and not the one in the selector.
    fo.ms.playback.CtScen = hsbCtScen.Value();
    fo.frmProgram.hsbCtScen.setValue(fo.ms.playback.CtScen);
    CtScenChange(fo);
    InterfaceScen(fo);
  };
  cmdWriteScen.Click = [this] {
    // Must come before BigIndicator, which reloads the controls from the store and would otherwise
    // replace the edits with the old values.
    WriteScen(this->f);
    VarProgFount(this->f.ms, this->f.period());
    BigIndicator(this->f);
  };
  cmdCopyGr.Click = [this] {
    ModelState& m = this->f.ms;
    CopyScen_Gr(m, m.playback.CtScen, CurrentGroup(m));
    Label82.setCaption(ClipboardText(m, m.playback.CtScen));
  };
  cmdCopyAll.Click = [this] {
    ModelState& m = this->f.ms;
    CopyScen_All(m, m.playback.CtScen);
    Label82.setCaption(ClipboardText(m, m.playback.CtScen));
  };
  cmdPasteScen.Click = [this] {
    ModelState& m = this->f.ms;
    // The copy can be turned down for making the program too long. The display is refreshed in
    // either case, which also reloads the controls from the store.
    if (!ReplaceScen(m, m.playback.CtScen, CurrentGroup(m), this->f.period())) this->f.message(kTooManyFrames);
    BigIndicator(this->f);
  };
  Command1.Click = [this] {
    ModelState& m = this->f.ms;
    // The outcome has more than two values: only a frame overflow gives a message, and only a real
    // insertion recounts the program here.
    const InsertResult r = InsertScen(m, m.playback.CtScen, this->f.period());
    if (r == InsertResult::TooManyFrames) this->f.message(kTooManyFrames);
    if (r == InsertResult::Inserted) TotalScen(this->f);
    BigIndicator(this->f);
  };

  Picture1.MouseDown = [this](int button, int, float x, float y) {
    if (button != vbLeftButton) return;
    Fountain& fo = this->f;
    ModelState& m = fo.ms;
    const double P = fo.period();
    m.playback.SeekKadr = FrameAtPixel(timelinePanel, x);
    Long sc = 0, pov = 0, chetv = 0, kadr = 0, global = 0;
    // Without a sound track a click selects the scene under the pointer and stops the program; the
    // track bar is not moved.
    if (!m.audio.FlagOpenWave) {
      vrdFullPosition(m, m.playback.TotalScenInProgr, P, m.playback.SeekKadr, sc, pov, chetv, kadr, global);
      hsbCtScen.setValue(sc);
      fo.frmProgram.optStopProgr.setValue(true);
      return;
    }
    // With a track open the picture has two halves. At its height of 80, a click at y = 50 moves
    // the sound to the clicked frame, while one at y = 20 selects the scene there and moves the
    // sound to BaseKadrPos. The sound service may be absent, so it is tested before each use.
    if (y > Picture1.surface().height / 2.0) {
      if (fo.sv.sound) fo.sv.sound->seek(TrackSeekMs(m, m.playback.SeekKadr, P));
    } else {
      vrdFullPosition(m, m.playback.TotalScenInProgr, P, m.playback.SeekKadr, sc, pov, chetv, kadr, global);
      hsbCtScen.setValue(sc);
      m.playback.CtScen = sc;
      BasePosition(m, P);
      if (fo.sv.sound) fo.sv.sound->seek(TrackSeekMs(m, m.playback.BaseKadrPos, P));
    }
    PlaceTrackBar(timelinePanel, m.playback.SeekKadr);
  };
  Picture1.DblClick = [this] {
    Fountain& fo = this->f;
    // With a track open the sound is what gets started, because trackOpened disables the program's
    // own start button for that time.
    if (fo.ms.audio.FlagOpenWave) {
      if (fo.sv.sound) fo.sv.sound->play();
    } else if (fo.frmProgram.optPuskProgr.Enabled()) {
      fo.frmProgram.optPuskProgr.setValue(true);
    }
  };

  wireSound();
  setKeyPreview(true);
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
  setControlBox(false);
}

// The sound-track tools act on the editor's scene selector, its "Write", the timeline's bars and
// the dynamic-fountain window's start and stop.
void ProgramEditorWindow::wireSound() {
  sound.connect();
  sound.selectScene = [this](Long s) { hsbCtScen.setValue(s); };
  // While a track plays, the editor's position labels follow every tick; the dynamic-fountain
  // window's line and text only follow scene changes (through the scene change).
  sound.showPosition = [this] {
    // Scene, pass, beat and frame come from the audio part of the state, and only the running
    // frame number from the playback part.
    const ModelState& m = this->f.ms;
    Label45.setCaption(std::to_string(m.audio.Sc));
    Label46.setCaption(std::to_string(m.audio.Pov));
    Label47.setCaption(std::to_string(m.audio.Chetv));
    Label48.setCaption(std::to_string(m.audio.Kadr));
    Label49.setCaption(std::to_string(m.playback.KadrPos));
  };
  sound.placeTrackBar = [this](Long frame) {
    PlaceTrackBar(timelinePanel, frame);
    PlaceKursor(timelinePanel, frame);
  };
  sound.redrawTimeline = [this] {
    Fountain& fo = this->f;
    // The peaks are handed over before each drawing, so that the timeline shows the track now
    // open.
    timelinePanel.waveform = sound.wavePeaks();
    BigIndicatorDraw(fo.ms, timelinePanel, fo.period(), fo.sv.sound ? fo.sv.sound->lengthMs() : 0);
  };
  // Goes through the button's own handler, so that the recount and the redrawing follow the write
  // here too.
  sound.writeEditor = [this] { cmdWriteScen.Click(); };
  sound.trackOpened = [this](bool open) {
    Fountain& fo = this->f;
    // Opening a track stops the program and disables its start. Closing it only enables the start
    // again, and the program is not resumed.
    if (open) fo.frmProgram.optStopProgr.setValue(true);
    fo.frmProgram.optPuskProgr.setEnabled(!open);
  };
}

void ProgramEditorWindow::ensureLoaded() {
  if (loaded_) return;
  // The flag goes up before anything else because InterfaceScen and BigIndicator call back into
  // this method while the window counts as not loaded; set later, it would let them recurse
  // without end.
  loaded_ = true;
  // Opened centred over the main window, as a screen-centred window would be there.
  centreOver(f.frmMDI);
  f.arrangement.cascade(*this);
  hsbCtScen.setValue(f.ms.playback.CtScen);
  // Called outright, so that the controls are filled even if setting the selector did not change
  // its value.
  InterfaceScen(f);
  Shape5.setPxWidth(0);
  Shape2.setPxWidth(0);
  BigIndicator(f);
}

void ReloadProgramEditor(Fountain& f) {
  ProgramEditorWindow& w = f.frmParam;
  // Loading already ends with a full refresh, so nothing more is needed on that path.
  if (!w.loaded()) return w.ensureLoaded();
  w.hsbCtScen.setValue(f.ms.playback.CtScen);
  BigIndicator(f);
}

double TrackLengthMs(Fountain& f) {
  // A length of 0 stands for no track, and the timeline drawing receives it in that sense.
  if (!f.ms.audio.FlagOpenWave || !f.sv.sound) return 0;
  return f.sv.sound->lengthMs();
}

void ProgramEditorWindow::writeShownScene() {
  // The selector may already show the scene the user is going to: the values belong to the one
  // the editor showed.
  const int going = hsbCtScen.Value();
  hsbCtScen.setValue(static_cast<int>(f.ms.playback.CtScen));
  // WriteScen takes the target scene from the selector, which is why it was put back first. Going
  // from 3 to 5, the selector shows 3 during the write and 5 again afterwards.
  cmdWriteScen.Click();
  hsbCtScen.setValue(going);
}

void InterfaceScen(Fountain& f) {
  ProgramEditorWindow& w = f.frmParam;
  if (!w.loaded()) return w.ensureLoaded();
  ModelState& m = f.ms;
  // Clamped so that the store is never read outside its scenes, whatever number the model holds.
  const int s = Clamp<Long>(m.playback.CtScen, 0, kScenes - 1), g = CurrentGroup(m);
  w.hsbCtScen.setValue(s);
  for (const auto& c : w.params()) {
    // Group parameters have a value for each group; the others are shared by the scene and live in
    // slot 0. Setting a control also runs its handler, which carries the loaded value on to the
    // working variable and the label.
    const Long v = m.stores.Scen(s, c.p, IsGroupParam(c.p) ? g : 0);
    if (c.hsb) c.hsb->setValue(v);
    if (c.chk) c.chk->setValue(v != 0 ? 1 : 0);
  }
  w.lblNgr.setCaption(std::to_string(g + 1));
  // With a beat of 500 ms and a length of 8 beats, a pass lasts 500 * 8 / 1000 = 4 seconds and the
  // tempo is 60 / 500 * 1000 = 120 beats a minute. At a period of 50 ms that beat holds 10 frames.
  // A tempo of 0 shows "0" instead of dividing by it.
  const double temp = m.stores.Scen(s, scen::temp, 0), length = m.stores.Scen(s, scen::length, 0);
  m.playback.KadrovVDole = CSng(temp / f.period());
  w.Label68.setCaption(Round2Text(m.playback.KadrovVDole));
  w.Label71.setCaption(Round3Text(temp * length / 1000));
  w.Label73.setCaption(temp != 0 ? Round3Text(60 / temp * 1000) : "0");
  w.lblNotWritten.setVisible(EditorUnwritten(f));
}

void WriteScen(Fountain& f) {
  ProgramEditorWindow& w = f.frmParam;
  ModelState& m = f.ms;
  TotalScen(f);
  // Takes the timing from the sliders, so that the length of the program is worked out with the
  // edits before the store is changed.
  const SceneTiming edited{w.hsbLength.Value(), w.hsbRepeat.Value(), w.hsbTemp.Value()};
  if (ProgramFramesWith(m, w.hsbCtScen.Value(), edited, f.period()) > kMaxProgramFrames) {
    f.message(kTooManyFrames);
    InterfaceScen(f);
  }
  m.playback.CtScen = w.hsbCtScen.Value();
  const int s = m.playback.CtScen, g = CurrentGroup(m);
  for (const auto& c : w.params()) {
    // Left out of the loop because this mark concerns all scenes and not just the one being
    // written.
    if (c.p == scen::EndProgr) continue;
    const Long v = c.hsb ? c.hsb->Value() : c.chk->Value();
    m.stores.Scen(s, c.p, IsGroupParam(c.p) ? g : 0) = v;
  }
  // At most one scene is to end the program, so a ticked box clears the mark everywhere before
  // setting it here. An unticked box leaves the store as it is: the mark is moved by ticking
  // another scene.
  if (w.chkEndProgr.Value() == 1) {
    for (int i = 0; i < kScenes; ++i) m.stores.Scen(i, scen::EndProgr, 0) = 0;
    m.stores.Scen(s, scen::EndProgr, 0) = 1;
  }
  InterfacePosition(f);
}

void BigIndicator(Fountain& f) {
  ProgramEditorWindow& w = f.frmParam;
  if (!w.loaded()) return w.ensureLoaded();
  // Reloads the controls from the store, so edits that have not been written are lost if this is
  // called before WriteScen.
  InterfaceScen(f);
  TotalScen(f);
  const double P = f.period();
  // When the program has too many frames to draw, the two length labels below keep their former
  // text.
  if (!BigIndicatorDraw(f.ms, w.timelinePanel, P, TrackLengthMs(f))) {
    f.message(kTooManyFrames);
    return;
  }
  w.Label57.setCaption(std::to_string(f.ms.playback.TotalKadrInProgr));
  // The period is in milliseconds: 1200 frames of 50 ms are shown as 60 seconds.
  w.Label65.setCaption(Round3Text(P * f.ms.playback.TotalKadrInProgr / 1000));
}

}  // namespace quillon
