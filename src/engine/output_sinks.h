// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own outputs as frame sinks: the serial link, the DMX output, the TPL recording
// and the animation frames. Each reads the frame it is handed and the settings of its own part
// of the model, and writes only its panel.
#include <string>

#include "app/model_state.h"
#include "engine/frame_sink.h"
#include "io/exports.h"
#include "link/com_link.h"
#include "link/dmx_output.h"
#include "platform/services.h"

namespace quillon {

// While transmitting, the message of the frame before goes out (see LinkTransmitStep).
class ComLinkSink : public FrameSink {
 public:
  ComLinkSink(LinkState& link, const FrameVars& frame, ComTickPanel& panel, const Services& sv)
      : link_(link), frame_(frame), panel_(panel), sv_(sv) {}
  void frameDone(const FinishedFrame& frame) override;

 private:
  LinkState& link_;
  const FrameVars& frame_;  // NstrCycle: the nozzles of the group drawn last
  ComTickPanel& panel_;
  const Services& sv_;
  std::string pending_;
};

// Every head of the frame out as DMX, with the output's delay and lead.
class DmxSink : public FrameSink {
 public:
  DmxSink(ModelState& m, DmxTickPanel& panel, const Services& sv) : m_(m), panel_(panel), sv_(sv) {}
  void frameDone(const FinishedFrame& frame) override;

 private:
  ModelState& m_;  // the output's state, and the show it looks ahead in
  DmxTickPanel& panel_;
  const Services& sv_;
};

// The player recording: one byte per head, in computing order, under its menu mark.
class TplRecordingSink : public FrameSink {
 public:
  TplRecordingSink(ExportState& ex, const PlaybackState& play, ExportTickPanel& panel, const Services& sv)
      : ex_(ex), play_(play), panel_(panel), sv_(sv) {}
  void frameDone(const FinishedFrame& frame) override;

 private:
  ExportState& ex_;
  const PlaybackState& play_;
  ExportTickPanel& panel_;
  const Services& sv_;
};

// The view picture as a numbered bitmap under its menu mark, while the show runs or a track plays.
class AnimationFramesSink : public FrameSink {
 public:
  AnimationFramesSink(ExportState& ex, const PlaybackState& play, const AudioState& audio, ExportTickPanel& panel,
                      const Services& sv)
      : ex_(ex), play_(play), audio_(audio), panel_(panel), sv_(sv) {}
  // A recording still going when the program ends is handed to the disk then. The owner calls
  // finish() while the services it reports through are still alive; the destructor is the last
  // resort and tells no one.
  ~AnimationFramesSink() override;
  void finish();
  void frameDone(const FinishedFrame& frame) override;

 private:
  ExportState& ex_;
  const PlaybackState& play_;
  const AudioState& audio_;
  ExportTickPanel& panel_;
  const Services& sv_;
  std::string bitmap_;  // the last frame's bitmap: its buffer is reused
};

}  // namespace quillon
