// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What timecode needs from the outside world beyond the services every program has: datagrams
// heard on a UDP port, a MIDI port of the system's sequencer, and audio in and out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// UDP datagrams arriving on one port, gathered between ticks.
class DatagramListener {
 public:
  virtual ~DatagramListener() = default;
  // Starts listening on port (again, when it already listens); false with the reason when the
  // system refuses.
  virtual bool listen(std::uint16_t port, std::string& why) = 0;
  virtual void close() = 0;
  // Every datagram that arrived since the last call, oldest first.
  virtual std::vector<std::vector<std::uint8_t>> take() = 0;
};

// A port of the system's MIDI sequencer that the program creates, so that any MIDI program can
// connect to it: what is sent goes to its subscribers, what they send is gathered.
class MidiPort {
 public:
  virtual ~MidiPort() = default;
  // Creates the port on first use; false, with the reason a user reads, when MIDI is unavailable.
  virtual bool open(std::string& why) = 0;
  virtual bool isOpen() const = 0;
  virtual bool send(const std::uint8_t* data, std::size_t size) = 0;
  // Bytes received since the last call.
  virtual std::vector<std::uint8_t> take() = 0;
};

// Mono samples in -1..1 from an audio input device.
class AudioInput {
 public:
  virtual ~AudioInput() = default;
  virtual bool start(std::string& why) = 0;
  virtual void stop() = 0;
  virtual int sampleRate() const = 0;
  // The samples that arrived since the last call. tickMs is how long the tick that asks lasts;
  // a recording read at the pace of the ticks hands that much, a device what it has.
  virtual void take(std::vector<float>& out, double tickMs) = 0;
};

// Mono samples in -1..1 to an audio output device the user chooses.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // The output devices by their names, the system's default first.
  virtual std::vector<std::string> devices() = 0;
  // Starts playing on the named device (empty: the default); false with the reason.
  virtual bool start(const std::string& device, int sampleRate, std::string& why) = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
  virtual void write(const float* samples, std::size_t n) = 0;
};

// The set of them one program runs with; any may be absent.
struct TimecodeIo {
  DatagramListener* listener = nullptr;
  MidiPort* midi = nullptr;
  AudioInput* audioIn = nullptr;
  AudioOutput* audioOut = nullptr;
};

}  // namespace quillon
