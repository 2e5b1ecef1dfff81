// SPDX-License-Identifier: GPL-3.0-or-later
#include "services_qt.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHostAddress>
#include <QHostInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "platform/bmp_whole.h"
#include "control_binding.h"
#include "platform/regular_file.h"

namespace quillon {

namespace {

QFont fontFor(const TextStyle& style) {
  // A condensed face comes closest to the narrow face the overlay positions were chosen for.
  QFont font("DejaVu Sans Condensed");
  font.setPointSize(style.pointSize > 0 ? style.pointSize : 8);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  return font;
}

// Our packed colours (red in the low byte) are the byte order of RGBX8888 on little-endian.
QImage wrap(Surface& s) {
  return QImage(reinterpret_cast<uchar*>(s.pixels.data()), s.width, s.height, s.width * 4,
                QImage::Format_RGBX8888);
}
}  // namespace

#if !__has_include(<unistd.h>)
namespace {
class QtSavedFile : public SavedFile {
 public:
  explicit QtSavedFile(const QString& path) : file_(path) {}
  bool openFile() { return file_.open(QIODevice::WriteOnly); }
  bool write(const char* data, std::size_t size) override {
    return file_.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
  }
  bool commit() override { return file_.commit(); }
  std::string error() const override { return file_.errorString().toStdString(); }

 private:
  QSaveFile file_;
};
}  // namespace
#endif

std::unique_ptr<SavedFile> QtFileWriter::begin(const std::string& path, std::string& error) {
#if __has_include(<unistd.h>)
  // QSaveFile gives its temporary file a name nothing can tell from a user's file, so one left
  // by a kill during a save stays beside the project for ever. The atomic writer's temporaries
  // carry their process in their name, and each save clears those whose process has ended; it
  // waits for the disk just as QSaveFile does.
  return AtomicFileWriter().begin(path, error);
#else
  auto f = std::make_unique<QtSavedFile>(q(path));
  if (!f->openFile()) {
    error = f->error();
    return nullptr;
  }
  return f;
#endif
}

void QtTextDrawer::draw(Surface& s, int x, int y, const std::string& text, const TextStyle& style) {
  if (s.width <= 0 || s.height <= 0) return;
  QImage img = wrap(s);
  QPainter p(&img);
  QFont font = fontFor(style);
  p.setFont(font);
  const std::uint32_t c = style.color;
  p.setPen(QColor(static_cast<int>(c & 255), static_cast<int>((c >> 8) & 255), static_cast<int>((c >> 16) & 255)));
  const QFontMetrics fm(font);
  p.drawText(x, y + fm.ascent(), shownText("picture", text));
  p.end();
  // The image format fills the unused top byte of every pixel it paints; the buffer keeps it 0.
  const QRect box = fm.boundingRect(shownText("picture", text)).translated(x, y + fm.ascent()).adjusted(-2, -2, 2, 2) &
                    QRect(0, 0, s.width, s.height);
  for (int yy = box.top(); yy <= box.bottom(); ++yy) {
    std::uint32_t* row = s.row(yy);
    for (int xx = box.left(); xx <= box.right(); ++xx) row[xx] &= 0xFFFFFFu;
  }
}

int QtTextDrawer::textWidth(const std::string& text, const TextStyle& style) {
  return QFontMetrics(fontFor(style)).horizontalAdvance(shownText("picture", text));
}

int QtTextDrawer::textHeight(const TextStyle& style) { return QFontMetrics(fontFor(style)).height(); }

bool QtImageIO::load(const std::string& path, Surface& out) {
  // Read through the core's reader, which refuses FIFOs and devices without blocking on them.
  const auto bytes = ReadRegularFile(path, kMaxReadBytes);
  if (!bytes) return false;
  // The toolkit's reader shows a cut BMP with its missing rows black; the program refuses it.
  if (!BmpIsWhole(bytes->data(), bytes->size())) return false;
  QImage img;
  if (!img.loadFromData(bytes->data(), static_cast<int>(bytes->size())) || img.isNull()) return false;
  img = img.convertToFormat(QImage::Format_RGBX8888);
  out.resize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    std::memcpy(out.row(y), img.constScanLine(y), static_cast<size_t>(img.width()) * 4);
    // RGBX fills the fourth byte with 255; the program's colours are 24-bit.
    for (std::uint32_t* p = out.row(y), *end = p + img.width(); p != end; ++p) *p &= 0xFFFFFFu;
  }
  return true;
}

bool QtImageIO::save(const std::string& path, const Surface& s) {
  Surface copy = s;
  QImage img = wrap(copy).convertToFormat(QImage::Format_RGB888);
  QSaveFile file(q(path));
  const QByteArray format = QFileInfo(q(path)).suffix().toLower().toLatin1();
  if (!file.open(QIODevice::WriteOnly) || !img.save(&file, format.isEmpty() ? "bmp" : format.constData())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace quillon

namespace quillon {

QtDatagramSender::~QtDatagramSender() {
  for (int id : lookups_) QHostInfo::abortHostLookup(id);
}

void QtDatagramSender::resolve(const std::string& host, Resolved done) {
  const int id = QHostInfo::lookupHost(q(host), &answers_, [this, done](const QHostInfo& info) {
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
