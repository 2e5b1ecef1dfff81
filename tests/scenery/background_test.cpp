// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/background.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "model/records_ops.h"
#include "platform/headless.h"
#include "render/camera.h"
#include "render/raster.h"
#include "ui/fountain.h"
#include "ui/background_window.h"
#include "ui/view_scenery.h"
#include "support/started_program.h"

namespace quillon {
namespace {

constexpr std::uint32_t kSky = RGB(0, 0, 64), kHorizon = RGB(16, 39, 0);

struct View {
  ModelState m;
  Surface s;
  Raster gr{s};
  explicit View(bool perspective = true) {
    InitProject(m);
    m.camera.GraphWidth = 600;
    m.camera.GraphHeight = 400;
    m.cam.perspective = perspective;
    s.resize(600, 400);
    aim();
  }
  void aim() {
    AimAtCentre(m);
    ChooseElevation(m);
    DeriveCamera(m);
    RenewZbuf(m);
  }
  // A level camera at the mirror's height with no picture shift.
  void level() {
    m.camera.KameraInCentr = 0;
    m.camera.threeD = 0;
    m.camera.KameraH = 30;
    m.camera.PosY = 0;
    ChooseElevation(m);
    DeriveCamera(m);
  }
  std::uint32_t at(int x, int y) const { return s.row(y)[x]; }
};

TEST(Background, HorizonPaintsTheSkyDownToItsLine) {
  for (bool turned : {false, true}) {
    View v;
    PointInGraph(v.m, 0, 1000000, 0);
    const int row = static_cast<int>(v.m.cam.Ypic);
    if (turned) {  // a scene turned a quarter by the camera program has the same horizon
      v.m.camera.CosUgolRot = 0;
      v.m.camera.SinUgolRot = 1;
    }
    DrawGorizont(v.m, v.gr);
    ASSERT_GT(row, 10);
    EXPECT_FALSE(v.m.cam.pictureHidden);
    for (int x : {0, 300, 599}) {
      EXPECT_EQ(v.at(x, row), kHorizon) << x;
      EXPECT_EQ(v.at(x, row - 5), kSky) << x;
      EXPECT_EQ(v.at(x, 0), kSky) << x;
      EXPECT_EQ(v.at(x, row + 5), 0u) << "the ground below stays black";
    }
    EXPECT_EQ(v.gr.penWidth, 1);
  }
}

TEST(Background, SkyOfABlankPictureIsTheFloodFillsSky) {
  // The band fill of a blank picture must paint exactly what the flood fill paints: horizon in
  // the picture, above it (the seed off the picture), below it (sky everywhere), camera turned.
  struct Case {
    Long elevation, height, posY;
    int width;
    bool turned;
  } cases[] = {{0, 30, 0, 600, false}, {10, 300, -20, 600, false}, {-40, 30, 0, 600, false},
               {60, 500, 0, 600, false}, {0, 30, 45, 600, true},   {5, 30, 0, 37, false}};
  for (const Case& c : cases) {
    Surface pictures[2];
    for (int blank = 0; blank < 2; ++blank) {
      View v;
      v.m.camera.KameraInCentr = 0;
      v.m.camera.threeD = c.elevation;
      v.m.camera.KameraH = c.height;
      v.m.camera.PosY = c.posY;
      v.m.camera.GraphWidth = c.width;
      v.s.resize(c.width, 400);
      ChooseElevation(v.m);
      DeriveCamera(v.m);
      if (c.turned) {
        v.m.camera.CosUgolRot = 0.6f;
        v.m.camera.SinUgolRot = 0.8f;
      }
      DrawGorizont(v.m, v.gr, blank == 1);
      pictures[blank] = v.s;
    }
    EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels) << c.elevation << " " << c.height << " " << c.posY;
  }
}

TEST(Background, GroundKeepsItsNearEdgeInFrontOfTheCamera) {
  View v;
  v.level();  // KameraOrt = KameraY = -2000: the near edge moves from -5000 to -1800
  ASSERT_EQ(v.m.camera.KameraOrt, -2000);
  DrawZemlya(v.m, v.gr);
  EXPECT_FALSE(v.m.cam.pictureHidden);
  const std::uint32_t grey = RGB(92, 92, 92);
  // Near cross lines at 1.8 m, 1.7 m and 1 m in front of the camera (rows 320, 280, 224).
  for (int row : {320, 280, 224}) EXPECT_EQ(v.at(400, row), grey) << row;
  for (int row = 321; row < 400; ++row) ASSERT_EQ(v.at(400, row), 0u) << "nothing nearer than 1.8 m";
}

TEST(Background, GroundCrossLinesFadeAndLengthLinesAreBlack) {
  View v;
  v.level();
  v.m.camera.KameraH = 530;  // eye 5.3 m above the ground: line i at y = 100 i lands on row 200 + 424000 / (2000 + 100 i)
  DeriveCamera(v.m);
  std::fill(v.s.pixels.begin(), v.s.pixels.end(), 0xFFFFFFu);  // as over a light picture
  DrawZemlya(v.m, v.gr);
  struct Case {
    int i, row, grey;
  } cases[] = {{2, 393, 88}, {3, 384, 86}, {4, 377, 85}, {10, 341, 74}};
  for (const Case& c : cases)
    EXPECT_EQ(v.at(450, c.row), static_cast<std::uint32_t>(RGB(c.grey, c.grey, c.grey))) << c.i;
  // The length line through the pool centre is black and two pixels wide, between cross lines.
  EXPECT_EQ(v.at(300, 380), 0u);
  EXPECT_EQ(v.at(301, 380), 0u);
  EXPECT_EQ(v.at(302, 380), 0xFFFFFFu);
  EXPECT_EQ(v.at(299, 380), 0xFFFFFFu);
}

TEST(Background, TurnedGroundNeverHidesThePicture) {
  View v;
  v.m.camera.CosUgolRot = 0.0f;
  v.m.camera.SinUgolRot = 1.0f;
  DrawZemlya(v.m, v.gr);
  EXPECT_FALSE(v.m.cam.pictureHidden);
  int drawn = 0;
  for (std::uint32_t p : v.s.pixels) drawn += p != 0;
  EXPECT_GT(drawn, 1000);
}

TEST(Background, HugeGridRectangleFromAFileStaysBounded) {
  View v;
  v.m.pool.GridYmax = 2000000000;
  v.m.pool.GridXmin = -2000000000;
  v.m.pool.GridXmax = 2000000000;
  DrawZemlya(v.m, v.gr);  // finishes: each loop stops after kMaxGridLines lines
  EXPECT_FALSE(v.m.cam.pictureHidden);
}

TEST(Background, PlanGridFollowsThePool) {
  View a(false), b(false);
  b.m.pool.SmXscr = 250;
  b.m.pool.SmYscr = -130;
  DrawSetka(a.m, a.gr);
  DrawSetka(b.m, b.gr);
  EXPECT_EQ(a.s.pixels, b.s.pixels);
  const std::uint32_t grid = RGB(100, 150, 100);
  EXPECT_EQ(a.at(300, 200), grid);
  // The circle of 1 m, 48 pixels from the centre, between the rays of 30 and 45 degrees.
  int onCircle = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) onCircle += a.at(338 + dx, 171 + dy) == grid;
  EXPECT_GT(onCircle, 0);
  EXPECT_EQ(a.at(331, 177), 0u) << "inside the circle, off every line";
  EXPECT_EQ(a.at(300 + 20, 200 - 30), 0u) << "circles are not filled";
}

struct Program : test::StartedProgram {
  // One file per test: ctest runs the cases of this fixture side by side.
  std::string picture = ::testing::TempDir() + "/view_background_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bmp";
  Program() : StartedProgram(600, 400) {
    Surface s;
    s.resize(10, 8);
    std::fill(s.pixels.begin(), s.pixels.end(), static_cast<std::uint32_t>(RGB(10, 200, 30)));
    EXPECT_TRUE(hs.images.save(picture, s));
  }
  Surface& view() { return f.frmGraph.pic1.surface(); }
  void frame() {
    PrepareFrame(f);
    DrawScenery(f);
  }
};

TEST(Background, LoadingAPictureSwitchesToPictureModeAndRemovingKeepsTheMode) {
  Program p;
  p.hs.files.answers.push_back(std::nullopt);
  LoadPicture(p.f);  // cancelled: nothing changes
  EXPECT_EQ(p.m.pool.GrafFile, "");
  EXPECT_EQ(p.m.pool.Fon, 1);

  p.hs.files.answers.push_back(p.picture);
  p.f.frmMDI.mnuLoadPic.Click();
  EXPECT_EQ(p.m.pool.GrafFile, p.picture);
  EXPECT_EQ(p.m.pool.Fon, 0);
  EXPECT_EQ(p.f.frmFon.cboFon.ListIndex(), 0);
  p.frame();
  EXPECT_EQ(p.view().row(0)[0], static_cast<std::uint32_t>(RGB(10, 200, 30)));
  EXPECT_EQ(p.view().row(0)[10], 0u) << "a smaller picture leaves the rest black";

  const std::string missing = ::testing::TempDir() + "/no_such_picture.bmp";
  p.hs.files.answers.push_back(missing);
  LoadPicture(p.f);  // unreadable: said so, and the picture and its path stay
  EXPECT_EQ(p.hs.messages.shown, std::vector<std::string>{"Изображение фона " + missing + " не загружено: файл не найден"});
  EXPECT_EQ(p.m.pool.GrafFile, p.picture);
  p.frame();
  EXPECT_EQ(p.view().row(0)[0], static_cast<std::uint32_t>(RGB(10, 200, 30)));

  p.f.frmMDI.mnuDelPic.Click();
  EXPECT_EQ(p.m.pool.GrafFile, "");
  EXPECT_EQ(p.m.pool.Fon, 0);
  p.frame();
  EXPECT_EQ(p.view().row(0)[0], 0u) << "picture mode without a picture is black";
  p.f.frmFon.cboFon.setListIndex(1);
  p.frame();
  EXPECT_EQ(p.view().row(0)[0], kSky);
}

TEST(Background, ReloadingFromTheProjectPathAndClosingTheRasters) {
  Program p;
  p.m.pool.GrafFile = p.picture;
  ReloadBackground(p.m, p.f.sv.images);
  EXPECT_TRUE(p.m.scenery.hasPicture);
  EXPECT_EQ(p.m.scenery.fon.width, 10);
  p.frame();
  EXPECT_FALSE(p.m.cam.Zbuf.empty());
  CloseDC(p.m);
  EXPECT_TRUE(p.m.cam.Zbuf.empty()) << "the depth buffer goes with the rasters";
  EXPECT_EQ(p.m.scenery.fon.width, 0);
  p.m.pool.GrafFile.clear();
  ReloadBackground(p.m, p.f.sv.images);
  EXPECT_FALSE(p.m.scenery.hasPicture);
}

// A picture in which every pixel differs from its neighbours and whose three channels differ
// from each other: a shifted row or column, a flipped picture or swapped channels all show.
std::uint32_t Patterned(int x, int y) {
  return static_cast<std::uint32_t>(RGB(20 * x + 5, 30 * y + 3, 7 * (x + y) + 101));
}

// The BMP file of that picture, written byte by byte as the format lays it out (bottom row
// first, blue green red, rows padded to four bytes), so that the loader is checked against the
// format rather than against our own writer.
std::vector<unsigned char> PatternedBmp(int w, int h) {
  const int rowBytes = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> d(54 + static_cast<size_t>(rowBytes) * h, 0);
  auto put = [&](size_t at, std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k) d[at + k] = static_cast<unsigned char>(v >> (8 * k));
  };
  d[0] = 'B';
  d[1] = 'M';
  put(2, static_cast<std::uint32_t>(d.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(w), 4);
  put(22, static_cast<std::uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = Patterned(x, y);
      const size_t at = 54 + static_cast<size_t>(h - 1 - y) * rowBytes + static_cast<size_t>(x) * 3;
      d[at] = static_cast<unsigned char>(c >> 16);  // blue
      d[at + 1] = static_cast<unsigned char>(c >> 8);
      d[at + 2] = static_cast<unsigned char>(c);
    }
  return d;
}

std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
  const std::string path = ::testing::TempDir() + "/" + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Names of this process's own: runs in other build directories may be at the same test.
std::string OwnName(const char* what) {
  return "background_" + std::to_string(getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + what;
}

TEST(Background, PictureIsShownPixelForPixelAtTheTopLeft) {
  Program p;
  // 10 pixels a row: 30 bytes of colour and 2 of padding in the file.
  const std::string path = WriteFile(OwnName("patterned.bmp"), PatternedBmp(10, 7));
  p.hs.files.answers.push_back(path);
  LoadPicture(p.f);
  ASSERT_EQ(p.m.pool.Fon, 0);
  p.frame();
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 10; ++x)
      ASSERT_EQ(p.view().row(y)[x], Patterned(x, y)) << "pixel " << x << "," << y;
  // The corners, spelt out: red in the low byte, blue in the third.
  EXPECT_EQ(p.view().row(0)[0], 5u + 256u * 3 + 65536u * 101);
  EXPECT_EQ(p.view().row(6)[9], 185u + 256u * 183 + 65536u * 206);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(p.view().row(y)[10], 0u) << "right of the picture, row " << y;
  for (int x = 0; x < 11; ++x) EXPECT_EQ(p.view().row(7)[x], 0u) << "below the picture, column " << x;
}

TEST(Background, TopDownBmpIsNotFlipped) {
  std::vector<unsigned char> d = PatternedBmp(3, 2);
  // The same rows stored top row first, as a negative height says.
  const int rowBytes = 12;
  std::vector<unsigned char> flipped(d.begin(), d.begin() + 54);
  flipped.insert(flipped.end(), d.begin() + 54 + rowBytes, d.end());
  flipped.insert(flipped.end(), d.begin() + 54, d.begin() + 54 + rowBytes);
  const std::uint32_t minusTwo = static_cast<std::uint32_t>(-2);
  for (int k = 0; k < 4; ++k) flipped[22 + k] = static_cast<unsigned char>(minusTwo >> (8 * k));
  Surface s;
  ASSERT_TRUE(DecodeBmp(flipped.data(), flipped.size(), s));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s.row(y)[x], Patterned(x, y)) << x << "," << y;
}

TEST(Background, TruncatedOrForeignFilesAreNotPictures) {
  const std::vector<unsigned char> whole = PatternedBmp(10, 7);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    bool picture;
  } cases[] = {
      {"whole", whole, true},
      {"last byte missing", {whole.begin(), whole.end() - 1}, false},
      {"last row missing", {whole.begin(), whole.end() - 32}, false},
      {"header only", {whole.begin(), whole.begin() + 54}, false},
      {"empty", {}, false},
      {"text", {'V', 'R', 'D', '_', 'Q', 'L', 'N', '\n'}, false},
  };
  for (const Case& c : cases) {
    Surface s;
    EXPECT_EQ(DecodeBmp(c.bytes.data(), c.bytes.size(), s), c.picture) << c.what;
    EXPECT_EQ(s.width, c.picture ? 10 : 0) << c.what << ": a refused file leaves the surface as it was";
  }
}

TEST(Background, UnreadablePictureLeavesTheHorizonAndThePanel) {
  Program p;
  ASSERT_EQ(p.m.pool.Fon, 1);
  const std::vector<unsigned char> whole = PatternedBmp(10, 7);
  const std::string cut = WriteFile(OwnName("cut.bmp"), {whole.begin(), whole.end() - 1});
  const std::string empty = WriteFile(OwnName("empty.bmp"), {});
  const std::string missing = ::testing::TempDir() + "/" + OwnName("missing.bmp");
  for (const std::string& path : {missing, cut, empty}) {
    p.hs.files.answers.push_back(path);
    LoadPicture(p.f);
    // Said so, as every unreadable picture; nothing changes.
    ASSERT_FALSE(p.hs.messages.shown.empty()) << path;
    EXPECT_EQ(p.hs.messages.shown.back().rfind("Изображение фона " + path + " не загружено: ", 0), 0u) << path;
    EXPECT_EQ(p.m.pool.GrafFile, "");
    EXPECT_EQ(p.m.pool.Fon, 1) << path;
    EXPECT_EQ(p.f.frmFon.cboFon.ListIndex(), 1) << path;
    EXPECT_FALSE(p.m.scenery.hasPicture) << path;
    p.frame();
    EXPECT_EQ(p.view().row(0)[0], kSky) << path;
  }
}

TEST(Background, FifoDirectoryAndDeviceAreRefusedWithAMessageAndWithoutWaiting) {
  Program p;
  const std::string fifo = ::testing::TempDir() + "/" + OwnName("fifo.bmp");
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A picture is shown first: a refused file must not take it away either.
  p.hs.files.answers.push_back(p.picture);
  LoadPicture(p.f);
  ASSERT_EQ(p.m.pool.Fon, 0);
  for (const std::string& path : {fifo, ::testing::TempDir(), std::string("/dev/zero")}) {
    p.hs.messages.shown.clear();
    p.hs.files.answers.push_back(path);
    LoadPicture(p.f);  // with no writer on the FIFO, a plain open would never return
    EXPECT_EQ(p.hs.messages.shown, std::vector<std::string>{"Ошибка!  Неизвестный файл !  " + path});
    EXPECT_EQ(p.m.pool.GrafFile, p.picture) << path;
    EXPECT_EQ(p.m.pool.Fon, 0) << path;
    p.frame();
    EXPECT_EQ(p.view().row(0)[0], static_cast<std::uint32_t>(RGB(10, 200, 30))) << path;
  }
  // A project naming such a file as its picture loads no picture, and does not wait either.
  p.m.pool.GrafFile = fifo;
  ReloadBackground(p.m, p.f.sv.images);
  EXPECT_FALSE(p.m.scenery.hasPicture);
  Surface s;
  EXPECT_FALSE(p.hs.images.load(fifo, s));
  EXPECT_FALSE(p.hs.images.load("/dev/zero", s));
  std::remove(fifo.c_str());
}

}  // namespace
}  // namespace quillon
