// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI port of the ALSA sequencer, made at start so that a MIDI program can connect to it
// at any time. Apart from the timecode's datagrams, which the script runner opens on demand.
#include "timecode_qt.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace quillon {

// Gives the program one ALSA sequencer port that other MIDI clients can read from and write to.
// open() makes the client, the port and two converters; send() then turns raw MIDI bytes into
// events for the subscribers, and take() turns waiting events back into bytes. seq_ is set only
// once all of that has succeeded, so the other two test it alone before they use what is kept
// here.
struct AlsaMidiPort::Impl {
  int port = -1;
  snd_midi_event_t* encoder = nullptr;
  snd_midi_event_t* decoder = nullptr;
};

AlsaMidiPort::AlsaMidiPort() : impl_(new Impl) {}

AlsaMidiPort::~AlsaMidiPort() {
  if (impl_->encoder) snd_midi_event_free(impl_->encoder);
  if (impl_->decoder) snd_midi_event_free(impl_->decoder);
  if (seq_) snd_seq_close(static_cast<snd_seq_t*>(seq_));
}

bool AlsaMidiPort::open(std::string& why) {
  if (seq_) return true;
  // Tests existence only; a lack of permission is left for snd_seq_open to report.
  if (::access("/dev/snd/seq", F_OK) != 0) {
    why = "нет /dev/snd/seq";
    return false;
  }
  snd_seq_t* seq = nullptr;
  // Non-blocking mode is what ends the loop in take(): with no event waiting, the read returns an
  // error instead of sleeping.
  int err = snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
  if (err < 0) {
    why = snd_strerror(err);
    return false;
  }
  snd_seq_set_client_name(seq, "Quillon");
  err = snd_seq_create_simple_port(seq, "Quillon Timecode",
                                   SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ | SND_SEQ_PORT_CAP_WRITE |
                                       SND_SEQ_PORT_CAP_SUBS_WRITE,
                                   SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
  // err is still the port's number when it is not negative, so it tells a refused port from a
  // failed allocation.
  if (err < 0 || snd_midi_event_new(256, &impl_->encoder) < 0 || snd_midi_event_new(256, &impl_->decoder) < 0) {
    why = err < 0 ? snd_strerror(err) : "no memory";
    snd_seq_close(seq);
    return false;
  }
  // Turns running status off: each decoded message carries its own status byte, so the bytes can
  // be read without knowing the message before.
  snd_midi_event_no_status(impl_->decoder, 1);
  impl_->port = err;
  seq_ = seq;
  return true;
}

bool AlsaMidiPort::send(const std::uint8_t* data, std::size_t size) {
  auto* seq = static_cast<snd_seq_t*>(seq_);
  if (!seq) return false;
  bool ok = true;
  while (size > 0) {
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    // Takes bytes up to the end of one message: 90 3C 40 80 3C 40 goes out as two events, three
    // bytes in each pass.
    const long used = snd_midi_event_encode(impl_->encoder, data, static_cast<long>(size), &ev);
    if (used <= 0) return false;
    data += used;
    size -= static_cast<std::size_t>(used);
    // The encoder keeps the partial message, so one split between two calls goes out with the
    // second.
    if (ev.type == SND_SEQ_EVENT_NONE) continue;  // a message not complete yet
    snd_seq_ev_set_source(&ev, static_cast<unsigned char>(impl_->port));
    snd_seq_ev_set_subs(&ev);
    snd_seq_ev_set_direct(&ev);
    // A refused event does not stop the later ones, but the result stays false.
    ok = snd_seq_event_output_direct(seq, &ev) >= 0 && ok;
  }
  return ok;
}

std::vector<std::uint8_t> AlsaMidiPort::take() {
  std::vector<std::uint8_t> out;
  auto* seq = static_cast<snd_seq_t*>(seq_);
  if (!seq) return out;
  snd_seq_event_t* ev = nullptr;
  unsigned char buf[256];
  while (snd_seq_event_input(seq, &ev) >= 0 && ev) {
    const long n = snd_midi_event_decode(impl_->decoder, buf, sizeof buf, ev);
    // An event with no MIDI form, such as a subscription notice, gives a negative count and is
    // skipped.
    if (n > 0) out.insert(out.end(), buf, buf + n);
    // Bounds one call under a flood; the events left wait for the next call.
    if (out.size() > 65536) break;
  }
  return out;
}

}  // namespace quillon
