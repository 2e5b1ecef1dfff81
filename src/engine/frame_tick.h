// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of the whole program: the show position, every nozzle's head, the scenery and every
// jet of every shown group, the head diagram and the overlay texts, in the drawing's fixed order.
// It is handed the state, the switches of this frame, the two rasters it draws into, the panels
// of the controls it writes and the platform services; it touches nothing else.
#include "app/model_state.h"
#include "controls/picture_box.h"
#include "controls/static_controls.h"
#include "engine/display_switches.h"
#include "engine/frame_sink.h"
#include "io/exports.h"
#include "link/com_link.h"
#include "link/dmx_output.h"
#include "platform/services.h"
#include "render/raster.h"
#include "show/audio_sync.h"
#include "show/camera_program.h"
#include "show/playback.h"
#include "show/timeline.h"

namespace quillon {

// The nozzle panel's labels that say a multi-jet nozzle has no single-jet data.
struct NozzleTickPanel {
  Label& Label17;  // the group being drawn
  Label& Label16;  // the current group
};

// The view picture: the frame preparation shows it and paints it; the tick hides it when a point
// falls behind the camera.
struct ViewTickPanel {
  PictureBox& pic1;
};

// Every control the tick writes or reads, built once by the windows that own them.
struct TickPanels {
  NozzleTickPanel& nozzles;
  ViewTickPanel& view;
  BeatPanel& beat;          // the dynamic-fountain window's controls and the position labels
  TimelinePanel& timeline;  // the program editor's timeline and scene zoom
  CameraProgramPanel& camera;
  SoundTrackPanel& sound;
  DmxTickPanel& dmx;  // the DMX output's state line and the loop switches it looks ahead by
  ExportTickPanel& exports;  // the export switches of the file menu
  ComTickPanel& com;         // the communications panel
};

// What the tick drew into: the view window's drawing state and the head diagram's.
struct TickRasters {
  Raster& view;
  Raster& diagram;
};

struct TickResult {
  // A point fell at or behind the camera plane this frame: the view picture is hidden (the tick
  // has hidden it) and its warning shows until the next frame preparation.
  bool pictureHidden = false;
  // The frame went past its drawing budget and drew one drop in so many of every jet (1: all).
  std::uint32_t thinned = 1;
};

// The view's corner note of a thinned frame, in the caption set's language.
std::string ThinnedNote(std::uint32_t thinned, bool english);

// At its end the finished frame goes to every sink of the list (none when it is null).
TickResult FrameTick(ModelState& m, const DisplaySwitches& sw, TickRasters rasters, TickPanels panels,
                     const Services& sv, FrameSinks* sinks);

// The frame the tick has just finished, as its sinks are handed it (number 0: the list numbers it).
FinishedFrame FinishedFrameOf(const ModelState& m, const DisplaySwitches& sw, const Surface& picture);

// Frame preparation: the view picture shown, made visible and painted black, and a fresh Zbuf.
// Shows "Ошибка при открытии Z-буфера" when the depth buffer cannot be had; the frame then draws
// without depth test.
void PrepareFrame(ModelState& m, const DisplaySwitches& sw, ViewTickPanel& view, MessageBox* messages);
// Background, ground and pool (3D view) or pool and grid (plan), each under its menu item.
// pictureBlank: the picture is all black, as the frame preparation leaves it.
void DrawScenery(ModelState& m, const DisplaySwitches& sw, Surface& picture, bool pictureBlank = false);
// The two as the tick makes them, the picture exactly as PrepareFrame then DrawScenery of a blank
// picture leave it; the 3D view over the sky paints it black only where it is drawn afresh.
void PrepareFrameAndScenery(ModelState& m, const DisplaySwitches& sw, ViewTickPanel& view, MessageBox* messages);

// The show position of the tick: the sound-track step while a track is open, else the beat
// step; then the current scene's tempo and first frame, the current-scene bar and the scene zoom.
void ShowStep(ModelState& m, TickPanels& panels, double P, SoundDevice* sound);

// The per-nozzle step of the tick for nozzle stchet of group Ngr: the head (modulation), the link
// byte, the DMX output's head, the exit velocity and the group's angles as reals.
void NaporNasadki(ModelState& m);

}  // namespace quillon
