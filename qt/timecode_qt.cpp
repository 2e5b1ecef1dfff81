// SPDX-License-Identifier: GPL-3.0-or-later
#include "timecode_qt.h"

#include <QNetworkDatagram>
#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace quillon {

bool QtDatagramListener::listen(std::uint16_t port, std::string& why) {
  close();
  // Shared, so that a lighting daemon on the same machine may hear the port as well.
  if (socket_.bind(QHostAddress::AnyIPv4, ports.to(port), QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
    return true;
  why = socket_.errorString().toStdString();
  return false;
}

void QtDatagramListener::close() {
  if (socket_.state() != QAbstractSocket::UnconnectedState) socket_.close();
}

std::vector<std::vector<std::uint8_t>> QtDatagramListener::take() {
  std::vector<std::vector<std::uint8_t>> out;
  // A flood is read no further than a few frames' worth a tick; the rest waits.
  while (socket_.hasPendingDatagrams() && out.size() < 256) {
    const QByteArray d = socket_.receiveDatagram(2048).data();
    out.emplace_back(reinterpret_cast<const std::uint8_t*>(d.constData()),
                     reinterpret_cast<const std::uint8_t*>(d.constData()) + d.size());
  }
  return out;
}

}  // namespace quillon
