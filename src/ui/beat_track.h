// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program editor's track strip and its beats: the strip under the timeline with its zoom,
// the beat grid detected when a track opens (kept in the project under "beats." keys), the
// corrections of the marks, the click on the marks, the audio offset and the fitting of scenes
// to the marks. Its controls sit on frmParam.
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "controls/picture_box.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "show/beat_detect.h"
#include "show/track_strip.h"

namespace quillon {

class Fountain;

class BeatTrack {
 public:
  explicit BeatTrack(Fountain& f);

  PictureBox PictureTrack;
  CommandButton cmdZoomOut, cmdZoomIn, cmdWaveZoom;
  ScrollBar hsbTrackScroll;
  CheckBox chkBeatClick;            // "Щелчок по долям"
  CommandButton cmdFitScene;        // "Подогнать сцену к долям"
  CommandButton cmdFitProgram;      // "Разметить программу по долям"
  Label capOffset;
  TextBox txtOffset;                // audio offset, ms
  CommandButton cmdMarks;           // opens mnuMarks
  Label lblBeatInfo;                // marks, tempo, confidence, or the detection running
  Label lblBeatTempo;               // the marks' tempo at the cursor, beside txtTemp
  MenuItem mnuMarks;
  MenuItem mnuMarksShiftBack, mnuMarksShiftFwd, mnuMarksHalve, mnuMarksDouble, mnuMarksDetect, mnuMarksTempo;

  const BeatGrid& grid() const { return grid_; }
  bool detecting() const { return detector_.running() && !detectorDone_; }
  // Waits for a detection in flight (at most timeoutMs) and takes its result; true when the
  // grid is there.
  bool waitForDetection(int timeoutMs);
  void detect();
  // A detection the user asks for again: its result, when it comes, is one step of the design's
  // history, which an undo takes back to the marks before it.
  void redetect();

  // The corrections, each one step the user takes; all write the grid into the project.
  void shiftAll(double ms);
  void halveBeat();   // a mark half-way between every two: twice the marks
  void doubleBeat();  // every second mark: half the marks
  void addMark(double trackMs);
  void deleteMark(int k);
  void moveMark(int k, double trackMs);
  // txtTemp = the marks' tempo, ms per beat, given to every scene as "Изменить темп" does.
  void tempoFromMarks();
  // The current scene's tempo so that its L·R beats span the marks from its first frame.
  bool fitScene();
  void fitProgram();
  void setOffset(double ms);
  double offsetMs() const { return offset_; }

  // Called once per frame tick: takes a finished detection, clicks on the marks, redraws.
  void tick();
  void redraw();
  StripScale& scale() { return scale_; }
  // The marks' tempo around a track time, BPM; 0 without marks there.
  double tempoAt(double trackMs) const;
  // The scenes of the program as the strip shows them.
  std::vector<StripScene> scenes() const;
  // The project is about to be written to path: the track's key becomes relative to it.
  void projectSaving(const std::string& path);
  // The scale follows the timeline's (its last frame), keeping the zoom.
  void followTimeline();
  void zoom(double factor);
  int waveZoom() const { return waveZoom_; }

 private:
  // Draws the whole strip from the track, the marks and the cursor as they stand.
  void paintStrip();
  void trackChanged(const std::string& path);
  void writeExtra();
  void readExtra();
  void changed();  // the grid was corrected: tempo and first mark again, saved, shown
  void showInfo();
  void seekTo(double frame);
  bool fitSceneAt(int scene);
  double sceneStartMs(int scene) const;

  Fountain& f_;
  BeatGrid grid_;
  BeatDetector detector_;
  bool detectorDone_ = true;
  bool userDetection_ = false;  // the detection in flight is a re-detection the user asked for
  std::string path_;
  std::string projectFolder_;     // of the project last loaded or saved
  std::string seenOpenName_;      // the open dialog's last file when the keys were last read
  bool openingFromProject_ = false;
  double offset_ = 0;
  StripScale scale_;
  int waveZoom_ = 1;
  double lastClickPos_ = -1;
  // The pointer's gesture on the strip.
  enum class Drag { None, Mark, SceneEnd, Scrub } drag_ = Drag::None;
  int dragIndex_ = -1;
  double downX_ = 0, downY_ = 0;
  double dragEndFrame_ = 0;
  long drawnCursorX_ = -1000000;
  bool drawnWithPeaks_ = false;
  bool placingThumb_ = false;
  // The view the timeline above was last drawn to; it is drawn again when the strip's differs.
  double timelineZoom_ = 1, timelineLeft_ = 0;
};

}  // namespace quillon
