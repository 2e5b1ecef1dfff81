// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single store of the program, made of one named part per subsystem, so that a call site says
// which part it touches (m.playback.CtScen). A step that works on one part takes that part (a
// ModelState converts to each of them); the field names are the ones the script runner prints and
// a project file's layout uses. Units and ranges are given beside each field.
#include "app/audio_state.h"
#include "app/camera_state.h"
#include "app/export_state.h"
#include "app/frame_state.h"
#include "app/group_state.h"
#include "app/link_state.h"
#include "app/nozzle_head.h"
#include "app/playback_state.h"
#include "app/project_extra.h"
#include "app/render_state.h"
#include "app/scenery_state.h"
#include "app/stores.h"
#include "app/timecode_state.h"

namespace quillon {

struct ModelState {
  GroupWorkingCopy group;  // the current group and its record's working copy
  FrameVars frame;         // the nozzle and jet in hand during a tick
  PoolSettings pool;       // the pool, the background and the plan grid
  CameraSettings camera;   // the camera as the view panel sets it
  PlaybackState playback;  // the show's position and the current scene's parameters
  AudioState audio;        // the open sound track and tap tempo
  LinkState link;          // the serial link and the DMX output
  ExportState exports;     // the animation frames and the player recording
  Stores stores;           // the records, the tables and the program stores
  CameraState cam;       // projection results and the depth buffer
  SceneryState scenery;  // background picture and the raster behind the 3D view
  RenderState render;    // drawing copy, jet in hand and the portion histories
  // The project's settings beyond the file's fixed layout, key=value, kept in file order. A
  // subsystem writes its keys here when the user changes its settings and reads them back after
  // a load or an undo (Fountain::onExtraRestored).
  ProjectExtra extra;
  // Every nozzle's head of the frame in hand, in computing order; the frame's sinks read it.
  std::vector<NozzleHead> frameHeads;
  TimecodeState timecode;  // timecode out and the chase of a timecode source

  // A step that works on one part takes that part: a whole model hands it on.
  operator GroupWorkingCopy&() { return group; }
  operator const GroupWorkingCopy&() const { return group; }
  operator FrameVars&() { return frame; }
  operator const FrameVars&() const { return frame; }
  operator PoolSettings&() { return pool; }
  operator const PoolSettings&() const { return pool; }
  operator CameraSettings&() { return camera; }
  operator const CameraSettings&() const { return camera; }
  operator PlaybackState&() { return playback; }
  operator const PlaybackState&() const { return playback; }
  operator AudioState&() { return audio; }
  operator const AudioState&() const { return audio; }
  operator LinkState&() { return link; }
  operator const LinkState&() const { return link; }
  operator ExportState&() { return exports; }
  operator const ExportState&() const { return exports; }
  operator Stores&() { return stores; }
  operator const Stores&() const { return stores; }
};

}  // namespace quillon
