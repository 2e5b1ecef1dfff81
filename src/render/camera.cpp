// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/camera.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace quillon {

void ChooseElevation(ModelState& m) { m.cam.Naklon = m.camera.KameraInCentr == 1 ? m.camera.alphaH : static_cast<Single>(m.camera.threeD); }

void DeriveCamera(ModelState& m) {
  m.camera.alphaRad = CSng(static_cast<double>(m.cam.Naklon) * kHalfTurn / 180);
  m.camera.t = CSng(std::sin(static_cast<double>(m.camera.alphaRad)));
  const double t = m.camera.t;
  m.camera.KameraOrt = CLng(m.camera.KameraY * std::sqrt(1 - t * t) - t * m.camera.KameraH);
  const double w100 = CSng(static_cast<Single>(m.camera.GraphWidth) / 100.0f);
  const double h100 = CSng(static_cast<Single>(m.camera.GraphHeight) / 100.0f);
  m.camera.PosXpic = CLng(w100 * m.camera.PosX);
  m.camera.PosYpic = CLng(h100 * m.camera.PosY);
}

void AimAtCentre(ModelState& m) {
  m.camera.KameraInCentr = 1;
  if (m.camera.KameraY >= 0) m.camera.KameraY = -1;
  const Single q = CSng((static_cast<double>(m.camera.KameraH) - m.pool.SmZscr) / std::fabs(static_cast<double>(m.camera.KameraY)));
  m.camera.alphaH = CSng(std::atan(static_cast<double>(q)) * 180 / kHalfTurnFine);
}

void PixelTables::attach(Projection& p) {
  p.columnOf = p.rowOf = nullptr;
  p.pxLo = p.pyLo = 0;
  p.pxHi = p.pyHi = -1;
  p.scaleOf = nullptr;
  p.dMost = 0;
  if (p.perspective) {
    // Depths up to 655 m: every point of a pool-sized scene.
    constexpr Long kDepths = 1 << 16;
    scales_.resize(kDepths + 1);
    scales_[0] = 0;
    for (Long D = 1; D <= kDepths; ++D) scales_[static_cast<size_t>(D)] = CSng(1 - p.size / D);
    p.scaleOf = scales_.data();
    p.dMost = kDepths;
  }
  // The tables hold pixels within a few of the picture, small enough for 16 bits, so that they
  // stay in the nearest cache; a picture too large for that has no tables.
  if (!(p.gh >= 1 && p.gw >= 1 && p.gw < 30000 && p.gh < 30000)) return;
  const double offX = p.perspective ? p.PosXpic : 0, offY = p.perspective ? p.PosYpic : 0;
  // The px whose column can fall within the picture, with a margin of a few pixels' worth.
  const double perPixel = 5000.0 / p.gh;
  const double xLo = (-2 - p.gw / 2 - offX) * perPixel, xHi = (p.gw + 2 - p.gw / 2 - offX) * perPixel;
  const double yLo = (0.5 - (p.gh + 2 + offY) / p.gh) * 5000, yHi = (0.5 - (-2 + offY) / p.gh) * 5000;
  constexpr double kMost = 1 << 16;
  if (!(xHi - xLo < kMost && yHi - yLo < kMost && std::fabs(xLo) < 1e9 && std::fabs(yLo) < 1e9)) return;
  p.pxLo = static_cast<Long>(std::floor(xLo));
  p.pxHi = static_cast<Long>(std::ceil(xHi));
  p.pyLo = static_cast<Long>(std::floor(yLo));
  p.pyHi = static_cast<Long>(std::ceil(yHi));
  columns_.resize(static_cast<size_t>(p.pxHi - p.pxLo + 1));
  rows_.resize(static_cast<size_t>(p.pyHi - p.pyLo + 1));
  for (Long px = p.pxLo; px <= p.pxHi; ++px)
    columns_[static_cast<size_t>(px - p.pxLo)] = static_cast<std::int16_t>(
        p.perspective ? CLng(px / 5000.0 * p.gh + p.gw / 2 + p.PosXpic) : CLng(px / 5000.0 * p.gh + p.gw / 2));
  for (Long py = p.pyLo; py <= p.pyHi; ++py)
    rows_[static_cast<size_t>(py - p.pyLo)] = static_cast<std::int16_t>(
        p.perspective ? CLng((0.5 - py / 5000.0) * p.gh - p.PosYpic) : CLng((0.5 - py / 5000.0) * p.gh));
  p.columnOf = columns_.data();
  p.rowOf = rows_.data();
}

namespace {
// The first column of an untouched row: past any column.
constexpr std::int32_t kUntouched = 0x7FFFFFFF;
}  // namespace

bool RenewZbuf(ModelState& m) {
  CameraState& cam = m.cam;
  const long long w = m.camera.GraphWidth, h = m.camera.GraphHeight;
  // The picture keeps its size from frame to frame: the buffer is kept and cleared.
  if (w > 0 && h > 0 && cam.zbufWidth == w && cam.zbufHeight == h && cam.Zbuf.size() == static_cast<size_t>(w * h) &&
      cam.zbufTouched.size() == static_cast<size_t>(2 * h)) {
    std::int32_t* span = cam.zbufTouched.data();
    for (size_t row = 0; row < static_cast<size_t>(h); ++row, span += 2) {
      if (span[0] > span[1]) continue;
      Long* cells = cam.Zbuf.data() + row * static_cast<size_t>(w);
      std::fill(cells + span[0], cells + span[1] + 1, 0);
      span[0] = kUntouched;
      span[1] = -1;
    }
    return true;
  }
  FreeZbuf(m);
  if (w <= 0 || h <= 0) return true;  // nothing to test: every point is off the picture
  try {
    cam.Zbuf.assign(static_cast<size_t>(w * h), 0);
    cam.zbufTouched.assign(static_cast<size_t>(2 * h), -1);
    for (size_t row = 0; row < static_cast<size_t>(h); ++row) cam.zbufTouched[2 * row] = kUntouched;
  } catch (const std::bad_alloc&) {
    cam.Zbuf.clear();
    cam.zbufTouched.clear();
    return false;
  } catch (const std::length_error&) {
    cam.Zbuf.clear();
    cam.zbufTouched.clear();
    return false;
  }
  cam.zbufWidth = static_cast<int>(w);
  cam.zbufHeight = static_cast<int>(h);
  return true;
}

void FreeZbuf(ModelState& m) {
  std::vector<Long>().swap(m.cam.Zbuf);
  std::vector<std::int32_t>().swap(m.cam.zbufTouched);
  m.cam.zbufWidth = 0;
  m.cam.zbufHeight = 0;
}

}  // namespace quillon

namespace quillon {

void PosKameraInMatrix(ModelState& m) {
  m.stores.ProjectRecord[prj::KameraY] = m.camera.KameraY;
  m.stores.ProjectRecord[prj::KameraH] = m.camera.KameraH;
  m.stores.ProjectRecord[prj::threeD] = m.camera.threeD;
}

void GetPosKamera(ModelState& m) {
  m.camera.KameraY = m.stores.ProjectRecord[prj::KameraY];
  m.camera.KameraH = m.stores.ProjectRecord[prj::KameraH];
  m.camera.threeD = m.stores.ProjectRecord[prj::threeD];
}

}  // namespace quillon
