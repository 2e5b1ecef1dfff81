// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_qt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QtEndian>
#include <cmath>

#include "platform/sound_file.h"

namespace quillon {

void SelectMediaBackend() {
  // The ffmpeg backend crashes on play() on a machine without an audio device.
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QByteArray MetronomeClickWav() {
  // 44100 * 30 / 1000 gives 1323 samples, so 2646 bytes of 16-bit mono PCM.
  constexpr int rate = 44100, samples = rate * 30 / 1000;
  QByteArray pcm(samples * 2, Qt::Uninitialized);
  for (int k = 0; k < samples; ++k) {
    // A 2 kHz tone with a fast decay: short and dry, audible over music.
    const double t = static_cast<double>(k) / rate;
    // The 0.8 keeps samples within about 26214, inside qint16; by 30 ms the decay is down to about
    // 1%.
    const double v = std::sin(2 * 3.14159265358979 * 2000 * t) * std::exp(-t * 150) * 0.8;
    qToLittleEndian<qint16>(static_cast<qint16>(std::lround(v * 32767)), pcm.data() + 2 * k);
  }
  QByteArray wav;
  auto put32 = [&wav](quint32 v) {
    char b[4];
    qToLittleEndian<quint32>(v, b);
    wav.append(b, 4);
  };
  auto put16 = [&wav](quint16 v) {
    char b[2];
    qToLittleEndian<quint16>(v, b);
    wav.append(b, 2);
  };
  wav.append("RIFF");
  // RIFF counts what follows this field: 36 header bytes plus 2646 of samples, 2682.
  put32(static_cast<quint32>(36 + pcm.size()));
  wav.append("WAVEfmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav.append("data");
  put32(static_cast<quint32>(pcm.size()));
  wav.append(pcm);
  return wav;
}

QtSoundDevice::QtSoundDevice() { clock_.start(); }

QtSoundDevice::~QtSoundDevice() {
  if (clickPlayer_) clickPlayer_->stop();
  if (player_) player_->stop();
}

bool QtSoundDevice::open(const std::string& path) {
  close();
  const SoundFileInfo info = ReadSoundInfo(path);
  if (!info.ok) return false;
  length_ = info.lengthMs;
  // The media backend (GStreamer, its plugins and the sound server's client) is started with
  // the first track: a design without one never maps it.
  if (!player_) {
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
  }
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  open_ = true;
  base_ = 0;
  clock_.restart();
  return true;
}

void QtSoundDevice::close() {
  if (open_) {
    player_->stop();
    player_->setSource(QUrl());
  }
  open_ = playing_ = false;
  length_ = base_ = 0;
}

double QtSoundDevice::clockPosition() const {
  double p = base_ + (playing_ ? static_cast<double>(clock_.elapsed()) : 0.0);
  return p > length_ ? length_ : p;
}

bool QtSoundDevice::playerRunning() const {
  return open_ && player_->error() == QMediaPlayer::NoError &&
         player_->playbackState() == QMediaPlayer::PlayingState && player_->mediaStatus() != QMediaPlayer::InvalidMedia;
}

void QtSoundDevice::play() {
  if (!open_) return;
  base_ = positionMs();
  if (base_ >= length_) base_ = 0;
  playing_ = true;
  player_->setPosition(static_cast<qint64>(base_));
  player_->play();
  clock_.restart();  // after play(): a backend that fails can take its time to say so
}

void QtSoundDevice::pause() {
  if (!open_) return;
  // Read while playing_ is still set; afterwards positionMs() would return the old base_ and lose
  // the progress.
  base_ = positionMs();
  playing_ = false;
  player_->pause();
}

void QtSoundDevice::stop() {
  if (!open_) return;
  playing_ = false;
  base_ = 0;
  player_->stop();
}

void QtSoundDevice::seek(double ms) {
  if (!open_) return;
  base_ = ms < 0 ? 0 : (ms > length_ ? length_ : ms);
  clock_.restart();
  player_->setPosition(static_cast<qint64>(base_));
}

double QtSoundDevice::positionMs() {
  if (!open_) return 0;
  if (!playing_) return base_;
  if (!playerRunning()) return clockPosition();
  // Until a seek has landed in the pipeline its answer is still the old position: the clock
  // stands in for those first moments.
  const double p = static_cast<double>(player_->position());
  // After a seek from 2000 to 60000 a player still answering 2000 gives 2500 < 60000, so the clock
  // answers; a lag up to 500 ms is accepted.
  if (p + 500 < base_) return clockPosition();
  return p;
}

void QtSoundDevice::click() {
  if (QMediaDevices::defaultAudioOutput().isNull()) return;  // no device: silence, never a failure
  playClick();
}

void QtSoundDevice::playClick() {
  if (!clickPlayer_) {
    clickWav_ = MetronomeClickWav();
    clickBuffer_.setData(clickWav_);
    clickBuffer_.open(QIODevice::ReadOnly);
    clickOutput_ = std::make_unique<QAudioOutput>();
    clickPlayer_ = std::make_unique<QMediaPlayer>();
    clickPlayer_->setAudioOutput(clickOutput_.get());
    clickPlayer_->setSourceDevice(&clickBuffer_, QUrl(QStringLiteral("click.wav")));
  }
  // Stopped and rewound so that a click arriving while the last one still sounds starts again from
  // the first sample.
  clickPlayer_->stop();
  clickBuffer_.seek(0);
  clickPlayer_->setPosition(0);
  clickPlayer_->play();
}

}  // namespace quillon
