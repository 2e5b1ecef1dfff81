// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_track_controls.h"

#include <cmath>

#include "platform/sound_file.h"
#include "show/program_ops.h"
#include "show/timeline.h"
#include "ui/fountain.h"
#include "ui/number_text.h"
#include "ui/program_editor_window.h"

namespace quillon {

namespace {
// Runs the sound track that accompanies the show: choosing, opening and closing the file, the
// transport buttons, the seek bar and the tempo tools. The controls come in as references, and the
// window's reactions are optional callbacks, tested before they are called. Every way of opening a
// track goes through OpenAudio, which sets FlagOpenWave once the device has accepted the file;
// CloseAudio clears it and resets the playback position. While quiet_ is set, the synchronisation
// buttons can be changed from code without their Click handlers acting.
constexpr const char* kFolderKey = "soundTrack/folder";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

// The panel's three callbacks stay empty here; connect fills them and attaches the control
// handlers, so it must run before the controls are used.
SoundTrackControls::SoundTrackControls(Form& w, Fountain& f, SoundTrackControlRefs c)
    : optSinhronization(c.optSinhronization),
      Label66(c.Label66),
      Label76(c.Label76),
      Label78(c.Label78),
      HScroll1(c.HScroll1),
      lblNumKadr(c.lblNumKadr),
      txtTemp(c.txtTemp),
      Command3(c.Command3),
      Command4(c.Command4),
      Check1(c.Check1),
      f_(f),
      panel_{Label66, Check1, f.frmProgrKam.Label19, {}, {}, {}} {
  const char* transport[3] = {"Play", "Pause", "Stop"};
  for (int k = 0; k < 3; ++k)
    place(MMControl1.add(&w, "MMControl1", k), 6300 + 750 * k, 5430, 720, 300).setCaption(transport[k]);
}

void SoundTrackControls::connect() {
  optSinhronization(0).Click = [this] {
    if (quiet_) return;
    CloseAudio();
    if (trackSwitchedOff) trackSwitchedOff();
    if (writeEditor) writeEditor();
  };
  optSinhronization(1).Click = [this] {
    if (quiet_) return;
    chooseTrack();
  };
  HScroll1.Change = [this] {
    const int v = HScroll1.Value();
    lblNumKadr.setCaption(std::to_string(v));
    // The bar counts frames and the device takes milliseconds: frame 100 at a 50 ms period seeks
    // to 5000.
    if (f_.sv.sound) f_.sv.sound->seek(static_cast<double>(v) * f_.period());
    if (placeTrackBar) placeTrackBar(v);
  };
  MMControl1(0).Click = [this] {
    if (f_.ms.audio.FlagOpenWave && f_.sv.sound) f_.sv.sound->play();
  };
  MMControl1(1).Click = [this] {
    if (f_.ms.audio.FlagOpenWave && f_.sv.sound) f_.sv.sound->pause();
  };
  // The control's one active notification follows "Stop": the track returns to the point
  // chosen on the seek bar, so a designer can replay a passage from the same spot.
  MMControl1(2).Click = [this] {
    if (!f_.ms.audio.FlagOpenWave || !f_.sv.sound) return;
    f_.sv.sound->stop();
    f_.sv.sound->seek(static_cast<double>(HScroll1.Value()) * f_.period());
  };
  Command3.Click = [this] { Metronom(); };
  Command4.Click = [this] { TempChange(); };

  panel_.selectScene = [this](Long s) { selectEditorScene(s); };
  panel_.showPosition = [this] {
    if (showPosition) showPosition();
  };
  // The timeline follows the track, and is drawn again once the waveform has been read.
  panel_.placeTrackFrame = [this](Long frame) {
    if (placeTrackBar) placeTrackBar(frame);
    bool fresh = false;
    // Redraws only when the poll reports a newly finished waveform, not on every track frame.
    if (!path_.empty() && wave_.poll(&fresh) && fresh && redrawTimeline) redrawTimeline();
  };
}

void SoundTrackControls::chooseTrack() {
  std::optional<std::string> path;
  if (f_.sv.files) {
    const std::string folder = f_.sv.settings ? f_.sv.settings->value(kFolderKey, "") : std::string();
    const std::string pattern = SoundFilePattern();
    path = f_.sv.files->openIn(folder, "Звуковой файл",
                               {{"Звук", pattern}, {"Все файлы", "*.*"}});
  }
  // The folder is remembered once a file is chosen, even if that file is then refused.
  if (path && f_.sv.settings) f_.sv.settings->setValue(kFolderKey, FolderOf(*path));
  if (!path || !OpenAudio(*path)) {
    quiet_ = true;
    optSinhronization(0).setValue(true);
    quiet_ = false;
    return;
  }
  if (writeEditor) writeEditor();
}

bool SoundTrackControls::fitsTimeline(const std::string& path, double lengthMs) {
  const int P = f_.period();
  // Length is counted in whole frames, rounded down: 60020 ms at 50 ms is 1200 frames. A track
  // that ends exactly on the last frame still fits.
  if (FloorL(lengthMs / P) <= kTimelineLastFrame) return true;
  f_.message("Звуковой файл " + path + " слишком длинный: шкала программы вмещает не больше " +
             std::to_string(kTimelineLastFrame) + " кадров (" + TrackTimeText(static_cast<Long>(kTimelineLastFrame) * P) +
             " при кадре " + std::to_string(P) + " мс)");
  return false;
}

bool SoundTrackControls::OpenAudio(const std::string& path) {
  ModelState& m = f_.ms;
  // The file is read and its length checked before the device is touched, so an unreadable or
  // overlong file leaves a track that is already open alone.
  const SoundFileInfo info = ReadSoundInfo(path);
  if (!info.ok) {
    f_.message("Не удалось открыть звуковой файл " + path + ": " + info.reason);
    return false;
  }
  if (!fitsTimeline(path, info.lengthMs)) return false;
  selectEditorScene(0);
  if (!f_.sv.sound || !f_.sv.sound->open(path)) {
    f_.message("Не удалось открыть звуковой файл " + path + ": звуковое устройство его не принимает");
    return false;
  }
  // The waveform is read again only for a different path; reopening the same track keeps the peaks
  // it has. CloseAudio clears path_, so after a close the reading starts anew.
  if (path != path_) wave_.start(path);
  path_ = path;
  showLength();
  if (redrawTimeline) redrawTimeline();
  if (trackOpened) trackOpened(true);
  m.audio.FlagOpenWave = True;
  HScroll1.setEnabled(true);
  if (trackPathChanged) trackPathChanged(path_);
  return true;
}

bool SoundTrackControls::OpenTrackOf(const std::string& path) {
  const bool ok = OpenAudio(path);
  // Without quiet_, choosing option 1 would run chooseTrack and bring up the file dialog for a
  // track that is already open.
  quiet_ = true;
  optSinhronization(ok ? 1 : 0).setValue(true);
  quiet_ = false;
  if (ok && writeEditor) writeEditor();
  return ok;
}

void SoundTrackControls::ReopenAudio() {
  if (!f_.ms.audio.FlagOpenWave) return;
  const std::string path = path_;
  if (OpenAudio(path)) return;
  // The button is switched silently and the track closed by the direct call below; the Click
  // handler would also write the editor.
  quiet_ = true;
  optSinhronization(0).setValue(true);
  quiet_ = false;
  CloseAudio();
}

void SoundTrackControls::showLength() {
  const double len = f_.sv.sound ? f_.sv.sound->lengthMs() : 0;
  // The length in the device's unit, whole milliseconds, as seconds: never more than three
  // decimals, whatever fraction of a millisecond the last sample ends on.
  Label76.setCaption(NumberText(std::nearbyint(len) * 0.001));
  // The bar's range depends on the program's total, the track length and the period, so this has
  // to be called again when the track changes.
  HScroll1.setMax(TimelineScale(f_.ms.playback.TotalKadrInProgr, len, f_.period()));
  Label78.setCaption(std::to_string(FloorL(len / f_.period())));
}

void SoundTrackControls::CloseAudio() {
  ModelState& m = f_.ms;
  const int P = f_.period();
  if (f_.sv.sound) f_.sv.sound->close();
  m.audio.FlagOpenWave = False;
  if (trackOpened) trackOpened(false);
  m.audio.PositionWaveMsec = m.audio.PositionWaveFrame = 0;
  // The waveform reading is cancelled before the path is cleared, and the callback then receives
  // an empty path, meaning no track.
  wave_.cancel();
  path_.clear();
  if (trackPathChanged) trackPathChanged(path_);
  showLength();
  Label66.setCaption("Нет аудио");
  if (redrawTimeline) redrawTimeline();
  HScroll1.setValue(0);
  HScroll1.setEnabled(false);
  selectEditorScene(0);
  // All four counters go to zero before the calls below, so that position and parameters are
  // worked out for the start of scene 0.
  m.playback.CtScen = m.playback.CtLength = m.playback.CtRepeat = m.playback.CtKadrov = 0;
  BasePosition(m, P);
  VarProgFount(m, P);
}

void SoundTrackControls::selectEditorScene(Long scene) {
  if (selectScene) selectScene(scene);
}

void SoundTrackControls::Metronom() {
  if (!f_.sv.clock) return;
  // The qualified name is needed: inside the class, plain Metronom would find this method. When
  // the call yields no value, the text box keeps its old text.
  if (auto beat = quillon::Metronom(f_.ms, f_.sv.clock->nowMs())) txtTemp.setText(SignificantText(*beat, 7));
}

void SoundTrackControls::TempChange() {
  const std::optional<Long> t = ParseTempo(txtTemp.Text());
  if (!t) {
    f_.message("Длительность доли должна быть числом от 200 до 3000 мс: " + txtTemp.Text());
    return;
  }
  quillon::TempChange(f_.ms, *t);
  // The controls are refreshed from the model before writeEditor runs, so the editor does not work
  // from the values shown under the old tempo.
  InterfaceScen(f_);
  if (writeEditor) writeEditor();
}

// Null without a track or while its waveform is still being read, so the caller must be ready to
// draw without peaks. The result is no copy; ask again for each drawing.
const WavePeaks* SoundTrackControls::wavePeaks() {
  if (path_.empty() || !wave_.poll()) return nullptr;
  return &wave_.peaks();
}

}  // namespace quillon
