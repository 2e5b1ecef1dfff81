// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "controls/picture_shape.h"
#include "show/playback.h"
#include "show/timeline.h"
#include "ui/sound_track_controls.h"
#include "ui/window.h"

namespace quillon {

// frmParam, "  Программа фонтана": one scene of the show program for the current group, the
// scene clipboard, the timeline of the whole program with the scene zoom, and the sound-track
// and tempo tools.
class ProgramEditorWindow : public Window {
 public:
  explicit ProgramEditorWindow(Fountain& f);
  // The window's Load: it happens the first time the program touches it (start-up shows the
  // position in its labels), once.
  void ensureLoaded();
  bool loaded() const { return loaded_; }

  // Tempo tools of the sound track, top left.
  TextBox txtTemp{this, "txtTemp"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command4{this, "Command4"};
  CheckBox Check1{this, "Check1"};

  // Scene area.
  Label capScene{this, "capScene"};
  Label lblCtScen{this, "lblCtScen"};
  ScrollBar hsbCtScen{this, "hsbCtScen"};
  CheckBox chkEndProgr{this, "chkEndProgr"};
  Label capTemp{this, "capTemp"};
  ScrollBar hsbTemp{this, "hsbTemp"};
  Label capMsec{this, "capMsec"};
  Label Label42{this, "Label42"};
  Label capBpm{this, "capBpm"};
  Label Label73{this, "Label73"};
  Label capPassLength{this, "capPassLength"};
  Label capPassSec{this, "capPassSec"};
  Label Label71{this, "Label71"};
  Label capPosition{this, "capPosition"};
  Label capRepeat{this, "capRepeat"};
  Label capBeat{this, "capBeat"};
  Label capFrame{this, "capFrame"};
  Label Label46{this, "Label46"};
  Label Label47{this, "Label47"};
  Label Label48{this, "Label48"};
  Label capTotal{this, "capTotal"};
  ScrollBar hsbRepeat{this, "hsbRepeat"};
  Label Label25{this, "Label25"};
  ScrollBar hsbLength{this, "hsbLength"};
  Label Label33{this, "Label33"};
  Label Label68{this, "Label68"};
  Label capProgram{this, "capProgram"};
  Label capProgFrames{this, "capProgFrames"};
  Label Label57{this, "Label57"};
  Label capProgSec{this, "capProgSec"};
  Label Label65{this, "Label65"};
  Label capProgScenes{this, "capProgScenes"};
  Label Label38{this, "Label38"};
  Label capAudio{this, "capAudio"};
  Label capAudioSec{this, "capAudioSec"};
  Label Label76{this, "Label76"};
  Label capAudioFrames{this, "capAudioFrames"};
  Label Label78{this, "Label78"};
  Frame Sinhronization{this, "Sinhronization"};
  ControlArray<OptionButton> optSinhronization;
  Label capBuffer{this, "capBuffer"};
  Label Label82{this, "Label82"};
  CommandButton cmdCopyGr{this, "cmdCopyGr"};
  CommandButton cmdCopyAll{this, "cmdCopyAll"};
  CommandButton cmdPasteScen{this, "cmdPasteScen"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdWriteScen{this, "cmdWriteScen"};
  // Shown under "Write" while the values shown differ from the show program.
  Label lblNotWritten{this, "lblNotWritten"};

  // Above the timeline: where the show stands.
  Label capNowScene{this, "capNowScene"};
  Label Label45{this, "Label45"};
  Label capNowFrame{this, "capNowFrame"};
  Label Label49{this, "Label49"};
  Label capNowSec{this, "capNowSec"};
  Label Label66{this, "Label66"};
  Label lblNumKadr{this, "lblNumKadr"};

  // Group area: the wave movement, the modulation grid, the trigger and the control mode.
  Label capGroup{this, "capGroup"};
  Label lblNgr{this, "lblNgr"};
  Label capExt{this, "capExt"};
  ScrollBar hsbExt{this, "hsbExt"};
  Label Label19{this, "Label19"};
  Label capVector{this, "capVector"};
  ScrollBar hsbVector{this, "hsbVector"};
  Label Label18{this, "Label18"};
  Label capTRot{this, "capTRot"};
  ScrollBar hsbTRot{this, "hsbTRot"};
  Label Label31{this, "Label31"};
  Label capRotDelay{this, "capRotDelay"};
  ScrollBar hsbRotDelay{this, "hsbRotDelay"};
  Label Label95{this, "Label95"};
  Label capRotLength{this, "capRotLength"};
  ScrollBar hsbRotLength{this, "hsbRotLength"};
  Label Label96{this, "Label96"};
  ScrollBar hsbRotFaza{this, "hsbRotFaza"};
  Label Label20{this, "Label20"};
  Label capModulation{this, "capModulation"};
  ControlArray<Label> capColumn;  // 0..2: head, wave amplitude, wave phase
  ControlArray<Label> capRow;     // 0..5: base, amplitude, period, phase, delay, length
  ScrollBar hsbSmSm{this, "hsbSmSm"}, hsbSmA{this, "hsbSmA"}, hsbSmF{this, "hsbSmF"};
  ScrollBar hsbASm{this, "hsbASm"}, hsbAA{this, "hsbAA"}, hsbAF{this, "hsbAF"};
  ScrollBar hsbFSm{this, "hsbFSm"}, hsbFA{this, "hsbFA"}, hsbFF{this, "hsbFF"};
  ScrollBar hsbSmFaza{this, "hsbSmFaza"}, hsbAFaza{this, "hsbAFaza"}, hsbFFaza{this, "hsbFFaza"};
  ScrollBar hsbSmDelay{this, "hsbSmDelay"}, hsbADelay{this, "hsbADelay"}, hsbFDelay{this, "hsbFDelay"};
  ScrollBar hsbSmLength{this, "hsbSmLength"}, hsbALength{this, "hsbALength"}, hsbFLength{this, "hsbFLength"};
  Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"};
  Label Label4{this, "Label4"}, Label5{this, "Label5"}, Label6{this, "Label6"};
  Label Label7{this, "Label7"}, Label8{this, "Label8"}, Label9{this, "Label9"};
  Label Label85{this, "Label85"}, Label88{this, "Label88"}, Label91{this, "Label91"};
  Label Label84{this, "Label84"}, Label87{this, "Label87"}, Label90{this, "Label90"};
  Label Label83{this, "Label83"}, Label86{this, "Label86"}, Label89{this, "Label89"};
  Label capTrigger{this, "capTrigger"};
  CheckBox chkTrigger{this, "chkTrigger"};
  Label capTrgBottom{this, "capTrgBottom"};
  ScrollBar hsbTrgBottom{this, "hsbTrgBottom"};
  Label Label29{this, "Label29"};
  Label capTrgTop{this, "capTrgTop"};
  ScrollBar hsbTrgTop{this, "hsbTrgTop"};
  Label Label30{this, "Label30"};
  CheckBox chkControlGroupe{this, "chkControlGroupe"};

  // The scene zoom and the timeline with what lies over them; the cursors last, on top.
  PictureBox Picture2{this, "Picture2"};
  PictureBox Picture1{this, "Picture1"};
  ScrollBar HScroll1{this, "HScroll1"};
  PictureShape Line1{this, "Line1", Picture1, Shape::Line};
  PictureShape Line2{this, "Line2", Picture1, Shape::Line};
  PictureShape Line3{this, "Line3", Picture1, Shape::Line};
  PictureShape Shape2{this, "Shape2", Picture1};
  PictureShape Shape3{this, "Shape3", Picture1};
  PictureShape Shape5{this, "Shape5", Picture1};
  PictureShape Shape1{this, "Shape1", Picture1};
  PictureShape Line4{this, "Line4", Picture2, Shape::Line};
  PictureShape Line5{this, "Line5", Picture2, Shape::Line};
  PictureShape Line6{this, "Line6", Picture2, Shape::Line};
  PictureShape ShapePov{this, "ShapePov", Picture2};
  PictureShape ShapeChetv{this, "ShapeChetv", Picture2};
  PictureShape ShapeKursor{this, "ShapeKursor", Picture1, Shape::Line};
  PictureShape ShapeKursorScen{this, "ShapeKursorScen", Picture2, Shape::Line};

  // One editing control of a scene parameter: its scroll bar or check box and value label.
  struct ParamControl {
    int p;
    ScrollBar* hsb;
    CheckBox* chk;
    Label* label;
  };
  const std::vector<ParamControl>& params() const { return params_; }
  // "Запись" of the values shown, into the scene the editor shows them for.
  void writeShownScene();
  // The value label's text for parameter p at value v.
  static std::string ValueText(int p, int v);

  // The panels the frame tick's show step writes through.
  PositionPanel positionPanel;
  BeatPanel beatPanel;
  TimelinePanel timelinePanel;
  // The sound control's transport and the behaviour of the sound-track and tempo tools.
  SoundTrackControls sound;

 private:
  void layout();
  void wireSound();
  void wire();
  std::vector<ParamControl> params_;
  bool loaded_ = false;
};

class Fountain;

// Store → controls for scene CtScen and the current group.
void InterfaceScen(Fountain& f);
// Controls → store, refused with a message when the program would pass 32000 frames.
void WriteScen(Fountain& f);
// The full refresh of the editor and the timeline.
void BigIndicator(Fountain& f);
// Start-up: the editor loaded, or, when start-up runs again (a language switch resets the
// model), shown afresh at scene 0 of the reset program.
void ReloadProgramEditor(Fountain& f);
// The length of the open sound track in ms, 0 without one.
double TrackLengthMs(Fountain& f);

}  // namespace quillon
