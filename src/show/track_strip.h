// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The track strip under the timeline: a time ruler, the scenes with their numbers, the track's
// waveform with a vertical zoom, the beat marks and the cursor, to a scale that zooms and
// scrolls. Times are the show's: a track time less the audio offset.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/surface.h"
#include "platform/services.h"
#include "platform/sound_file.h"

namespace quillon {

// Rows of the strip, pixels from its top.
inline constexpr int kStripRulerBottom = 14;  // 0..13: ruler
inline constexpr int kStripScenesBottom = 28; // 14..27: scenes and their ends
inline constexpr int kStripMarksTop = 84;     // 28..83 waveform, 84..: marks
inline constexpr int kStripHeight = 100;
// The closest the zoom comes: one frame per this many pixels.
inline constexpr double kStripMaxPixelsPerFrame = 8;

// The scale: frames 0..M over the width at zoom 1, as the timeline above; at zoom z a pixel
// covers 1/z of that, starting at frame leftFrame.
struct StripScale {
  int width = 757;
  double M = 1;          // the timeline's last frame
  double zoom = 1;       // 1 .. maxZoom()
  double leftFrame = 0;  // the frame at pixel column 0
  double pixelsPerFrame() const { return zoom * width / (M > 0 ? M : 1); }
  double maxZoom() const;
  double xOf(double frame) const { return (frame - leftFrame) * pixelsPerFrame(); }
  double frameAt(double x) const { return leftFrame + x / pixelsPerFrame(); }
  // Keeps leftFrame where the visible part stays within 0..M.
  void clampLeft();
  // Zoom by factor about pixel column x, which keeps its frame.
  void zoomAbout(double factor, double x);
};

struct StripScene {
  double startFrame, endFrame;  // frames of the show
  int number;                   // 0..99
};

struct TrackStripContent {
  const WavePeaks* peaks = nullptr;
  double trackLengthMs = 0;       // 0: no track
  double P = 40;                  // frame period, ms
  double offsetMs = 0;            // the track is heard this much later than it is shown
  int waveZoom = 1;               // vertical: 1, 2, 4 or 8
  const std::vector<double>* marks = nullptr;  // track ms
  std::vector<StripScene> scenes;
  double cursorFrame = 0;
  int draggedMark = -1;           // drawn in the drag colour
};

inline constexpr std::uint32_t kStripBack = 0x404040;        // dark grey
inline constexpr std::uint32_t kStripRuler = 0x303030;
inline constexpr std::uint32_t kStripMark = 0x40C0FF;        // amber-ish: R 255 G 192 B 64
inline constexpr std::uint32_t kStripBarMark = 0x00FFFF;     // yellow: every fourth
inline constexpr std::uint32_t kStripDragMark = 0x00FF00;    // green while dragged
inline constexpr std::uint32_t kStripCursor = 0x00FFFF;
inline constexpr std::uint32_t kStripSceneEnd = 0xFF80FF;    // the pink of the scene bar
inline constexpr std::uint32_t kStripWave = 0xC0A070;        // light blue-grey

// The ruler's step in ms for a scale: the smallest of 0.1, 0.5, 1, 5, 10, 30 s ... that puts
// labels at least 60 pixels apart.
double RulerStepMs(const StripScale& s, double P);

void DrawTrackStrip(Surface& out, TextDrawer* text, const StripScale& s, const TrackStripContent& c);

// The show frame of a track time, and back.
inline double FrameOfTrackMs(double ms, double P, double offsetMs) { return (ms - offsetMs) / P; }
inline double TrackMsOfFrame(double frame, double P, double offsetMs) { return frame * P + offsetMs; }

// The mark within `pixels` of column x, nearest first; -1 for none.
int MarkNear(const StripScale& s, const std::vector<double>& marks, double P, double offsetMs, double x, double pixels);
// The scene whose end lies within `pixels` of column x; -1 for none.
int SceneEndNear(const StripScale& s, const std::vector<StripScene>& scenes, double x, double pixels);

}  // namespace quillon
