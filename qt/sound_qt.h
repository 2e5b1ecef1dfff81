// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound track and the metronome click through Qt Multimedia (GStreamer backend).
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <memory>

#include "platform/services.h"

class QAudioOutput;
class QMediaPlayer;

namespace quillon {

// Plays the track with QMediaPlayer. The length comes from libsndfile, so it is known the moment
// the file opens. While the player cannot play (no audio device, a backend error) the position
// follows the system clock from the last seek, so the show still runs to time.
class QtSoundDevice : public SoundDevice {
 public:
  QtSoundDevice();
  ~QtSoundDevice() override;
  bool open(const std::string& path) override;
  void close() override;
  void play() override;
  void pause() override;
  void stop() override;
  void seek(double ms) override;
  double lengthMs() override { return length_; }
  double positionMs() override;
  void click() override;
  bool isPlaying() const override { return open_ && playing_; }
  // The click itself, whether or not there is an audio device to hear it.
  void playClick();
  QMediaPlayer* clickPlayer() const { return clickPlayer_.get(); }

  // The player reports it plays and moves (false: the clock stands in).
  bool playerRunning() const;
  // Made by the first open: null before it.
  QMediaPlayer* player() const { return player_.get(); }

 private:
  double clockPosition() const;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  std::unique_ptr<QAudioOutput> clickOutput_;
  std::unique_ptr<QMediaPlayer> clickPlayer_;
  QByteArray clickWav_;
  QBuffer clickBuffer_;
  QElapsedTimer clock_;
  double base_ = 0;  // position at the last seek, play or pause, ms
  double length_ = 0;
  bool open_ = false, playing_ = false;
};

// A 30 ms click as a complete mono 16-bit WAV file in memory.
QByteArray MetronomeClickWav();

// Selects the GStreamer media backend before Qt Multimedia is first used.
void SelectMediaBackend();

}  // namespace quillon
