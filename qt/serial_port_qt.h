// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial link's port through Qt SerialPort, with the port object's own default settings.
#include <QObject>
#include <QSerialPort>

#include "platform/services.h"

namespace quillon {

class QtSerialPort : public QObject, public SerialPort {
  Q_OBJECT
 public:
  QtSerialPort();
  std::vector<std::string> extraPorts() override;
  bool open(const std::string& port, std::string& error) override;
  void close() override;
  bool isOpen() const override { return port_.isOpen(); }
  std::string failure() const override { return port_.isOpen() ? failure_ : std::string(); }
  int bytesWaiting() override;
  int lastEvent() const override { return event_; }
  std::string readAll() override;
  bool write(const std::string& bytes) override;

  // The device behind a numbered port "1".."10": QUILLON_COM<N>, else the system's N-th serial
  // device; empty for any other text.
  static QString numberedDevice(const std::string& port);

 private:
  QSerialPort port_;
  std::string failure_;
  int event_ = kSerialNoEvent;
};

}  // namespace quillon
