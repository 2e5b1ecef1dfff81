// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beat_track.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <filesystem>

#include <optional>

#include "controls/user_action.h"
#include "platform/sound_file.h"
#include "show/playback.h"
#include "show/program_ops.h"
#include "show/timeline.h"
#include "ui/fountain.h"
#include "ui/number_text.h"

namespace quillon {

namespace {

constexpr int kPx = 15;
template <class C>
C& at(C& c, int x, int y, int w, int h) {
  return place(c, x * kPx, y * kPx, w * kPx, h * kPx);
}

constexpr int kStripTop = 488;
constexpr double kGrabPixels = 4;
constexpr double kShiftStepMs = 10;

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// Numbers in the project's keys: a point, whatever the user's locale.
std::string KeyNumber(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

bool ParseKeyNumber(const std::string& s, double& out) {
  if (s.empty() || s.size() > 40) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The marks as the project keeps them, to a tenth of a ms: what is shown and used is what a save,
// a load, an undo or a redo gives back.
void KeepTenths(std::vector<double>& marks) {
  for (double& ms : marks) ms = std::nearbyint(ms * 10) / 10;
  marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
}

}  // namespace

BeatTrack::BeatTrack(Fountain& f)
    : PictureTrack(&f.frmParam, "PictureTrack"),
      cmdZoomOut(&f.frmParam, "cmdZoomOut"),
      cmdZoomIn(&f.frmParam, "cmdZoomIn"),
      cmdWaveZoom(&f.frmParam, "cmdWaveZoom"),
      hsbTrackScroll(&f.frmParam, "hsbTrackScroll"),
      chkBeatClick(&f.frmParam, "chkBeatClick"),
      cmdFitScene(&f.frmParam, "cmdFitScene"),
      cmdFitProgram(&f.frmParam, "cmdFitProgram"),
      capOffset(&f.frmParam, "capOffset"),
      txtOffset(&f.frmParam, "txtOffset"),
      cmdMarks(&f.frmParam, "cmdMarks"),
      lblBeatInfo(&f.frmParam, "lblBeatInfo"),
      lblBeatTempo(&f.frmParam, "lblBeatTempo"),
      mnuMarks(&f.frmParam, "mnuMarks", "Доли"),
      mnuMarksShiftBack(&f.frmParam, "mnuMarksShiftBack", "Сдвинуть все на -10 мс", &mnuMarks),
      mnuMarksShiftFwd(&f.frmParam, "mnuMarksShiftFwd", "Сдвинуть все на +10 мс", &mnuMarks),
      mnuMarksHalve(&f.frmParam, "mnuMarksHalve", "Половина доли", &mnuMarks),
      mnuMarksDouble(&f.frmParam, "mnuMarksDouble", "Двойная доля", &mnuMarks),
      mnuMarksDetect(&f.frmParam, "mnuMarksDetect", "Найти доли заново", &mnuMarks),
      mnuMarksTempo(&f.frmParam, "mnuMarksTempo", "Темп по долям", &mnuMarks),
      f_(f) {
  const std::int32_t back = f.frmParam.BackColor();
  at(PictureTrack, 4, kStripTop, 757, kStripHeight);
  PictureTrack.setBackColor(static_cast<std::int32_t>(kStripBack));
  PictureTrack.resizeSurface(757, kStripHeight);
  PictureTrack.paintOnDemand([this] { paintStrip(); });
  at(cmdZoomOut, 4, 592, 24, 20).setCaption("-");
  at(cmdZoomIn, 30, 592, 24, 20).setCaption("+");
  at(hsbTrackScroll, 58, 594, 300, 17);
  hsbTrackScroll.setRange(0, 0);
  at(cmdWaveZoom, 362, 592, 44, 20).setCaption("x1");
  at(chkBeatClick, 412, 592, 130, 20).setCaption("Щелчок по долям");
  chkBeatClick.setBackColor(back);
  at(cmdFitScene, 546, 592, 215, 20).setCaption("Подогнать сцену к долям");
  at(cmdFitProgram, 4, 616, 200, 20).setCaption("Разметить программу по долям");
  at(capOffset, 210, 618, 100, 16).setCaption("Сдвиг звука, мс:");
  capOffset.setTransparent(true);
  at(txtOffset, 312, 616, 50, 20).setText("0");
  at(cmdMarks, 366, 616, 60, 20).setCaption("Доли...");
  at(lblBeatInfo, 432, 618, 329, 16).setCaption("Нет долей");
  lblBeatInfo.setTransparent(true);
  at(lblBeatTempo, 300, 8, 84, 16);
  lblBeatTempo.setTransparent(true);
  scale_.width = 757;
  // The timeline above zooms and scrolls with the strip.
  f.frmParam.timelinePanel.view = &scale_;

  cmdZoomIn.Click = [this] { zoom(2); };
  cmdZoomOut.Click = [this] { zoom(0.5); };
  hsbTrackScroll.Change = [this] {
    // The program placing the thumb after a zoom is no scroll: the view keeps its fraction.
    if (placingThumb_) return;
    scale_.leftFrame = hsbTrackScroll.Value();
    scale_.clampLeft();
    redraw();
  };
  // The view follows the thumb while it is dragged, not only when it is let go.
  hsbTrackScroll.Scroll = hsbTrackScroll.Change;
  cmdWaveZoom.Click = [this] {
    waveZoom_ = waveZoom_ >= 8 ? 1 : waveZoom_ * 2;
    cmdWaveZoom.setCaption("x" + std::to_string(waveZoom_));
    redraw();
  };
  chkBeatClick.Click = [this] { f_.ms.extra.set("beats.click", chkBeatClick.Value() == 1 ? "1" : "0"); };
  cmdFitScene.Click = [this] { fitScene(); };
  cmdFitProgram.Click = [this] { fitProgram(); };
  txtOffset.Change = [this] {
    double v = 0;
    std::string t = txtOffset.Text();
    for (char& c : t)
      if (c == ',') c = '.';
    if (ParseKeyNumber(t, v) && std::abs(v) <= 10000) setOffset(std::nearbyint(v));
  };
  cmdMarks.Click = [this] { f_.frmParam.PopupMenu(mnuMarks); };
  mnuMarksShiftBack.Click = [this] { shiftAll(-kShiftStepMs); };
  mnuMarksShiftFwd.Click = [this] { shiftAll(kShiftStepMs); };
  mnuMarksHalve.Click = [this] { halveBeat(); };
  mnuMarksDouble.Click = [this] { doubleBeat(); };
  mnuMarksDetect.Click = [this] { redetect(); };
  mnuMarksTempo.Click = [this] { tempoFromMarks(); };

  PictureTrack.MouseDown = [this](int button, int shift, float x, float y) {
    downX_ = x;
    downY_ = y;
    const double P = f_.period();
    if (button == vbRightButton) {
      const int k = y >= kStripMarksTop ? MarkNear(scale_, grid_.marks, P, offset_, x, kGrabPixels) : -1;
      if (k >= 0)
        deleteMark(k);
      else
        f_.frmParam.PopupMenu(mnuMarks);
      return;
    }
    if (button != vbLeftButton) return;
    drag_ = Drag::Scrub;
    if (y >= kStripMarksTop) {
      dragIndex_ = MarkNear(scale_, grid_.marks, P, offset_, x, kGrabPixels);
      drag_ = dragIndex_ >= 0 ? Drag::Mark : Drag::None;
    } else if (y >= kStripRulerBottom && y < kStripScenesBottom) {
      dragIndex_ = SceneEndNear(scale_, scenes(), x, kGrabPixels);
      if (dragIndex_ >= 0) drag_ = Drag::SceneEnd;
    }
    if (drag_ == Drag::Scrub) seekTo(scale_.frameAt(x));
  };
  PictureTrack.MouseMove = [this](int button, int shift, float x, float) {
    if (button != vbLeftButton) return;
    const double P = f_.period();
    if (drag_ == Drag::Mark && dragIndex_ >= 0 && dragIndex_ < static_cast<int>(grid_.marks.size())) {
      // A dragged mark stays between its neighbours, so the marks keep their order.
      double ms = TrackMsOfFrame(scale_.frameAt(x), P, offset_);
      const size_t k = static_cast<size_t>(dragIndex_);
      if (k > 0) ms = std::max(ms, grid_.marks[k - 1] + 1);
      if (k + 1 < grid_.marks.size()) ms = std::min(ms, grid_.marks[k + 1] - 1);
      grid_.marks[k] = ms;
      redraw();
    } else if (drag_ == Drag::Scrub) {
      seekTo(scale_.frameAt(x));
    } else if (drag_ == Drag::SceneEnd) {
      dragEndFrame_ = scale_.frameAt(x);
      if (!(shift & vbShiftMask) && !grid_.marks.empty()) {
        const int k = MarkNear(scale_, grid_.marks, P, offset_, x, 1e9);
        if (k >= 0) dragEndFrame_ = FrameOfTrackMs(grid_.marks[static_cast<size_t>(k)], P, offset_);
      }
    }
  };
  PictureTrack.MouseUp = [this](int button, int shift, float x, float) {
    if (button != vbLeftButton) return;
    const Drag was = drag_;
    drag_ = Drag::None;
    if (was == Drag::Mark && dragIndex_ >= 0) {
      moveMark(dragIndex_, grid_.marks[static_cast<size_t>(dragIndex_)]);
    } else if (was == Drag::SceneEnd && dragIndex_ >= 0) {
      const double P = f_.period();
      double end = scale_.frameAt(x);
      if (!(shift & vbShiftMask) && !grid_.marks.empty()) {
        const int k = MarkNear(scale_, grid_.marks, P, offset_, x, 1e9);
        if (k >= 0) end = FrameOfTrackMs(grid_.marks[static_cast<size_t>(k)], P, offset_);
      }
      const std::vector<StripScene> sc = scenes();
      if (dragIndex_ < static_cast<int>(sc.size())) {
        const int s = sc[static_cast<size_t>(dragIndex_)].number;
        const ModelState& m = f_.ms;
        const double T = m.stores.Scen(s, scen::temp, 0);
        const Long R = std::max<Long>(1, m.stores.Scen(s, scen::NumRepeat, 0));
        const double beats = (end - sc[static_cast<size_t>(dragIndex_)].startFrame) * P / (T > 0 ? T : 1);
        const Long L = Clamp<Long>(CLng(beats / R), 1, 32767);
        ProgramEditorWindow& w = f_.frmParam;
        w.hsbCtScen.setValue(s);
        w.hsbLength.setValue(L);
        w.cmdWriteScen.Click();
      }
    }
    dragIndex_ = -1;
    redraw();
  };
  // Ctrl and the wheel zoom about the pointer; the wheel alone scrolls a tenth of the view.
  PictureTrack.MouseWheel = [this](int steps, int shift, float x, float) {
    followTimeline();
    if (shift & vbCtrlMask) {
      scale_.zoomAbout(steps > 0 ? 2 : 0.5, x);
    } else {
      scale_.leftFrame -= steps * scale_.width / scale_.pixelsPerFrame() / 10;
      scale_.clampLeft();
    }
    redraw();
  };
  // The wheel over the timeline above does the same, both showing one view; its press and
  // double-click stay the timeline's own.
  f.frmParam.Picture1.MouseWheel = PictureTrack.MouseWheel;
  PictureTrack.DblClick = [this] {
    if (downY_ < kStripMarksTop) return;
    addMark(TrackMsOfFrame(scale_.frameAt(downX_), f_.period(), offset_));
  };

  f.frmParam.sound.trackPathChanged = [this](const std::string& path) { trackChanged(path); };
  f.frmParam.sound.trackSwitchedOff = [this] { f_.ms.extra.erase("track.path"); };
  f.onExtraRestored.push_back([this] { readExtra(); });
}

void BeatTrack::trackChanged(const std::string& path) {
  if (path == path_) return;
  path_ = path;
  grid_ = {};
  detector_.cancel();
  detectorDone_ = true;
  userDetection_ = false;
  if (!path.empty()) {
    // A project that opens its own track keeps the grid it brought: the user may have
    // corrected it. A track the user chooses is a new one.
    if (openingFromProject_ && f_.ms.extra.find("beats.marks")) {
      readExtra();
    } else {
      f_.ms.extra.set("track.path", path);
      detect();
    }
  }
  showInfo();
  redraw();
}

void BeatTrack::detect() {
  if (path_.empty()) return;
  detector_.start(path_);
  detectorDone_ = false;
  userDetection_ = false;
  showInfo();
}

void BeatTrack::redetect() {
  detect();
  userDetection_ = !detectorDone_;
}

bool BeatTrack::waitForDetection(int timeoutMs) {
  if (!detectorDone_) {
    detector_.wait(timeoutMs);
    tick();
  }
  return !grid_.empty();
}

void BeatTrack::tick() {
  bool fresh = false;
  if (!detectorDone_ && detector_.poll(&fresh)) {
    // The marks of a re-detection replace the user's corrections: that is the menu item's
    // step, taken when the result arrives, however many ticks after the click.
    std::optional<UserAction> step;
    if (userDetection_) step.emplace(mnuMarksDetect);
    userDetection_ = false;
    detectorDone_ = true;
    grid_ = detector_.result();
    KeepTenths(grid_.marks);
    writeExtra();
    showInfo();
    drawnCursorX_ = -1000000;
  }
  // The waveform of a long track arrives some ticks after the track opened.
  const bool peaks = f_.frmParam.sound.wavePeaks() != nullptr;
  if (peaks != drawnWithPeaks_) drawnCursorX_ = -1000000;
  ModelState& m = f_.ms;
  const double P = f_.period();
  // The click: once for every mark the track has passed since the last tick, while it plays.
  if (m.audio.FlagOpenWave && f_.sv.sound && f_.sv.sound->isPlaying() && chkBeatClick.Value() == 1) {
    const double pos = f_.sv.sound->positionMs();
    if (lastClickPos_ >= 0 && pos >= lastClickPos_ && pos - lastClickPos_ < 1000) {
      auto it = std::upper_bound(grid_.marks.begin(), grid_.marks.end(), lastClickPos_);
      if (it != grid_.marks.end() && *it <= pos) f_.sv.sound->click();
    }
    lastClickPos_ = pos;
  } else {
    lastClickPos_ = m.audio.FlagOpenWave && f_.sv.sound ? f_.sv.sound->positionMs() : -1;
  }
  const double cursorMs = m.audio.FlagOpenWave ? m.audio.PositionWaveMsec + offset_ : TrackMsOfFrame(m.playback.KadrPos, P, offset_);
  const double bpm = tempoAt(cursorMs);
  lblBeatTempo.setCaption(bpm > 0 ? Fixed(bpm, 1) + " BPM" : "");
  const double cursor = m.audio.FlagOpenWave ? m.audio.PositionWaveFrame : m.playback.KadrPos;
  // Zoomed in, the view turns a page when the playing show runs off its edge, so that what plays
  // stays in sight; a gesture of the user's on the strip keeps the view where it is.
  const bool playing = m.playback.Pusk || (m.audio.FlagOpenWave && f_.sv.sound && f_.sv.sound->isPlaying());
  const double cursorX = scale_.xOf(cursor);
  if (playing && scale_.zoom > 1 && drag_ == Drag::None && (cursorX < 0 || cursorX >= scale_.width)) {
    scale_.leftFrame = cursor;
    scale_.clampLeft();
    // The frame placed the timeline's cursor on the old page: both stand on the new one now.
    redraw();
  }
  // Drawn again only when the cursor has moved a pixel: a still strip costs nothing per tick.
  const long x = std::lround(scale_.xOf(cursor));
  if (f_.frmParam.Visible() && x != drawnCursorX_) redraw();
}

double BeatTrack::tempoAt(double trackMs) const {
  const std::vector<double>& mk = grid_.marks;
  if (mk.size() < 2) return 0;
  // The mean interval of up to four beats either side of the time.
  const auto it = std::lower_bound(mk.begin(), mk.end(), trackMs);
  const long at = static_cast<long>(it - mk.begin());
  const long lo = std::max(0L, at - 4), hi = std::min(static_cast<long>(mk.size()) - 1, at + 4);
  if (hi <= lo) return 0;
  const double ms = (mk[static_cast<size_t>(hi)] - mk[static_cast<size_t>(lo)]) / static_cast<double>(hi - lo);
  return ms > 0 ? 60000 / ms : 0;
}

std::vector<StripScene> BeatTrack::scenes() const {
  std::vector<StripScene> out;
  const ModelState& m = f_.ms;
  const double P = f_.period();
  const int last = Clamp<Long>(m.playback.TotalScenInProgr, 0, kScenes - 1);
  double start = 0;
  for (int i = 0; i <= last; ++i) {
    const double end = std::nearbyint(SceneFrames(m, i, P) + start);
    out.push_back({start, end, i});
    start = end;
  }
  return out;
}

double BeatTrack::sceneStartMs(int scene) const {
  const std::vector<StripScene> sc = scenes();
  if (scene < 0 || scene >= static_cast<int>(sc.size())) return 0;
  return TrackMsOfFrame(sc[static_cast<size_t>(scene)].startFrame, f_.period(), offset_);
}

void BeatTrack::followTimeline() {
  scale_.M = std::max(1, f_.frmParam.HScroll1.Max());
  scale_.zoom = std::clamp(scale_.zoom, 1.0, scale_.maxZoom());
  scale_.clampLeft();
  const double visible = scale_.width / scale_.pixelsPerFrame();
  placingThumb_ = true;
  hsbTrackScroll.setRange(0, std::max(0, static_cast<int>(std::floor(scale_.M - visible))));
  hsbTrackScroll.setValue(static_cast<int>(std::lround(scale_.leftFrame)));
  placingThumb_ = false;
}

void BeatTrack::zoom(double factor) {
  followTimeline();
  // About the cursor when it is in sight, else about the middle.
  const ModelState& m = f_.ms;
  const double cursor = m.audio.FlagOpenWave ? m.audio.PositionWaveFrame : m.playback.KadrPos;
  double x = scale_.xOf(cursor);
  if (x < 0 || x > scale_.width) x = scale_.width / 2.0;
  scale_.zoomAbout(factor, x);
  followTimeline();
  redraw();
}

void BeatTrack::seekTo(double frame) {
  ModelState& m = f_.ms;
  const double P = f_.period();
  frame = std::max(0.0, frame);
  if (m.audio.FlagOpenWave) {
    if (f_.sv.sound) f_.sv.sound->seek(TrackSeekMs(m, std::floor(frame), P));
    return;
  }
  Long sc = 0, pov = 0, chetv = 0, kadr = 0, global = 0;
  vrdFullPosition(m, m.playback.TotalScenInProgr, P, static_cast<Long>(frame), sc, pov, chetv, kadr, global);
  f_.frmParam.hsbCtScen.setValue(sc);
}

void BeatTrack::redraw() {
  followTimeline();
  const ModelState& m = f_.ms;
  if (scale_.zoom != timelineZoom_ || scale_.leftFrame != timelineLeft_) {
    timelineZoom_ = scale_.zoom;
    timelineLeft_ = scale_.leftFrame;
    ProgramEditorWindow& w = f_.frmParam;
    if (w.sound.redrawTimeline) w.sound.redrawTimeline();
    PlaceKursor(w.timelinePanel, m.audio.FlagOpenWave ? m.audio.PositionWaveFrame : BeatCursorFrame(m));
  }
  // The strip is painted while the editor is shown, else when it is next asked for.
  if (f_.frmParam.Visible()) {
    paintStrip();
  } else {
    PictureTrack.paintLater();
  }
  PictureTrack.refresh();
}

void BeatTrack::paintStrip() {
  const ModelState& m = f_.ms;
  TrackStripContent c;
  c.peaks = f_.frmParam.sound.wavePeaks();
  c.trackLengthMs = m.audio.FlagOpenWave && f_.sv.sound ? f_.sv.sound->lengthMs() : 0;
  c.P = f_.period();
  c.offsetMs = offset_;
  c.waveZoom = waveZoom_;
  c.marks = &grid_.marks;
  c.scenes = scenes();
  c.cursorFrame = m.audio.FlagOpenWave ? m.audio.PositionWaveFrame : m.playback.KadrPos;
  c.draggedMark = drag_ == Drag::Mark ? dragIndex_ : -1;
  DrawTrackStrip(PictureTrack.surface(), f_.sv.text, scale_, c);
  drawnCursorX_ = std::lround(scale_.xOf(c.cursorFrame));
  drawnWithPeaks_ = c.peaks != nullptr;
}

void BeatTrack::showInfo() {
  if (!detectorDone_) {
    lblBeatInfo.setCaption("Поиск долей...");
    return;
  }
  if (grid_.empty()) {
    lblBeatInfo.setCaption(path_.empty() ? "Нет долей" : "Доли не найдены");
    return;
  }
  lblBeatInfo.setCaption("Долей: " + std::to_string(grid_.marks.size()) + ", " +
                         Fixed(grid_.tempoMs > 0 ? 60000 / grid_.tempoMs : 0, 2) + " BPM, уверенность " +
                         Fixed(grid_.confidence, 2));
}

void BeatTrack::projectSaving(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path project = std::filesystem::absolute(path, ec);
  if (ec) return;
  projectFolder_ = project.parent_path().string();
  if (path_.empty()) return;
  const std::filesystem::path track = std::filesystem::absolute(path_, ec);
  if (ec) return;
  // Relative when the track lies in the project's folder or below it, so that the two move
  // together; anywhere else the full path stays.
  const std::filesystem::path rel = track.lexically_relative(project.parent_path());
  const bool below = !rel.empty() && rel.native().rfind("..", 0) != 0;
  f_.ms.extra.set("track.path", below ? rel.string() : track.string());
}

void BeatTrack::writeExtra() {
  ProjectExtra& x = f_.ms.extra;
  x.set("beats.tempo", KeyNumber(grid_.tempoMs, 3));
  x.set("beats.first", KeyNumber(grid_.firstMs, 1));
  x.set("beats.confidence", KeyNumber(grid_.confidence, 3));
  std::string marks;
  for (double ms : grid_.marks) {
    if (!marks.empty()) marks += ',';
    marks += KeyNumber(ms, 1);
  }
  x.set("beats.marks", marks);
}

void BeatTrack::readExtra() {
  const ProjectExtra& x = f_.ms.extra;
  // The project's track: opened when it names another than the one open (a load has closed the
  // old one already); an undo that leaves the key as it was leaves the track alone.
  if (f_.frmMDI.dlgOpenFileName != seenOpenName_) {
    seenOpenName_ = f_.frmMDI.dlgOpenFileName;
    const std::filesystem::path p(seenOpenName_);
    projectFolder_ = p.has_parent_path() ? p.parent_path().string() : std::string();
  }
  const std::string named = x.get("track.path");
  if (!named.empty() && !openingFromProject_) {
    std::filesystem::path track(named);
    if (track.is_relative() && !projectFolder_.empty()) track = std::filesystem::path(projectFolder_) / track;
    const std::string full = track.lexically_normal().string();
    if (full != path_) {
      if (!ReadSoundInfo(full).ok) {
        f_.message("Звуковой файл проекта " + full + " не найден или не читается; проект загружен без него");
      } else {
        openingFromProject_ = true;
        f_.frmParam.sound.OpenTrackOf(full);
        openingFromProject_ = false;
      }
    }
  }
  BeatGrid g;
  double v = 0;
  if (ParseKeyNumber(x.get("beats.confidence"), v)) g.confidence = std::clamp(v, 0.0, 1.0);
  const std::string marks = x.get("beats.marks");
  size_t from = 0;
  // A hand-edited or damaged list keeps what reads as numbers, in order, at most a mark a ms.
  while (from < marks.size() && g.marks.size() < 200000) {
    size_t comma = marks.find(',', from);
    if (comma == std::string::npos) comma = marks.size();
    if (ParseKeyNumber(marks.substr(from, comma - from), v) && v >= 0 && v < 1e9) g.marks.push_back(v);
    from = comma + 1;
  }
  RefreshGrid(g);
  g.marks.erase(std::unique(g.marks.begin(), g.marks.end()), g.marks.end());
  grid_ = g;
  if (ParseKeyNumber(x.get("track.offset", "0"), v) && std::abs(v) <= 10000) {
    offset_ = v;
    f_.ms.audio.AudioOffsetMs = v;
    if (txtOffset.Text() != KeyNumber(v, 0)) txtOffset.setText(KeyNumber(v, 0));
  }
  chkBeatClick.setValue(x.get("beats.click") == "1" ? 1 : 0);
  showInfo();
  redraw();
}

void BeatTrack::changed() {
  std::sort(grid_.marks.begin(), grid_.marks.end());
  KeepTenths(grid_.marks);
  RefreshGrid(grid_);
  writeExtra();
  showInfo();
  redraw();
}

void BeatTrack::shiftAll(double ms) {
  if (grid_.empty()) return;
  for (double& m : grid_.marks) m = std::max(0.0, m + ms);
  grid_.marks.erase(std::unique(grid_.marks.begin(), grid_.marks.end()), grid_.marks.end());
  changed();
}

void BeatTrack::halveBeat() {
  if (grid_.marks.size() < 2) return;
  std::vector<double> out;
  for (size_t k = 0; k + 1 < grid_.marks.size(); ++k) {
    out.push_back(grid_.marks[k]);
    out.push_back((grid_.marks[k] + grid_.marks[k + 1]) / 2);
  }
  out.push_back(grid_.marks.back());
  grid_.marks = std::move(out);
  changed();
}

void BeatTrack::doubleBeat() {
  if (grid_.marks.size() < 2) return;
  std::vector<double> out;
  for (size_t k = 0; k < grid_.marks.size(); k += 2) out.push_back(grid_.marks[k]);
  grid_.marks = std::move(out);
  changed();
}

void BeatTrack::addMark(double trackMs) {
  if (!(trackMs >= 0)) return;
  const auto it = std::lower_bound(grid_.marks.begin(), grid_.marks.end(), trackMs);
  // A mark within a millisecond of one already there is that one.
  if (it != grid_.marks.end() && *it - trackMs < 1) return;
  if (it != grid_.marks.begin() && trackMs - *(it - 1) < 1) return;
  grid_.marks.insert(it, trackMs);
  changed();
}

void BeatTrack::deleteMark(int k) {
  if (k < 0 || k >= static_cast<int>(grid_.marks.size())) return;
  grid_.marks.erase(grid_.marks.begin() + k);
  changed();
}

void BeatTrack::moveMark(int k, double trackMs) {
  if (k < 0 || k >= static_cast<int>(grid_.marks.size()) || !(trackMs >= 0)) return;
  grid_.marks[static_cast<size_t>(k)] = trackMs;
  changed();
}

void BeatTrack::tempoFromMarks() {
  if (!(grid_.tempoMs > 0)) return;
  f_.frmParam.txtTemp.setText(SignificantText(std::nearbyint(grid_.tempoMs * 100) / 100, 7));
  // The beat length alone is no part of the design; the scenes' tempo is, and that is what the
  // marks are asked for. "Изменить темп" checks the range and says so when it is out of it.
  f_.frmParam.Command4.Click();
}

void BeatTrack::setOffset(double ms) {
  offset_ = ms;
  f_.ms.audio.AudioOffsetMs = ms;
  f_.ms.extra.set("track.offset", KeyNumber(ms, 0));
  if (txtOffset.Text() != KeyNumber(ms, 0) && !txtOffset.Text().empty()) {
    double shown = 0;
    std::string t = txtOffset.Text();
    for (char& c : t)
      if (c == ',') c = '.';
    if (!ParseKeyNumber(t, shown) || shown != ms) txtOffset.setText(KeyNumber(ms, 0));
  }
  redraw();
}

bool BeatTrack::fitSceneAt(int s) {
  const ModelState& m = f_.ms;
  const std::vector<double>& mk = grid_.marks;
  if (mk.size() < 2) return false;
  const Long L = m.stores.Scen(s, scen::length, 0), R = m.stores.Scen(s, scen::NumRepeat, 0);
  if (L <= 0 || R <= 0) return false;
  const long long beats = static_cast<long long>(L) * R;
  // The mark nearest the scene's first frame, and the one its beats reach; past the last mark
  // the grid's tempo carries on.
  const double start = sceneStartMs(s);
  const auto it = std::lower_bound(mk.begin(), mk.end(), start);
  size_t i0 = static_cast<size_t>(it - mk.begin());
  if (i0 > 0 && (i0 == mk.size() || start - mk[i0 - 1] < mk[i0] - start)) --i0;
  const size_t last = mk.size() - 1;
  double to;
  if (i0 + static_cast<size_t>(beats) <= last) {
    to = mk[i0 + static_cast<size_t>(beats)];
  } else {
    if (!(grid_.tempoMs > 0)) return false;
    to = mk[last] + static_cast<double>(i0 + static_cast<size_t>(beats) - last) * grid_.tempoMs;
  }
  // The span is counted from the scene's own start, so that rounding does not add up from
  // scene to scene.
  const double span = to - start;
  const Long temp = Clamp<Long>(CLng(span / static_cast<double>(beats)), 200, 3000);
  ProgramEditorWindow& w = f_.frmParam;
  if (w.hsbCtScen.Value() != s) w.hsbCtScen.setValue(s);
  w.hsbTemp.setValue(temp);
  w.cmdWriteScen.Click();
  return true;
}

bool BeatTrack::fitScene() { return fitSceneAt(Clamp<Long>(f_.ms.playback.CtScen, 0, kScenes - 1)); }

void BeatTrack::fitProgram() {
  const int last = Clamp<Long>(f_.ms.playback.TotalScenInProgr, 0, kScenes - 1);
  for (int s = 0; s <= last; ++s)
    if (!fitSceneAt(s)) break;
}

}  // namespace quillon
