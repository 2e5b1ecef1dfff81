// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program editor's timeline (the whole program and the sound track to one scale in frames)
// and its scene zoom (the current scene pass by pass, beat by beat, frame by frame), with the
// bars and cursors placed over them.
#include "app/model_state.h"
#include "controls/picture_shape.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "show/track_strip.h"
#include "show/waveform.h"

namespace quillon {

// The two pictures of frmParam, what lies over them and what sets their scale.
struct TimelinePanel {
  PictureBox& Picture1;          // the timeline, 80 pixels high
  PictureBox& Picture2;          // the scene zoom, 44 pixels high
  PictureShape& Shape2;          // program bar
  PictureShape& Shape3;          // current-scene bar
  PictureShape& Shape5;          // track-length bar
  PictureShape& Shape1;          // track-position bar
  PictureShape& ShapeKursor;     // the current frame on the timeline
  PictureShape& ShapePov;        // the current pass in the scene zoom
  PictureShape& ShapeChetv;      // the current beat in the scene zoom
  PictureShape& ShapeKursorScen; // the current frame in the scene zoom
  ScrollBar& HScroll1;           // its maximum is the timeline's last frame M
  TextBox& txtTemp;              // the beat length the track's beat grid uses, ms
  const WavePeaks* waveform = nullptr;  // the open track's peaks, once read; drawn under the grid
  // The horizontal zoom and scroll of the track strip below, which the timeline follows so that
  // both show the same frames. At zoom 1 (or without one) the timeline is drawn to its own scale
  // above, pixel for pixel.
  const StripScale* view = nullptr;
};

inline constexpr Long kTimelineGrey = RGB(128, 128, 128);
inline constexpr Long kZoomPink = RGB(255, 128, 255);
inline constexpr Long kMarkGrey = RGB(150, 150, 150);
// The largest frame the timeline's 16-bit scroll bar can hold.
inline constexpr Long kTimelineLastFrame = 32767;

// Frames of the program (scenes 0..TotalScenInProgr) at frame period P, rounded after every
// scene as the scene starts are.
Long ProgramFrames(const ModelState& m, double P);
// The timeline's last frame: the longer of the program and the track, at most 32767.
Long TimelineScale(Long totalFrames, double trackLengthMs, double P);
// M as the drawing divides by it: a program shorter than two frames without a track still
// gets a scale of one frame.
double TimelineDivisor(const TimelinePanel& t);

// Steps 3 to 9 of the full refresh, after the editor has been reloaded and the end scene found:
// the totals, the scale, the bars and the drawing. Answers false, changing nothing, when the
// program is longer than 32000 frames.
bool BigIndicatorDraw(ModelState& m, TimelinePanel& t, double P, double trackLengthMs);
// Program bar and the marks at the end of every pass.
void DrawStaticProgr(const ModelState& m, TimelinePanel& t, double P);
// The current-scene bar.
void DrawDynamicProgr(const ModelState& m, TimelinePanel& t);
// The track's beat grid: a line every 8 beats of txtTemp along the track.
void DrawStaticAudio(TimelinePanel& t, double P, double trackLengthMs);
// The scene zoom of the current scene with its pass and beat markers and its cursor, placed at
// the track position Pov, Chetv, Kadr.
void DrawIndicatorScen(const ModelState& m, TimelinePanel& t, double P);
// After the show step of a tick: the current-scene bar and the scene zoom.
void TimelineStep(const ModelState& m, TimelinePanel& t, double P);

// The timeline cursor at a frame of the program.
void PlaceKursor(TimelinePanel& t, double frame);
// The track-position bar out to a frame.
void PlaceTrackBar(TimelinePanel& t, double frame);
// The frame under pixel column x of the timeline.
Long FrameAtPixel(const TimelinePanel& t, double x);
// Whether the timeline is drawn zoomed or scrolled, to the track strip's view.
bool TimelineZoomed(const TimelinePanel& t);
// The number a beat-length text starts with, a decimal comma or point allowed; 0 for none.
double LeadingNumber(const std::string& text);

}  // namespace quillon
