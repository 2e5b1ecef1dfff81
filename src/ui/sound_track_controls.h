// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program editor's sound-track and tempo tools: the transport buttons of the sound control,
// the synchronisation option, the track's time and length, the seek bar under the timeline, the
// tap button, the metronome and the tempo change. They belong to frmParam.
#include <string>

#include "show/audio_sync.h"
#include "show/waveform.h"
#include "ui/window.h"

namespace quillon {

class Fountain;

// The editor's controls the tools work with; the window owns and places them.
struct SoundTrackControlRefs {
  ControlArray<OptionButton>& optSinhronization;  // (0) no track, (1) track
  Label& Label66;                                 // track position mm:ss
  Label& Label76;                                 // track length, s
  Label& Label78;                                 // track length, frames
  ScrollBar& HScroll1;                            // seek position, frames
  Label& lblNumKadr;                              // its value
  TextBox& txtTemp;                               // beat length, ms
  CommandButton& Command3;                        // "Доли"
  CommandButton& Command4;                        // "Изменить темп"
  CheckBox& Check1;                               // "Метроном"
};

class SoundTrackControls {
 public:
  SoundTrackControls(Form& frmParam, Fountain& f, SoundTrackControlRefs c);
  // Wires the handlers, once the window has made and placed the controls.
  void connect();

  // MMControl1, the sound control's transport: (0) play, (1) pause, (2) stop. They act on the
  // track without involving the program.
  ControlArray<CommandButton> MMControl1;
  ControlArray<OptionButton>& optSinhronization;
  Label& Label66;
  Label& Label76;
  Label& Label78;
  ScrollBar& HScroll1;
  Label& lblNumKadr;
  TextBox& txtTemp;
  CommandButton& Command3;
  CommandButton& Command4;
  CheckBox& Check1;

  // Opens `path` as the sound track (Part of choosing it in the dialog); false with a message
  // when the file cannot be read or is too long for the timeline.
  bool OpenAudio(const std::string& path);
  // Opens the current track again, for a new frame period.
  void ReopenAudio();
  // Opens path as the track with the option set to "track", as a project that names its track
  // does; false, with the option back at "no track", when it cannot be opened.
  bool OpenTrackOf(const std::string& path);
  void CloseAudio();
  void Metronom();
  void TempChange();

  const std::string& trackPath() const { return path_; }
  // The peaks of the open track's waveform, empty until they have been read.
  const WavePeaks* wavePeaks();

  // Steps the timeline's owner supplies: the track-position bar at a frame, a redraw of the
  // timeline (the program marks and the beat grid) and the editor's "Write".
  std::function<void(Long frame)> placeTrackBar;
  // The editor's scene selector with its scene-change chain.
  std::function<void(Long scene)> selectScene;
  // The editor's position labels, every tick while a track is open.
  std::function<void()> showPosition;
  std::function<void()> redrawTimeline;
  std::function<void()> writeEditor;
  // The dynamic-fountain window while a track is open (true): "Стоп" pressed, "Пуск" disabled;
  // and after it closes (false): "Пуск" enabled again.
  std::function<void(bool open)> trackOpened;
  // The open track's file after it changed: the path, or empty once the track is closed.
  std::function<void(const std::string& path)> trackPathChanged;
  // The user switched the track off (not a load closing it).
  std::function<void()> trackSwitchedOff;

  SoundTrackPanel& tickPanel() { return panel_; }

 private:
  void chooseTrack();
  void showLength();
  bool fitsTimeline(const std::string& path, double lengthMs);
  void selectEditorScene(Long scene);

  Fountain& f_;
  std::string path_;
  WaveformLoader wave_;
  bool quiet_ = false;  // set while the program itself moves the option back
  SoundTrackPanel panel_;
};

}  // namespace quillon
