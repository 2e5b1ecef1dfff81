// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file services: whole files through QSaveFile, the recording written in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "files_qt.h"
#include "services_qt.h"
#include "io/bitmap.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {
std::string Read(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<none>";
  const QByteArray b = f.readAll();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}
}  // namespace

TEST(QtFiles, WriterReplacesTheWholeFileAndLeavesNothingBeside) {
  QTemporaryDir dir;
  const QString path = dir.filePath("view.bmp");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // Far longer than the 9 bytes that replace it, so a save that overwrote without dropping the old
  // tail would be caught.
  old.write(QByteArray(5000, 'o'));
  old.close();
  QtFileWriter files;
  WholeFileSaver w{files};
  // The explicit length keeps the zero byte: 3 + 1 + 5 = 9. From the bare literal the string would
  // end at "new".
  ASSERT_TRUE(w.save(path.toStdString(), std::string("new\0bytes", 9)));
  EXPECT_EQ(Read(path), std::string("new\0bytes", 9));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"view.bmp"});
}

TEST(QtFiles, WriterSaysWhyAFileWasNotWritten) {
  QTemporaryDir dir;
  QtFileWriter files;
  WholeFileSaver w{files};
  std::string why;
  EXPECT_FALSE(w.save(dir.filePath("no/such/dir/x.tpl").toStdString(), "abc", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST(QtFiles, PatcherWritesInPlaceAndOpensOnlyAFileThatExists) {
  QTemporaryDir dir;
  QtFilePatcher p;
  EXPECT_FALSE(p.open(dir.filePath("missing.tpl").toStdString()));
  // The failed open must not have created the file either.
  EXPECT_FALSE(QFile::exists(dir.filePath("missing.tpl")));
  const QString path = dir.filePath("rec.tpl");
  QtFileWriter files;
  WholeFileSaver(files).save(path.toStdString(), std::string("\0\0N", 3));
  ASSERT_TRUE(p.open(path.toStdString()));
  // Offset 3 is the end of the 3-byte file, so this write makes it longer; the next two check an
  // overwrite at the start and another append.
  EXPECT_TRUE(p.writeAt(3, "\x81"));
  EXPECT_EQ(Read(path), std::string("\0\0N\x81", 4));
  EXPECT_TRUE(p.writeAt(0, std::string("\x02\0", 2)));
  EXPECT_TRUE(p.writeAt(4, "\xFF"));
  EXPECT_EQ(Read(path), std::string("\x02\0N\x81\xFF", 5));
  p.close();
  EXPECT_FALSE(p.writeAt(5, "x"));
  EXPECT_EQ(Read(path).size(), 5u);
}

TEST(QtFiles, ARunningShowRecordsThroughTheDesktopFiles) {
  QTemporaryDir dir;
  HeadlessServices hs;
  QtFileWriter files;
  WholeFileSaver writer{files};
  QtFilePatcher patcher;
  Services sv = hs.services();
  sv.binaryFiles = &writer;
  sv.patcher = &patcher;
  Fountain f(sv);
  f.load();
  f.frmGraph.resizePicture(40, 30);
  f.frm1.hsbNstr.setValue(3);
  f.ms.stores.Scen(0, scen::SmSm, 0) = 50;
  const QString path = dir.filePath("show.tpl");
  hs.files.answers.push_back(path.toStdString());
  f.frmMDI.mnuCreateTPL.choose();
  f.frmProgram.optPuskProgr.setValue(true);
  FrameTick(f);
  FrameTick(f);
  // Three heads over two ticks give 6 data bytes, and the first header byte has gone from 0 to 2,
  // rewritten in place.
  EXPECT_EQ(Read(path), std::string("\x02\0N", 3) + std::string(6, '\x81'));
  // A new recording under the same name starts from a fresh file.
  hs.files.answers.push_back(path.toStdString());
  f.frmMDI.mnuCreateTPL.choose();
  f.frmMDI.mnuCreateTPL.choose();
  f.frmProgram.optStopProgr.setValue(true);
  f.frmProgram.optPuskProgr.setValue(true);
  FrameTick(f);
  // One tick gives 3 + 3 = 6 bytes; any remainder of the earlier 9-byte recording would make the
  // strings differ.
  EXPECT_EQ(Read(path), std::string("\x01\0N", 3) + std::string(3, '\x81'));
}

TEST(QtFiles, TheExportedBitmapReadsBackInAnotherReader) {
  Surface s;
  s.resize(7, 5);  // an odd width, so the rows carry padding
  // Red peaks at 216 and green at 240, but x * y * 13 reaches 312 in the far corner, which the
  // mask turns into 56.
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.row(y)[x] = RGB(x * 36, y * 60, (x * y * 13) & 255);
  const std::string bmp = EncodeBmp(s);
  QImage img;
  ASSERT_TRUE(img.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP"));
  ASSERT_EQ(img.width(), 7);
  ASSERT_EQ(img.height(), 5);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const QRgb p = img.pixel(x, y);
      // QRgb holds red and blue in the opposite order to RGB, so the channels are repacked before
      // comparing.
      EXPECT_EQ(RGB(qRed(p), qGreen(p), qBlue(p)), static_cast<Long>(s.row(y)[x])) << x << "," << y;
    }
}
