// SPDX-License-Identifier: GPL-3.0-or-later
#include "services_qt.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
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
  // wrap needs a surface it may write to, hence the copy.
  Surface copy = s;
  QImage img = wrap(copy).convertToFormat(QImage::Format_RGB888);
  QSaveFile file(q(path));
  const QByteArray format = QFileInfo(q(path)).suffix().toLower().toLatin1();
  // The extension chooses the format: "a.PNG" gives "png", and a name without one is written as
  // BMP. An extension Qt cannot write fails here, before the target is replaced.
  if (!file.open(QIODevice::WriteOnly) || !img.save(&file, format.isEmpty() ? "bmp" : format.constData())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace quillon
