// SPDX-License-Identifier: GPL-3.0-or-later
// The sound card's side of linear timecode. Apart from the timecode's datagrams and MIDI port:
// only the desktop links the media library.
#include "timecode_qt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

namespace quillon {

namespace {
// Plays and records mono 16-bit sound, while callers deal in float samples. On both sides start
// first stops whatever was running, opens a device and keeps the QIODevice that Qt hands back.
// write and take then move samples through that device, and do nothing while there is none. A
// failed start gives its reason in why and leaves the object stopped, and the destructors stop it
// too.
QAudioFormat MonoFormat(int rate) {
  QAudioFormat f;
  f.setSampleRate(rate);
  f.setChannelCount(1);
  f.setSampleFormat(QAudioFormat::Int16);
  return f;
}
}  // namespace

QtAudioOutput::QtAudioOutput() = default;
QtAudioOutput::~QtAudioOutput() { stop(); }

std::vector<std::string> QtAudioOutput::devices() {
  std::vector<std::string> out;
  for (const QAudioDevice& d : QMediaDevices::audioOutputs()) out.push_back(d.description().toStdString());
  return out;
}

bool QtAudioOutput::start(const std::string& device, int sampleRate, std::string& why) {
  stop();
  // The default device stays chosen when device is empty or no description matches. If several
  // share the description, the last one is taken.
  QAudioDevice chosen = QMediaDevices::defaultAudioOutput();
  for (const QAudioDevice& d : QMediaDevices::audioOutputs())
    if (!device.empty() && d.description().toStdString() == device) chosen = d;
  if (chosen.isNull()) {
    why = "нет звукового устройства";
    return false;
  }
  sink_ = std::make_unique<QAudioSink>(chosen, MonoFormat(sampleRate));
  io_ = sink_->start();
  if (!io_) {
    why = "устройство не открылось";
    sink_.reset();
    return false;
  }
  return true;
}

void QtAudioOutput::stop() {
  if (sink_) sink_->stop();
  // The QIODevice belongs to the sink, so the pointer is dropped before the sink is destroyed.
  io_ = nullptr;
  sink_.reset();
}

void QtAudioOutput::write(const float* samples, std::size_t n) {
  if (!io_) return;
  QByteArray bytes(static_cast<qsizetype>(n * 2), Qt::Uninitialized);
  auto* to = reinterpret_cast<qint16*>(bytes.data());
  // Clamping keeps the product inside 16 bits: 1.0 gives 32767, and so does 2.0, while -1.0 gives
  // -32767.
  for (std::size_t k = 0; k < n; ++k)
    to[k] = static_cast<qint16>(std::lrint(std::clamp(samples[k], -1.0f, 1.0f) * 32767.0f));
  io_->write(bytes);
}

QtAudioInput::QtAudioInput() = default;
QtAudioInput::~QtAudioInput() { stop(); }

bool QtAudioInput::start(std::string& why) {
  stop();
  const QAudioDevice d = QMediaDevices::defaultAudioInput();
  if (d.isNull()) {
    why = "нет звукового входа";
    return false;
  }
  QAudioFormat f = MonoFormat(48000);
  if (!d.isFormatSupported(f)) f = d.preferredFormat();
  // The preferred format may have other channels or another sample type, but take reads mono
  // Int16, so both are set again; only the rate is the device's choice.
  f.setChannelCount(1);
  f.setSampleFormat(QAudioFormat::Int16);
  source_ = std::make_unique<QAudioSource>(d, f);
  // The rate asked of the source: 48000, or the device's preferred rate after the fallback.
  rate_ = f.sampleRate();
  io_ = source_->start();
  if (!io_) {
    why = "вход не открылся";
    source_.reset();
    return false;
  }
  return true;
}

void QtAudioInput::stop() {
  if (source_) source_->stop();
  io_ = nullptr;
  source_.reset();
}

// Appends what has arrived since the last call and leaves earlier contents of out alone.
void QtAudioInput::take(std::vector<float>& out, double) {
  if (!io_) return;
  const QByteArray bytes = io_->readAll();
  const auto* from = reinterpret_cast<const qint16*>(bytes.constData());
  // Dividing by 32768 maps -32768 to exactly -1.0 and 16384 to 0.5; the largest sample, 32767,
  // stays just below 1.0.
  for (qsizetype k = 0; k < bytes.size() / 2; ++k) out.push_back(static_cast<float>(from[k]) / 32768.0f);
}

}  // namespace quillon
