// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's picture reader refuses a cut BMP as the headless one does, and still reads the
// BMP kinds only the toolkit knows.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "platform/headless.h"
#include "services_qt.h"

using namespace quillon;

namespace {
// Compares the desktop's QtImageIO with the headless BmpImageIO on files in a temporary folder. A
// picture is saved and must load whole, then its bytes are read back, shortened and written to
// another file, which must be refused. The palette test does the same with a file that Qt writes
// and only QtImageIO reads.
std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// reader opens it.
void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
}  // namespace

TEST(QtImageIO, BothReadersRefuseACutBmp) {
  QTemporaryDir tmp;
  const std::string whole = tmp.filePath("whole.bmp").toStdString();
  Surface s;
  s.resize(64, 48);
  BmpImageIO headless;
  ASSERT_TRUE(headless.save(whole, s));
  const std::string bytes = ReadAll(whole);
  ASSERT_EQ(bytes.size(), 9270u);
  QtImageIO desktop;
  Surface got;
  ASSERT_TRUE(desktop.load(whole, got));
  EXPECT_EQ(got.width, 64);
  // Inside the first row, right after it (54 + 192 = 246), and one byte before the end.
  for (std::size_t cut : {60, 54 + 192, 9269}) {
    const std::string path = tmp.filePath(QStringLiteral("cut%1.bmp").arg(cut)).toStdString();
    WriteAll(path, bytes.substr(0, cut));
    Surface a, b;
    EXPECT_FALSE(desktop.load(path, a)) << cut;
    EXPECT_FALSE(headless.load(path, b)) << cut;
    // A refused load must leave the surface empty, with no partly read picture in it.
    EXPECT_EQ(a.width, 0) << cut;
  }
}

TEST(QtImageIO, APaletteBmpIsReadWholeAndRefusedCut) {
  QTemporaryDir tmp;
  QImage img(9, 5, QImage::Format_Indexed8);
  img.setColorCount(2);
  img.setColor(0, qRgb(0, 0, 0));
  img.setColor(1, qRgb(255, 0, 0));
  // Each pixel holds index 1, so the 255 below shows that the colour was looked up in the palette.
  img.fill(1);
  const QString path = tmp.filePath(QStringLiteral("palette.bmp"));
  ASSERT_TRUE(img.save(path, "BMP"));
  QtImageIO desktop;
  Surface got;
  ASSERT_TRUE(desktop.load(path.toStdString(), got));
  EXPECT_EQ(got.width, 9);
  EXPECT_EQ(got.row(0)[0], 255u);
  const std::string bytes = ReadAll(path.toStdString());
  const std::string cut = tmp.filePath(QStringLiteral("cut.bmp")).toStdString();
  // The headers and palette stay whole; only the end of the last stored row is missing.
  WriteAll(cut, bytes.substr(0, bytes.size() - 3));
  EXPECT_FALSE(desktop.load(cut, got));
}
