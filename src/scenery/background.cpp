// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/background.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/regular_file.h"
#include "platform/services.h"
#include "render/camera.h"
#include "render/raster.h"

namespace quillon {

void OpenDC(ModelState& m) {
  SceneryState& s = m.scenery;
  s.fonOpen = true;
  if (s.hasPicture)
    s.fon = s.picture;
  else
    s.fon = Surface{};
}

void CloseDC(ModelState& m) {
  m.scenery.fon = Surface{};
  m.scenery.fonOpen = false;
  m.scenery.kept = KeptScenery{};
  FreeZbuf(m);
}

bool LoadPictureFile(ModelState& m, ImageIO* images, const std::string& path) {
  Surface loaded;
  // A FIFO or a device named by a project would hang or never end the loader: not a picture.
  if (KindOfFile(path) != FileKind::Regular) return false;
  if (!images || !images->load(path, loaded) || loaded.width <= 0 || loaded.height <= 0) return false;
  m.scenery.picture = std::move(loaded);
  m.scenery.hasPicture = true;
  return true;
}

std::string PictureFailureMessage(const std::string& path) {
  // The loader answers only yes or no; the file itself tells most of why.
  std::string reason = "формат не распознан или файл повреждён";
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(st))
    reason = "файл не найден";
  else if (!std::ifstream(path, std::ios::binary))
    reason = "нет доступа к файлу";
  else if (std::filesystem::is_regular_file(st) && std::filesystem::file_size(path, ec) == 0 && !ec)
    reason = "файл пуст";
  return "Изображение фона " + path + " не загружено: " + reason;
}

void RemovePicture(ModelState& m) {
  m.scenery.picture = Surface{};
  m.scenery.hasPicture = false;
}

void ReloadBackground(ModelState& m, ImageIO* images) {
  RemovePicture(m);
  if (!m.pool.GrafFile.empty()) LoadPictureFile(m, images, m.pool.GrafFile);
  CloseDC(m);
  OpenDC(m);
}

namespace {

Long Sum(Long a, Long b) { return camera_detail::Sat(static_cast<long long>(a) + b); }

void Pen(Raster& gr, int r, int g, int b, int width) {
  gr.penColor = static_cast<std::uint32_t>(RGB(r, g, b));
  gr.penWidth = width;
  gr.penStyle = kPenSolid;
}

// Depth along the view axis as the projection computes it, before its test D <= 0.
Long ProjectedDepth(const CameraSettings& camera, Long x, Long y, Long z) {
  const double cr = camera.CosUgolRot, sr = camera.SinUgolRot, t = camera.t;
  const Long yr = CLng(sr * x + cr * y);
  return camera_detail::Sat(static_cast<long long>(CLng(yr * std::sqrt(1 - t * t) - t * z)) - camera.KameraOrt);
}

// A segment of the plane z = 0 from pixel to pixel. In the 3D view an end at or behind the
// camera plane would hide the whole picture; such an end is moved along the segment to 2 m in
// front of the camera (as the near edge of the ground is kept), and a segment wholly behind is
// left out. This happens when the camera program turns the scene: the grid reaches 50 m in every
// direction, so part of it always lies behind a camera standing inside it.
void GroundLine(ModelState& m, Raster& gr, Long x1, Long y1, Long x2, Long y2) {
  if (m.cam.perspective) {
    const Long d1 = ProjectedDepth(m, x1, y1, 0), d2 = ProjectedDepth(m, x2, y2, 0);
    if (d1 <= 0 && d2 <= 0) return;
    if (d1 <= 0 || d2 <= 0) {
      const bool firstBehind = d1 <= 0;
      const double dBack = firstBehind ? d1 : d2, dFront = firstBehind ? d2 : d1;
      const double target = std::min(200.0, dFront / 2);
      const double s = (target - dBack) / (dFront - dBack);  // 0 at the end behind, 1 at the other
      const double bx = firstBehind ? x1 : x2, by = firstBehind ? y1 : y2;
      const double fx = firstBehind ? x2 : x1, fy = firstBehind ? y2 : y1;
      Long cx = CLng(bx + s * (fx - bx)), cy = CLng(by + s * (fy - by));
      if (ProjectedDepth(m, cx, cy, 0) <= 0) {
        cx = CLng(fx);
        cy = CLng(fy);
      }
      if (firstBehind) {
        x1 = cx;
        y1 = cy;
      } else {
        x2 = cx;
        y2 = cy;
      }
    }
  }
  PointInGraph(m, x1, y1, 0);
  gr.moveTo(static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic));
  PointInGraph(m, x2, y2, 0);
  gr.lineTo(static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic));
}

// Loop bounds of a grid, kept to kMaxGridLines steps.
Long BoundLo(Long lo, Long hi) {
  return std::max<Long>(lo, static_cast<Long>(std::max<long long>(hi - kMaxGridLines, -2147483647LL)));
}
Long BoundHi(Long lo, Long hi) {
  return std::min<Long>(
      hi, static_cast<Long>(std::min<long long>(static_cast<long long>(lo) + kMaxGridLines, 2147483647LL)));
}

}  // namespace

void DrawFonPicture(ModelState& m, Raster& gr) {
  const SceneryState& s = m.scenery;
  if (!s.fonOpen || s.fon.width <= 0) return;
  gr.copyFrom(0, 0, static_cast<int>(m.camera.GraphWidth), static_cast<int>(m.camera.GraphHeight), s.fon, 0, 0);
}

void DrawGorizont(ModelState& m, Raster& gr, bool pictureBlank) {
  SavedPen keep(gr);
  Pen(gr, 16, 39, 0, 2);
  // The horizon is the same in every direction: projected unturned, so that a scene turned by
  // the camera program does not put its reference points behind the camera.
  const Single cr = m.camera.CosUgolRot, sr = m.camera.SinUgolRot;
  m.camera.CosUgolRot = 1;
  m.camera.SinUgolRot = 0;
  PointInGraph(m, -1000000, 1000000, 0);
  gr.moveTo(-10, static_cast<int>(m.cam.Ypic));
  gr.lineTo(10000, static_cast<int>(m.cam.Ypic));
  PointInGraph(m, 0, 1000000, 0);
  m.camera.CosUgolRot = cr;
  m.camera.SinUgolRot = sr;
  gr.fillStyle = kFillSolid;
  gr.fillColor = static_cast<std::uint32_t>(RGB(0, 0, 64));
  const int seedX = static_cast<int>(m.cam.Xpic), seedY = static_cast<int>(m.cam.Ypic) - 3;
  const auto border = static_cast<std::uint32_t>(RGB(16, 39, 0));
  // The line runs from -10 to 10000: across any picture up to 10000 pixels wide. Every row of a
  // picture that was blank is then all black or all horizon colour, so the region a flood fill
  // from the seed would reach is the band of rows around the seed up to the line.
  if (pictureBlank && gr.width() <= 10000)
    gr.fillRowBand(seedX, seedY, border);
  else
    gr.floodFill(seedX, seedY, border);
}

void DrawZemlya(ModelState& m, Raster& gr) {
  SavedPen keep(gr);
  const Long x0 = m.pool.SmXscr, y0 = m.pool.SmYscr;
  const Long xL = Sum(x0, m.pool.GridXmin), xR = Sum(x0, m.pool.GridXmax), yF = Sum(y0, m.pool.GridYmax);
  Long yN = Sum(y0, m.pool.GridYmin);
  const double t = m.camera.t, c = std::sqrt(1 - t * t);
  if (c > 0 && yN * c <= m.camera.KameraOrt) yN = Sum(camera_detail::Sat(100LL * FloorL(m.camera.KameraOrt / c / 100)), 200);

  auto cross = [&](Long i) {
    const Long y = Sum(y0, static_cast<Long>(Clamp<long long>(100LL * i, -2147483647LL, 2147483647LL)));
    GroundLine(m, gr, xL, y, xR, y);
  };
  const Long farLast = FloorL((static_cast<double>(yF) - y0) / 100);
  for (Long i = 0; i <= BoundHi(0, farLast); ++i) {
    const int g = static_cast<int>(Clamp<Long>(CLng((50.0 - i) * 92 / 50), 0, 255));
    Pen(gr, g, g, g, 1);
    cross(i);
  }
  Pen(gr, 92, 92, 92, 1);
  const Long nearFirst = CLng((static_cast<double>(yN) - y0) / 100);
  for (Long i = BoundLo(nearFirst, 0); i <= 0; ++i) cross(i);

  Pen(gr, 0, 0, 0, 2);
  auto along = [&](Long i) {
    const Long x = Sum(x0, static_cast<Long>(Clamp<long long>(100LL * i, -2147483647LL, 2147483647LL)));
    GroundLine(m, gr, x, yN, x, yF);
  };
  const Long left = CLng((static_cast<double>(xL) - x0) / 100), right = CLng((static_cast<double>(xR) - x0) / 100);
  for (Long i = BoundLo(left, 0); i <= 0; ++i) along(i);
  for (Long i = 0; i <= BoundHi(0, right); ++i) along(i);
}

void DrawSetka(ModelState& m, Raster& gr) {
  SavedPen keep(gr);
  Pen(gr, 100, 150, 100, 1);
  const Long x0 = m.pool.SmXscr, y0 = m.pool.SmYscr;
  auto line = [&](Long xa, Long ya, Long xb, Long yb) {
    PointInGraph(m, xa, ya, 0);
    gr.moveTo(static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic));
    PointInGraph(m, xb, yb, 0);
    gr.lineTo(static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic));
  };
  auto rowY = [&](int i) { line(Sum(x0, -2500), Sum(y0, 100 * i), Sum(x0, 2500), Sum(y0, 100 * i)); };
  auto colX = [&](int i) { line(Sum(x0, 100 * i), Sum(y0, -2500), Sum(x0, 100 * i), Sum(y0, 2500)); };
  for (int i = 0; i <= 25; ++i) rowY(i);
  for (int i = -25; i <= 0; ++i) rowY(i);
  for (int i = -25; i <= 0; ++i) colX(i);
  for (int i = 0; i <= 25; ++i) colX(i);
  for (int i = 0; i < 24; ++i) {
    const double a = kTurnFine * i / 24;
    line(x0, y0, CLng(x0 + 2500 * std::cos(a)), CLng(y0 + 2500 * std::sin(a)));
  }
  gr.fillStyle = kFillTransparent;
  for (Long r = 100; r <= 2500; r += 100) {
    PointInGraph(m, Sum(x0, -r), Sum(y0, r), 0);
    const int X1 = static_cast<int>(m.cam.Xpic), Y1 = static_cast<int>(m.cam.Ypic);
    PointInGraph(m, Sum(x0, r), Sum(y0, -r), 0);
    gr.ellipse(X1, Y1, static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic));
  }
}

}  // namespace quillon
