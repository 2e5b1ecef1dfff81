#include "render/camera.h"

#include <new>
#include <stdexcept>

namespace quillon {

void ChooseElevation(ModelState& m) { m.cam.Naklon = m.KameraInCentr == 1 ? m.alphaH : static_cast<Single>(m.threeD); }

void DeriveCamera(ModelState& m) {
  m.alphaRad = CSng(static_cast<double>(m.cam.Naklon) * kHalfTurn / 180);
  m.t = CSng(std::sin(static_cast<double>(m.alphaRad)));
  const double t = m.t;
  m.KameraOrt = CLng(m.KameraY * std::sqrt(1 - t * t) - t * m.KameraH);
  const double w100 = CSng(static_cast<Single>(m.GraphWidth) / 100.0f);
  const double h100 = CSng(static_cast<Single>(m.GraphHeight) / 100.0f);
  m.PosXpic = CLng(w100 * m.PosX);
  m.PosYpic = CLng(h100 * m.PosY);
}

void AimAtCentre(ModelState& m) {
  m.KameraInCentr = 1;
  if (m.KameraY >= 0) m.KameraY = -1;
  const Single q = CSng((static_cast<double>(m.KameraH) - m.SmZscr) / std::fabs(static_cast<double>(m.KameraY)));
  m.alphaH = CSng(std::atan(static_cast<double>(q)) * 180 / kHalfTurnFine);
}

bool RenewZbuf(ModelState& m) {
  CameraState& cam = m.cam;
  FreeZbuf(m);
  const long long w = m.GraphWidth, h = m.GraphHeight;
  if (w <= 0 || h <= 0) return true;  // nothing to test: every point is off the picture
  try {
    cam.Zbuf.assign(static_cast<size_t>(w * h), 0);
  } catch (const std::bad_alloc&) {
    cam.Zbuf.clear();
    return false;
  } catch (const std::length_error&) {
    cam.Zbuf.clear();
    return false;
  }
  cam.zbufWidth = static_cast<int>(w);
  cam.zbufHeight = static_cast<int>(h);
  return true;
}

void FreeZbuf(ModelState& m) {
  std::vector<Long>().swap(m.cam.Zbuf);
  m.cam.zbufWidth = 0;
  m.cam.zbufHeight = 0;
}

}  // namespace quillon

namespace quillon {

void PosKameraInMatrix(ModelState& m) {
  m.ProjectRecord[prj::KameraY] = m.KameraY;
  m.ProjectRecord[prj::KameraH] = m.KameraH;
  m.ProjectRecord[prj::threeD] = m.threeD;
}

void GetPosKamera(ModelState& m) {
  m.KameraY = m.ProjectRecord[prj::KameraY];
  m.KameraH = m.ProjectRecord[prj::KameraH];
  m.threeD = m.ProjectRecord[prj::threeD];
}

}  // namespace quillon
