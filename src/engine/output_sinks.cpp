// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_sinks.h"

namespace quillon {

void ComLinkSink::frameDone(const FinishedFrame&) {
  LinkTransmitStep(link_, frame_.NstrCycle, panel_, sv_.serial, pending_);
}

void DmxSink::frameDone(const FinishedFrame& frame) {
  if (frame.heads)
    for (const NozzleHead& h : *frame.heads) NoteDmxHead(m_.link.dmx, h.group, h.nozzle, h.head);
  DmxStep(m_, panel_, sv_.datagrams, frame.periodMs);
}

void TplRecordingSink::frameDone(const FinishedFrame& frame) {
  if (!frame.heads) return;
  const ExportServices exports = ExportServicesOf(sv_);
  for (const NozzleHead& h : *frame.heads) RecordTplStep(ex_, play_, h.head, panel_, exports);
}

AnimationFramesSink::~AnimationFramesSink() {
  // The message box may already be gone with the rest of the program.
  ExportServices quiet = ExportServicesOf(sv_);
  quiet.messages = nullptr;
  SyncAnimationFrames(ex_, quiet);
}

void AnimationFramesSink::finish() { SyncAnimationFrames(ex_, ExportServicesOf(sv_)); }

void AnimationFramesSink::frameDone(const FinishedFrame& frame) {
  if (!frame.picture) return;
  // The film follows a playing track too: "Пуск" is disabled while a track is open.
  const bool trackPlaying = audio_.FlagOpenWave != 0 && sv_.sound && sv_.sound->isPlaying();
  AnimationFrameStep(ex_, play_, *frame.picture, panel_, ExportServicesOf(sv_), trackPlaying, &bitmap_);
}

}  // namespace quillon
