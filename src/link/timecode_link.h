// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show's timecode on its way out (Art-Net, MIDI Time Code, LTC audio) and a timecode
// source's labels on their way in, turned into the show time a chase puts the show at.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/timecode_state.h"
#include "link/ltc_audio.h"
#include "link/timecode_packets.h"
#include "platform/services.h"

namespace quillon {

// A label heard this tick: its frame count, and how long before the end of the tick's input
// its frame began (ms).
struct HeardLabel {
  std::int64_t count = 0;
  double agoMs = 0;
};

// One tick of the chase, of P ms: the labels heard lock it; without them it freewheels at its
// own pace for t.freewheel frames, then stands ("нет сигнала") until labels come again.
void ChaseStep(TimecodeState& t, double P, const std::vector<HeardLabel>& heard);

// Where the output goes this tick.
struct TimecodeTargets {
  DatagramSender* sender = nullptr;
  std::optional<std::uint32_t> artNetAddress;  // the DMX target; nothing: none typed
  MidiPort* midi = nullptr;
  AudioOutput* audio = nullptr;
};

// Keeps what the timecode of one program needs between ticks beyond its state: the LTC coder
// and decoder and the MIDI reader.
class TimecodeLink {
 public:
  // The labels the chosen source delivered since the last tick (reading it drains it).
  std::vector<HeardLabel> gather(TimecodeState& t, const TimecodeIo& io, AudioInput* audioIn, double P);
  // The label of show time showMs out to every output switched on. Frames passed since the last
  // tick go out one by one; a jump sends the new label alone (a full frame in MIDI Time Code).
  void output(TimecodeState& t, double showMs, const TimecodeTargets& to);
  // After the rate or the source changed: the coders start afresh.
  void reset(TimecodeState& t);

 private:
  void sendFrame(TimecodeState& t, std::int64_t count, bool jump, const TimecodeTargets& to);
  std::unique_ptr<LtcDecoder> decoder_;
  int decoderRate_ = 0;
  std::unique_ptr<LtcEncoder> encoder_;
  MtcReader mtc_;
  std::vector<float> samples_;
};

}  // namespace quillon
