// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_port_qt.h"

#include <QSerialPortInfo>

namespace quillon {

namespace {
// A peer that floods the line cannot make the program hold more than this between frames.
constexpr qint64 kReadBufferBytes = 64 * 1024;
}  // namespace

// Runs a serial line through QSerialPort and keeps what its signals report as plain values to
// poll: event_ is the latest event, failure_ the first error while the port is open. open() turns
// a port's name into a device and resets both; after a failure write() refuses until the port is
// opened again. A timeout is not treated as an error, and other error codes are added to
// kSerialError.
QtSerialPort::QtSerialPort() {
  QObject::connect(&port_, &QSerialPort::readyRead, this, [this] { event_ = kSerialReceived; });
  QObject::connect(&port_, &QSerialPort::bytesWritten, this, [this] { event_ = kSerialSent; });
  QObject::connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
    if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError) return;
    event_ = kSerialError + static_cast<int>(e);
    if (port_.isOpen() && failure_.empty()) failure_ = port_.errorString().toStdString();
  });
}

std::vector<std::string> QtSerialPort::extraPorts() {
  std::vector<std::string> names;
  // These short names are the ones open() looks up again to find the device.
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names.push_back(info.portName().toStdString());
  return names;
}

QString QtSerialPort::numberedDevice(const std::string& port) {
  bool number = false;
  const int n = QString::fromStdString(port).toInt(&number);
  // "3" passes and gives QUILLON_COM3 if that is set, else COM3 on Windows and /dev/ttyS2
  // elsewhere, where devices count from 0. "0", "11" and "ttyUSB0" give an empty string.
  if (!number || n < 1 || n > 10) return {};
  const QByteArray named = qgetenv(("QUILLON_COM" + std::to_string(n)).c_str());
  if (!named.isEmpty()) return QString::fromLocal8Bit(named);
#ifdef Q_OS_WIN
  return QStringLiteral("COM%1").arg(n);
#else
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
#endif
}

bool QtSerialPort::open(const std::string& port, std::string& error) {
  // Closing comes first, so a failed open leaves no port open, not even the earlier one.
  close();
  QString device = numberedDevice(port);
  if (device.isEmpty()) {
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
      if (info.portName().toStdString() == port) device = info.systemLocation();
  }
  // The list is read afresh above, so a port unplugged since extraPorts() ends here.
  if (device.isEmpty()) {
    error = "нет такого порта";
    return false;
  }
  port_.setPortName(device);
  port_.setReadBufferSize(kReadBufferBytes);
  failure_.clear();
  event_ = kSerialNoEvent;
  if (!port_.open(QIODevice::ReadWrite)) {
    error = port_.errorString().toStdString();
    return false;
  }
  return true;
}

void QtSerialPort::close() {
  if (port_.isOpen()) port_.close();
  failure_.clear();
}

int QtSerialPort::bytesWaiting() {
  // The cast fits, as open() limits the read buffer to 64 KiB.
  return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0;
}

std::string QtSerialPort::readAll() {
  if (!port_.isOpen()) return {};
  const QByteArray bytes = port_.readAll();
  // Built with its length, so zero bytes in the data survive.
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool QtSerialPort::write(const std::string& bytes) {
  if (!port_.isOpen() || !failure_.empty()) return false;
  // Bytes taken only in part count as a failure.
  if (port_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) return false;
  // Starts sending now, without waiting for the event loop.
  port_.flush();
  event_ = kSerialSent;
  return true;
}

}  // namespace quillon
