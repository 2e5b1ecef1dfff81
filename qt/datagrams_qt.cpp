// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting network's datagrams. Apart from the other services: the script runner opens the
// network library only when a script first sends or listens (network_parts.h).
#include "services_qt.h"

#include <QHostAddress>
#include <QHostInfo>

namespace quillon {

QtDatagramSender::~QtDatagramSender() {
  for (int id : lookups_) QHostInfo::abortHostLookup(id);
}

void QtDatagramSender::resolve(const std::string& host, Resolved done) {
  const int id = QHostInfo::lookupHost(QString::fromStdString(host), &answers_, [this, done](const QHostInfo& info) {
    lookups_.erase(std::remove(lookups_.begin(), lookups_.end(), info.lookupId()), lookups_.end());
    if (info.error() == QHostInfo::NoError)
      for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) return done(a.toIPv4Address());
    done(std::nullopt);
  });
  lookups_.push_back(id);
}

void QtDatagramSender::onReceive(Received received) {
  received_ = std::move(received);
  if (connected_) return;
  connected_ = true;
  QObject::connect(&socket_, &QUdpSocket::readyRead, &answers_, [this] {
    while (socket_.hasPendingDatagrams()) {
      QHostAddress from;
      quint16 port = 0;
      QByteArray bytes(static_cast<int>(std::max<qint64>(0, socket_.pendingDatagramSize())), 0);
      const qint64 n = socket_.readDatagram(bytes.data(), bytes.size(), &from, &port);
      if (n < 0) break;
      bool ipv4 = false;
      const std::uint32_t address = from.toIPv4Address(&ipv4);
      if (ipv4 && received_)
        received_(address, port, reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(n));
    }
  });
}

bool QtDatagramSender::useArtNetPort(std::string& why) {
  // A test that moved the receivers' port listens there itself and answers no poll: the sends
  // leave from wherever the system puts them, as before.
  if (ports.to(6454) != 6454) return true;
  const std::uint16_t artnet = 6454;
  const QHostAddress local = localAddress ? QHostAddress(localAddress) : QHostAddress(QHostAddress::AnyIPv4);
  if (socket_.state() == QAbstractSocket::BoundState && socket_.localPort() == artnet && socket_.localAddress() == local)
    return true;
  // Shared, so that a node or daemon on this machine that binds its own address keeps working.
  if (socket_.state() == QAbstractSocket::BoundState) socket_.close();
  if (socket_.bind(local, artnet, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) return true;
  why = socket_.errorString().toStdString();
  socket_.bind(local, 0);
  return false;
}

bool QtDatagramSender::send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data, std::size_t size) {
  if (localAddress && socket_.state() != QAbstractSocket::BoundState) socket_.bind(QHostAddress(localAddress), 0);
  const qint64 n = socket_.writeDatagram(reinterpret_cast<const char*>(data), static_cast<qint64>(size),
                                         QHostAddress(address), ports.to(port));
  if (n == static_cast<qint64>(size)) return true;
  error_ = socket_.errorString().toStdString();
  return false;
}

}  // namespace quillon
