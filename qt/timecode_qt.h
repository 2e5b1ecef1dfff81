// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timecode's outside world on the desktop: Art-Net heard with a QUdpSocket, a MIDI port of
// the ALSA sequencer, and LTC audio in and out through Qt Multimedia.
#include <QUdpSocket>
#include <memory>

#include "platform/timecode_io.h"
#include "platform/udp_ports.h"

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace quillon {

class QtDatagramListener : public DatagramListener {
 public:
  // Where a well-known port really is (a test moves it to one the system chose).
  UdpPortMap ports = UdpPortMap::FromEnvironment();
  bool listen(std::uint16_t port, std::string& why) override;
  void close() override;
  std::vector<std::vector<std::uint8_t>> take() override;

 private:
  QUdpSocket socket_;
};

// A port "Quillon Timecode" of a client "Quillon" of the ALSA sequencer, readable and writable
// by subscribers. Without /dev/snd/seq (a machine with no sound drivers) it stays closed.
class AlsaMidiPort : public MidiPort {
 public:
  AlsaMidiPort();
  ~AlsaMidiPort() override;
  bool open(std::string& why) override;
  bool isOpen() const override { return seq_ != nullptr; }
  bool send(const std::uint8_t* data, std::size_t size) override;
  std::vector<std::uint8_t> take() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  void* seq_ = nullptr;
};

class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput();
  ~QtAudioOutput() override;
  std::vector<std::string> devices() override;
  bool start(const std::string& device, int sampleRate, std::string& why) override;
  void stop() override;
  bool isRunning() const override { return io_ != nullptr; }
  void write(const float* samples, std::size_t n) override;

 private:
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* io_ = nullptr;
};

class QtAudioInput : public AudioInput {
 public:
  QtAudioInput();
  ~QtAudioInput() override;
  bool start(std::string& why) override;
  void stop() override;
  int sampleRate() const override { return rate_; }
  void take(std::vector<float>& out, double tickMs) override;

 private:
  std::unique_ptr<QAudioSource> source_;
  QIODevice* io_ = nullptr;
  int rate_ = 48000;
};

}  // namespace quillon
