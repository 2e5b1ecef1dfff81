// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/camera_program_window.h"

#include "ui/fountain.h"
#include "ui/unwritten_editor.h"

namespace quillon {

namespace {
// Shows one scene of the camera program in scroll bars and writes the edited values back to the
// store. The scene is the one in m.playback.CtScenKam: InterfaceScenKam copies its row into the
// bars, WriteScenKam copies the bars back, and the handlers then run VarProgKam on the changed
// model. WriteLengthKam derives the length from the current frame and then takes the same way into
// the store. Choosing another scene first lets the user settle values not yet written.
constexpr int kRow = 255;
// Left edges 1440 apart; with a column width of 1320 this leaves a gap of 120 between columns.
constexpr int kCol[3] = {1560, 3000, 4440};  // columns "Вращение", "Удаленность", "Высота"
// A cell splits this width: the bar takes 1320 - 480 = 840, and its value starts at 1320 - 420 =
// 900 and runs 420 to the column's right edge.
constexpr int kBarW = 1320;
}  // namespace

// tickPanel takes the window's own controls, so it has to be declared after them in the class. Its
// lambda refers to the Fountain passed in, which must outlive the window. With the control box
// off, Esc is the key that hides the window.
CameraProgramWindow::CameraProgramWindow(Fountain& f)
    : Window(f, "frmProgrKam", "  Программа движения камеры", 5880, 4560, RGB(192, 192, 192)),
      tickPanel{hsbCtScenKam, Label16, Label17, [&f] { f.frmView.alpha(); }} {
  setToolWindow(true);
  setFixedSize(true);
  setControlBox(false);
  build();
  wire();
}

void CameraProgramWindow::build() {
  place(lblScenKam, 120, 120, 720, kRow).setCaption("Сцена:");
  place(Label15, 840, 120, 480, kRow).setCaption("0");
  Label15.setFontBold(true);
  place(hsbCtScenKam, 120, 420, 2640, kRow).setRange(0, 99);
  place(Label16, 2880, 120, 720, kRow).setCaption("0");
  place(lblDash, 3600, 120, 240, kRow).setCaption("-");
  place(Label17, 3840, 120, 720, kRow).setCaption("99");
  place(lblKadr, 2880, 420, 720, kRow).setCaption("Кадр:");
  place(Label19, 3600, 420, 960, kRow).setCaption("0");
  Label19.setFontBold(true);
  place(Command2, 4680, 420, 255, kRow).setBackColor(RGB(255, 0, 0));

  // Holds references, so the loop places the member controls themselves. The two blocks differ
  // only in controls, heading and left edge.
  struct Count {
    Label& head;
    const char* text;
    Label& all;
    ScrollBar& bar;
    Label& value;
    int left;
  };
  Count counts[2] = {{lblLengthHead, "  Длина   сцены [кадры]", lblLengthAll, hsbLengthKam, Label33, 120},
                     {lblRepeatHead, "  К-во        повторов [раз]", lblRepeatAll, hsbRepeatKam, Label25, 3000}};
  for (Count& c : counts) {
    place(c.head, c.left, 840, 2640, kRow).setCaption(c.text);
    place(c.all, c.left, 1140, 720, kRow).setCaption("Всего:");
    place(c.value, c.left + 720, 1140, 960, kRow);
    // Starting at 1 keeps a zero length or repeat count from being entered; 32000 is also the cap
    // WriteLengthKam applies.
    place(c.bar, c.left, 1440, 2640, kRow).setRange(1, 32000);
    c.bar.setLargeChange(100);
  }

  place(lblColRot, kCol[0], 1860, kBarW, kRow).setCaption("Вращение");
  place(lblColY, kCol[1], 1860, kBarW, kRow).setCaption("Удаленность");
  place(lblColH, kCol[2], 1860, kBarW, kRow).setCaption("Высота");
  place(lblRowBase, 120, 2160, 1400, kRow).setCaption("Базовые значения ");
  place(lblRowAmp, 120, 2460, 1400, kRow).setCaption("   Ампл.  [метры]");
  place(lblRowPeriod, 120, 2760, 1400, kRow).setCaption("Период [кадры]");
  // col picks the left edge from kCol and row steps down by 300: hsbTYKam, column 1 and row 2,
  // lands at left 3000, top 2160 + 600 = 2760.
  struct Cell {
    ScrollBar& bar;
    Label& value;
    int col, row, lo, hi, large;
  };
  // Distances and heights are whole metres from 0 to 100, the rotation swing has just the settings
  // -1, 0 and 1, and the periods start at 1 so that a period of zero cannot be set here.
  Cell cells[9] = {{hsbSmRotKam, Label1, 0, 0, 0, 99, 1},   {hsbSmYKam, Label2, 1, 0, 0, 100, 10},
                   {hsbSmHKam, Label3, 2, 0, 0, 100, 10},   {hsbARotKam, Label4, 0, 1, -1, 1, 1},
                   {hsbAYKam, Label5, 1, 1, 0, 100, 10},    {hsbAHKam, Label6, 2, 1, 0, 100, 10},
                   {hsbTRotKam, Label7, 0, 2, 1, 32000, 100}, {hsbTYKam, Label8, 1, 2, 1, 32000, 100},
                   {hsbTHKam, Label9, 2, 2, 1, 32000, 100}};
  for (Cell& c : cells) {
    place(c.bar, kCol[c.col], 2160 + 300 * c.row, kBarW - 480, kRow).setRange(c.lo, c.hi);
    c.bar.setLargeChange(c.large);
    place(c.value, kCol[c.col] + kBarW - 420, 2160 + 300 * c.row, 420, kRow);
  }

  place(lblModulation, 120, 3120, 1400, kRow).setCaption(" Модуляция");
  place(lblRowFaza, 120, 3420, 1400, kRow).setCaption("Фаза  [0,1,2,3]");
  place(lblRowDelay, 120, 3720, 1400, kRow).setCaption("Задержка [доли]");
  place(lblRowLength, 120, 4020, 1400, kRow).setCaption("Длина [доли]");
  struct ModRow {
    ControlArray<ScrollBar>& bars;
    const char* barName;
    ControlArray<Label>& labels;
    const char* labelName;
    int top, lo, hi;
  };
  ModRow rows[3] = {{hsbFazaKam, "hsbFazaKam", lblFazaKam, "lblFazaKam", 3420, 0, 3},
                    {hsbDelayKam, "hsbDelayKam", lblDelayKam, "lblDelayKam", 3720, 0, 15},
                    {hsbDlinaKam, "hsbDlinaKam", lblDlinaKam, "lblDlinaKam", 4020, 1, 16}};
  for (ModRow& r : rows) {
    for (int k = 0; k < 3; ++k) {
      ScrollBar& b = r.bars.add(this, r.barName, k);
      place(b, kCol[k], r.top, kBarW - 480, kRow).setRange(r.lo, r.hi);
      Label& l = r.labels.add(this, r.labelName, k);
      place(l, kCol[k] + kBarW - 420, r.top, 420, kRow).setCaption(std::to_string(r.lo));
      // The handler keeps references to this bar and label after the loop moves on, so elements of
      // a ControlArray must stay at their address while later ones are added.
      b.Change = [&b, &l] { l.setCaption(std::to_string(b.Value())); };
    }
  }
  place(Command1, 4680, 840, 1080, 375).setCaption("Запись");
  // The unwritten mark is styled after this loop, so the grey given to the labels cannot replace
  // its look.
  for (Control* c : controls())
    if (c->kind() == ControlKind::Label) c->setBackColor(BackColor());
  StyleUnwrittenMark(place(lblNotWritten, 4680, 1215, 1080, 225));
}

// Runs after build(): it copies the bars' values into the labels as it hooks them up, and by then
// the ranges have to be set.
void CameraProgramWindow::wire() {
  ModelState& m = f.ms;
  struct Shown {
    ScrollBar& bar;
    Label& value;
  };
  Shown shown[11] = {{hsbLengthKam, Label33}, {hsbRepeatKam, Label25}, {hsbSmRotKam, Label1}, {hsbSmYKam, Label2},
                     {hsbSmHKam, Label3},     {hsbARotKam, Label4},    {hsbAYKam, Label5},    {hsbAHKam, Label6},
                     {hsbTRotKam, Label7},    {hsbTYKam, Label8},      {hsbTHKam, Label9}};
  for (Shown& s : shown) {
    // The lambda captures these references and not s, because the table shown is gone once wire()
    // returns while the controls live on.
    ScrollBar& bar = s.bar;
    Label& value = s.value;
    bar.Change = [&bar, &value] { value.setCaption(std::to_string(bar.Value())); };
    value.setCaption(std::to_string(bar.Value()));
  }
  hsbCtScenKam.Change = [this, &m] {
    // Set while a refused change puts the bar back below; without this test that setValue would
    // come in here as a new choice and ask the user again.
    if (f.editorQuestionOpen) return;
    // CtScenKam still names the old scene at this point. It is assigned only after the question is
    // settled, which is why the cancel branch can restore the bar from it.
    if (!SettleUnwrittenCameraEditor(f, hsbCtScenKam)) {
      // Cancel: the camera scene shown stays chosen.
      f.editorQuestionOpen = true;
      hsbCtScenKam.setValue(static_cast<int>(Clamp<Long>(m.playback.CtScenKam, 0, kScenes - 1)));
      f.editorQuestionOpen = false;
      return;
    }
    Label15.setCaption(std::to_string(hsbCtScenKam.Value()));
    // Has to precede InterfaceScenKam, which reads the scene to load from here and not from the
    // bar.
    m.playback.CtScenKam = hsbCtScenKam.Value();
    VarProgKam(m);  // CtScenKamChange
    InterfaceScenKam();
  };
  Command1.Click = [this, &m] {
    WriteScenKam();
    VarProgKam(m);
  };
  Command2.Click = [this] { WriteLengthKam(); };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

namespace {
// The four metre controls hold whole metres of values stored in centimetres.
int Metres(Long cm) { return CInt(cm / 100.0); }
}  // namespace

// Loads by the clamped CtScenKam, so a number outside the program shows the nearest valid scene.
// It only reads the model.
void CameraProgramWindow::InterfaceScenKam() {
  const ModelState& m = f.ms;
  const int c = Clamp<Long>(m.playback.CtScenKam, 0, kScenes - 1);
  const Long start = CameraSceneStart(m, c);
  Label16.setCaption(std::to_string(start));
  // The last frame is inclusive: start 500 and length 200 give 699. The sum is widened first so
  // that large stored values do not overflow.
  Label17.setCaption(std::to_string(static_cast<long long>(start) + m.stores.ScenKam(c, kam::LengthKam) - 1));
  hsbLengthKam.setValue(m.stores.ScenKam(c, kam::LengthKam));
  hsbRepeatKam.setValue(m.stores.ScenKam(c, kam::RepeatKam));
  hsbSmRotKam.setValue(m.stores.ScenKam(c, kam::SmRotKam));
  hsbARotKam.setValue(m.stores.ScenKam(c, kam::ARotKam));
  hsbTRotKam.setValue(m.stores.ScenKam(c, kam::TRotKam));
  hsbTYKam.setValue(m.stores.ScenKam(c, kam::TYKam));
  hsbTHKam.setValue(m.stores.ScenKam(c, kam::THKam));
  // The bars hold whole metres: a stored 1230 cm shows as 12, and the next write of the scene
  // stores 1200.
  hsbSmYKam.setValue(Metres(m.stores.ScenKam(c, kam::SmYKam)));
  hsbSmHKam.setValue(Metres(m.stores.ScenKam(c, kam::SmHKam)));
  hsbAYKam.setValue(Metres(m.stores.ScenKam(c, kam::AYKam)));
  hsbAHKam.setValue(Metres(m.stores.ScenKam(c, kam::AHKam)));
  // Comes last, since the mark depends on the bars that were just loaded.
  lblNotWritten.setVisible(CameraEditorUnwritten(f));
}

// Writes all eleven values of the scene together, whichever of them was edited. Running VarProgKam
// afterwards is left to the callers.
void CameraProgramWindow::WriteScenKam() {
  ModelState& m = f.ms;
  const int c = Clamp<Long>(m.playback.CtScenKam, 0, kScenes - 1);
  m.stores.ScenKam(c, kam::LengthKam) = hsbLengthKam.Value();
  m.stores.ScenKam(c, kam::RepeatKam) = hsbRepeatKam.Value();
  m.stores.ScenKam(c, kam::SmRotKam) = hsbSmRotKam.Value();
  m.stores.ScenKam(c, kam::SmYKam) = hsbSmYKam.Value() * 100;
  m.stores.ScenKam(c, kam::SmHKam) = hsbSmHKam.Value() * 100;
  m.stores.ScenKam(c, kam::ARotKam) = hsbARotKam.Value();
  m.stores.ScenKam(c, kam::AYKam) = hsbAYKam.Value() * 100;
  m.stores.ScenKam(c, kam::AHKam) = hsbAHKam.Value() * 100;
  m.stores.ScenKam(c, kam::TRotKam) = hsbTRotKam.Value();
  m.stores.ScenKam(c, kam::TYKam) = hsbTYKam.Value();
  m.stores.ScenKam(c, kam::THKam) = hsbTHKam.Value();
}

// The current frame itself is not counted: for scene 0 at frame 250 the length becomes 250 and the
// last frame shown is 249.
void CameraProgramWindow::WriteLengthKam() {
  ModelState& m = f.ms;
  const int c = Clamp<Long>(m.playback.CtScenKam, 0, kScenes - 1);
  const Long fr = CameraFrame(m);
  const Long s = c > 0 ? CameraSceneStart(m, c) + 1 : 0;
  const long long L = static_cast<long long>(fr) - s;
  // Clamped so that a distance beyond 16 bits does not wrap. It is set even when the result is
  // zero or negative and the method goes no further.
  m.playback.LengthKam = static_cast<Integer>(Clamp<long long>(L, -32768, 32767));
  // A current frame that gives no positive length leaves the stored scene and the bars as they
  // are.
  if (L <= 0) return;
  // The scroll bar reaches 32000 frames; a longer scene would be cut on the next "Запись".
  const Long len = static_cast<Long>(L > 32000 ? 32000 : L);
  m.stores.ScenKam(c, kam::LengthKam) = len;
  // The bar must carry the new length before WriteScenKam runs, because that copies the bar over
  // the stored length and would bring the old one back.
  hsbLengthKam.setValue(len);
  Label17.setCaption(std::to_string(fr - 1));
  Label16.setCaption(std::to_string(s));
  // Stores the other ten bars too, so edits to this scene that were still waiting are written
  // along with the length.
  WriteScenKam();
  VarProgKam(m);
}

}  // namespace quillon
