// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timecode's outside world for tests: a UDP port fed by the test, a MIDI port that keeps what
// is sent and can be made unavailable, and a program built with them.
#include <string>
#include <vector>

#include "platform/timecode_io.h"
#include "support/started_program.h"

namespace quillon::test {

struct FedListener : DatagramListener {
  bool listening = false;
  std::uint16_t port = 0;
  std::vector<std::vector<std::uint8_t>> queue;
  bool listen(std::uint16_t p, std::string&) override {
    listening = true;
    port = p;
    return true;
  }
  void close() override { listening = false; }
  std::vector<std::vector<std::uint8_t>> take() override {
    auto q = std::move(queue);
    queue.clear();
    return listening ? q : std::vector<std::vector<std::uint8_t>>{};
  }
};

struct KeptMidi : MidiPort {
  bool available = true;
  bool opened = false;
  std::vector<std::uint8_t> sent, incoming;
  bool open(std::string& why) override {
    if (!available) {
      why = "нет /dev/snd/seq";
      return false;
    }
    opened = true;
    return true;
  }
  bool isOpen() const override { return opened; }
  bool send(const std::uint8_t* d, std::size_t n) override {
    sent.insert(sent.end(), d, d + n);
    return true;
  }
  std::vector<std::uint8_t> take() override {
    auto v = std::move(incoming);
    incoming.clear();
    return v;
  }
};

struct TimecodeDoubles {
  FedListener listener;
  KeptMidi midi;
  explicit TimecodeDoubles(bool midiAvailable = true) { midi.available = midiAvailable; }
};

// A started program whose timecode talks to the doubles.
struct TimecodeProgram : TimecodeDoubles, StartedProgram {
  explicit TimecodeProgram(bool midiAvailable = true)
      : TimecodeDoubles(midiAvailable), StartedProgram(0, 0, [this](Services& s) {
          s.timecode.listener = &listener;
          s.timecode.midi = &midi;
        }) {}
};

}  // namespace quillon::test
