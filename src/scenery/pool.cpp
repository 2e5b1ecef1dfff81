// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/pool.h"

#include <cmath>
#include <vector>

#include "render/camera.h"
#include "render/raster.h"
#include "render/render_context.h"

namespace quillon {

const PoolPreset kPoolPresets[kPoolTypes] = {
    {"0-Круг", 80, false, 0, 1.0f},
    {"1-Треугольник", 3, true, 25, 1.0f},
    {"2-Квадрат", 4, true, -50, 1.0f},
    {"3-Пятиугольник", 5, true, -25, 1.0f},
    {"4-Шестиугольник", 6, true, 0, 1.0f},
    {"5-Восьмиугольник", 8, true, -50, 1.0f},
    {"6-Эллипс 1:0.75", 80, false, 0, 0.75f},
    {"7-Эллипс 1:0.5", 80, false, 0, 0.5f},
    {"8-Прямоугольник  1:0.5", 4, true, -50, 0.5f},
    {"9-Прямоугольник  1:0.3", 4, true, -50, 0.3f},
};

void ApplyPoolPreset(PoolSettings& m, int type) {
  if (type < 0 || type >= kPoolTypes) return;
  const PoolPreset& p = kPoolPresets[type];
  m.TypeBassein = type;
  m.Nuglov = p.Nuglov;
  if (p.setsRot) m.rotBas = p.rotBas;
  m.kEllips = p.kEllips;
}

int PoolCorners(const PoolSettings& m) { return static_cast<int>(Clamp<Long>(m.Nuglov, 3, 80)); }

void PoolCorner(const PoolSettings& m, int c, Long& dx, Long& dy) {
  const int n = PoolCorners(m);
  const double step = kTurn / n;  // 6.28: the last wall ends a little short of corner 0
  const double a = (m.rotBas / 100.0 + c) * step;
  dx = CLng(m.RadBas * std::cos(a));
  dy = CLng(m.RadBas * std::sin(a) * static_cast<double>(m.kEllips));
}

namespace {

PointI Corner(ModelState& m, int c, Long z) {
  Long dx, dy;
  PoolCorner(m, c, dx, dy);
  using camera_detail::Sat;
  PointInGraph(m, Sat(static_cast<long long>(m.pool.SmXscr) + dx), Sat(static_cast<long long>(m.pool.SmYscr) + dy), z);
  return {static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic)};
}

void WaterSurface(Raster& gr, const std::vector<PointI>& pts, std::uint32_t outline, std::uint32_t fill) {
  gr.penStyle = kPenSolid;
  gr.penWidth = 2;
  gr.penColor = outline;
  gr.fillStyle = kFillSolid;
  gr.fillColor = fill;
  gr.polygon(pts);
}

// The corners 0..n at height z, each projected once.
void Corners(ModelState& m, int n, Long z, std::vector<PointI>& out) {
  out.clear();
  for (int c = 0; c <= n; ++c) out.push_back(Corner(m, c, z));
}

}  // namespace

void DrawBassein3D(ModelState& m, Raster& gr) {
  SavedPen keep(gr);
  const int n = PoolCorners(m);
  const Long Z = m.pool.SmZscr;
  // Each corner is projected once, not once for every wall it bounds and again for the water:
  // the projection's depth marks keep the nearest point of each cell whatever the order, and
  // the last corner the water names is projected again at the end, so the projection is left
  // as the walls-then-water order leaves it. A corner at or behind the camera plane takes the
  // pixel of the point projected before it, so then the corners go in that order after all.
  RenderContext& rc = RenderContextOf(m);
  std::vector<PointI>& top = rc.poolTop;
  std::vector<PointI>& ground = rc.poolGround;
  const bool wasHidden = m.cam.pictureHidden;
  const Long X = m.cam.Xpic, Y = m.cam.Ypic;
  const Boolean visible = m.cam.FlagVisible;
  m.cam.pictureHidden = false;
  Corners(m, n, Z, top);
  Corners(m, n, 0, ground);
  const bool behind = m.cam.pictureHidden;
  m.cam.pictureHidden = wasHidden || behind;
  if (behind) {
    m.cam.Xpic = X;
    m.cam.Ypic = Y;
    m.cam.FlagVisible = visible;
  }
  gr.penStyle = kPenInvisible;
  gr.fillStyle = kFillSolid;
  std::vector<PointI> wall(4);
  for (int c = 0; c < n; ++c) {
    const size_t k = static_cast<size_t>(c);
    if (behind) {
      wall[0] = Corner(m, c, Z);
      wall[1] = Corner(m, c + 1, Z);
      wall[2] = Corner(m, c + 1, 0);
      wall[3] = Corner(m, c, 0);
    } else {
      wall[0] = top[k];
      wall[1] = top[k + 1];
      wall[2] = ground[k + 1];
      wall[3] = ground[k];
    }
    const int g = static_cast<int>(CLng(96.0 * (c + 1) / n));
    gr.fillColor = static_cast<std::uint32_t>(RGB(g, g, g));
    gr.polygon(wall);
  }
  if (behind) {
    for (int c = 0; c < n; ++c) top[static_cast<size_t>(c)] = Corner(m, c, Z);
  } else {
    Corner(m, n - 1, Z);
  }
  top.resize(static_cast<size_t>(n));
  WaterSurface(gr, top, static_cast<std::uint32_t>(RGB(200, 200, 200)), static_cast<std::uint32_t>(RGB(0, 0, 128)));
}

void DrawBasseinPlan(ModelState& m, Raster& gr) {
  SavedPen keep(gr);
  const int n = PoolCorners(m);
  std::vector<PointI> pts;
  pts.reserve(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) pts.push_back(Corner(m, c, m.pool.SmZscr));
  WaterSurface(gr, pts, static_cast<std::uint32_t>(RGB(255, 96, 96)), static_cast<std::uint32_t>(RGB(33, 104, 112)));
}

}  // namespace quillon
