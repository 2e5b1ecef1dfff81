// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timecode_link.h"

#include <cmath>

namespace quillon {

namespace {
// Labels more than this many frames ahead of the last one sent are a jump, not the frames of a
// slow tick.
constexpr std::int64_t kMaxCatchUp = 8;
}  // namespace

// The show time is worked out from the last label heard and the clock since then, not by adding to
// the previous result, so errors don't pile up while freewheeling. Silence leads from Locked
// through Freewheel to NoSignal, and only a new label leads back out.
void ChaseStep(TimecodeState& t, double P, const std::vector<HeardLabel>& heard) {
  t.clockMs += P;
  const double frameMs = FrameMs(t.rate);
  if (!heard.empty()) {
    // The newest label alone sets the position; the earlier ones are only counted.
    const HeardLabel& last = heard.back();
    t.heardShowMs = ShowMsOf(last.count, t.offset, t.rate) + last.agoMs;
    t.heardAtMs = t.clockMs;
    t.heard += static_cast<long long>(heard.size());
    t.everHeard = true;
    t.status = ChaseStatus::Locked;
    t.chaseMs = std::max(0.0, t.heardShowMs);
    return;
  }
  if (!t.everHeard || t.status == ChaseStatus::NoSignal) return;
  const double silent = t.clockMs - t.heardAtMs;
  // A label is due every frame; one a tick late is the beat of tick against frame, not a loss.
  if (silent - frameMs > t.freewheel * frameMs + 1e-9) {
    t.status = ChaseStatus::NoSignal;
    return;  // the show stands where the freewheel left it
  }
  // At 25 fps with 16 ms ticks, 48 ms of silence is still Locked and 64 ms is Freewheel; with a
  // freewheel of 10 frames the show stands once silence passes 440 ms.
  if (silent > frameMs + P + 1e-9) t.status = ChaseStatus::Freewheel;
  t.chaseMs = std::max(0.0, t.heardShowMs + silent);
}

std::vector<HeardLabel> TimecodeLink::gather(TimecodeState& t, const TimecodeIo& io, AudioInput* audioIn, double P) {
  std::vector<HeardLabel> heard;
  switch (t.source) {
    case TcSource::ArtNet:
      // Both packet readers return only labels that exist at their own rate, so the frame count
      // can be dereferenced unchecked here and for MIDI below.
      if (io.listener)
        for (const auto& d : io.listener->take())
          if (auto r = ReadArtTimeCode(d.data(), d.size()); r && r->rate == t.rate)
            heard.push_back(HeardLabel{*FrameCount(r->tc, r->rate), 0});
      break;
    case TcSource::Mtc:
      if (io.midi && io.midi->isOpen()) {
        const std::vector<std::uint8_t> bytes = io.midi->take();
        for (const auto& r : mtc_.feed(bytes.data(), bytes.size()))
          if (r.rate == t.rate) heard.push_back(HeardLabel{*FrameCount(r.tc, r.rate), 0});
      }
      break;
    case TcSource::Ltc: {
      if (!audioIn) break;
      samples_.clear();
      audioIn->take(samples_, P);
      const int sr = audioIn->sampleRate();
      // Only a changed sample rate is noticed here; after a change of timecode rate reset() must
      // drop the decoder.
      if (!decoder_ || decoderRate_ != sr) {
        decoder_ = std::make_unique<LtcDecoder>(RealFps(t.rate), sr);
        decoderRate_ = sr;
      }
      // The decoded label carries no rate to compare, so one that doesn't exist at the chosen rate
      // is dropped. A frame begun 1920 samples before the end of the input at 48000 is 40 ms old.
      for (const DecodedLtc& d : decoder_->feed(samples_.data(), samples_.size()))
        if (auto n = FrameCount(d.tc, t.rate))
          heard.push_back(HeardLabel{*n, static_cast<double>(decoder_->fed() - d.startSample) * 1000.0 / sr});
      break;
    }
    case TcSource::None: break;
  }
  return heard;
}

void TimecodeLink::reset(TimecodeState& t) {
  decoder_.reset();
  encoder_.reset();
  mtc_ = MtcReader{};
  // -1 makes the next output() treat its label as a jump.
  t.lastOut = -1;
  t.mtcPiece = 0;
}

void TimecodeLink::sendFrame(TimecodeState& t, std::int64_t count, bool jump, const TimecodeTargets& to) {
  const Timecode tc = TimecodeOf(count, t.rate);
  if (t.artNetOut && to.sender) {
    if (!to.artNetAddress) {
      t.error = "Art-Net: нет адреса";
    } else {
      const ArtTimeCodePacket p = ArtTimeCode(tc, t.rate);
      if (to.sender->send(*to.artNetAddress, kArtNetPort, p.data(), p.size()))
        ++t.artNetPackets;
      else
        t.error = "Art-Net: " + to.sender->lastError();
    }
  }
  if (t.mtcOut && to.midi && to.midi->isOpen()) {
    if (jump) {
      const auto full = MtcFullFrame(tc, t.rate);
      to.midi->send(full.data(), full.size());
      ++t.mtcMessages;
      t.mtcPiece = 0;
    } else {
      // Eight pieces span two frames, four with each, and must all describe one label: frames 10
      // and 11 together send the label of 10.
      if (t.mtcPiece == 0) t.mtcLabel = tc;
      for (int k = 0; k < 4; ++k) {
        const auto q = MtcQuarterFrame(t.mtcLabel, t.rate, t.mtcPiece + k);
        to.midi->send(q.data(), q.size());
        ++t.mtcMessages;
      }
      t.mtcPiece ^= 4;
    }
  }
  if (t.ltcOut && to.audio && to.audio->isRunning()) {
    if (!encoder_ || encoder_->rate() != t.rate) encoder_ = std::make_unique<LtcEncoder>(t.rate);
    // gather() uses the same scratch buffer, so neither may count on its contents between calls.
    samples_.clear();
    encoder_->frame(tc, samples_);
    to.audio->write(samples_.data(), samples_.size());
  }
}

void TimecodeLink::output(TimecodeState& t, double showMs, const TimecodeTargets& to) {
  const std::int64_t now = ShowFrame(showMs, t.offset, t.rate);
  t.shown = now;
  // Several ticks can fall in one frame; its label goes out once, and an error stays shown until
  // the next frame.
  if (now == t.lastOut) return;
  t.error.clear();
  // After 100, a tick at 103 sends 101, 102 and 103; one at 109 or 99 is a jump.
  if (t.lastOut >= 0 && now > t.lastOut && now - t.lastOut <= kMaxCatchUp) {
    for (std::int64_t c = t.lastOut + 1; c <= now; ++c) sendFrame(t, c, false, to);
  } else {
    sendFrame(t, now, true, to);
  }
  // Set even when a send failed, so a lost label is not repeated.
  t.lastOut = now;
}

}  // namespace quillon
