#include "scenery/pool.h"

#include <cmath>
#include <vector>

#include "render/camera.h"
#include "render/raster.h"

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
  PointInGraph(m, m.SmXscr + dx, m.SmYscr + dy, z);
  return {static_cast<int>(m.cam.Xpic), static_cast<int>(m.cam.Ypic)};
}

void WaterSurface(ModelState& m, Raster& gr, std::uint32_t outline, std::uint32_t fill) {
  const int n = PoolCorners(m);
  std::vector<PointI> pts;
  pts.reserve(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) pts.push_back(Corner(m, c, m.SmZscr));
  gr.penStyle = kPenSolid;
  gr.penWidth = 2;
  gr.penColor = outline;
  gr.fillStyle = kFillSolid;
  gr.fillColor = fill;
  gr.polygon(pts);
}

}  // namespace

void DrawBassein3D(ModelState& m, Raster& gr) {
  SavedPen keep(gr);
  const int n = PoolCorners(m);
  gr.penStyle = kPenInvisible;
  gr.fillStyle = kFillSolid;
  std::vector<PointI> wall(4);
  for (int c = 0; c < n; ++c) {
    wall[0] = Corner(m, c, m.SmZscr);
    wall[1] = Corner(m, c + 1, m.SmZscr);
    wall[2] = Corner(m, c + 1, 0);
    wall[3] = Corner(m, c, 0);
    const int g = static_cast<int>(CLng(96.0 * (c + 1) / n));
    gr.fillColor = static_cast<std::uint32_t>(RGB(g, g, g));
    gr.polygon(wall);
  }
  WaterSurface(m, gr, static_cast<std::uint32_t>(RGB(200, 200, 200)), static_cast<std::uint32_t>(RGB(0, 0, 128)));
}

void DrawBasseinPlan(ModelState& m, Raster& gr) {
  SavedPen keep(gr);
  WaterSurface(m, gr, static_cast<std::uint32_t>(RGB(255, 96, 96)), static_cast<std::uint32_t>(RGB(33, 104, 112)));
}

}  // namespace quillon
