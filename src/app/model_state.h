// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single store of the program, made of one part per subsystem. A step that works on one part
// takes that part (a ModelState converts to each of them); the names are the ones the script
// runner prints and a project file's layout uses. Units and ranges are given beside each field.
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

struct ModelState : GroupWorkingCopy,
                    FrameVars,
                    PoolSettings,
                    CameraSettings,
                    PlaybackState,
                    AudioState,
                    LinkState,
                    ExportState,
                    Stores {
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
};

}  // namespace quillon
