// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/project_file.h"

#include <filesystem>
#include <memory>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"
#include "platform/services.h"
#include "scenery/background.h"

namespace quillon {

// Moves a whole project between the model and its file through a ProjectImage. Saving copies the
// model into an image and renders that as text. Loading runs in two stages: the file and its
// picture are read without touching the model, then ApplyProjectImage overwrites the model and
// cannot report failure, so both reads must come first.
void TakeProjectImage(const ModelState& m, ProjectImage& img) {
  img.project = m.stores.ProjectRecord;
  img.grafFile = m.pool.GrafFile;
  img.groupes = m.stores.Groupes;
  img.scen = m.stores.ScenStore;
  img.kam = m.stores.ScenKamStore;
  img.extra = m.extra;
}

std::string ProjectFileText(const ModelState& m) {
  // On the heap because the image holds tens of thousands of numbers, a heavy load for the stack.
  auto img = std::make_unique<ProjectImage>();
  TakeProjectImage(m, *img);
  return LayoutText(*img, LayoutKind::Project);
}

bool ReadProjectFile(const std::string& path, ProjectImage& img, ReadError& err) {
  return ReadLayoutFile(path, LayoutKind::Project, img, err);
}

bool ReadBackgroundPicture(ImageIO* images, const std::string& path, Surface& out) {
  if (path.empty() || !images) return false;
  // The path comes from the file: a pipe or a device there must not stall the load.
  std::error_code ec;
  // With ec passed, a missing or unreadable path gives false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  return images->load(path, out) && out.width > 0 && out.height > 0;
}

void InstallBackground(ModelState& m, const Surface* picture) {
  RemovePicture(m);
  if (picture) {
    m.scenery.picture = *picture;
    m.scenery.hasPicture = true;
  }
  // Runs without a picture too, so the raster loses the previous background.
  CloseDC(m);
  OpenDC(m);
}

void ApplyProjectImage(ModelState& m, const ProjectImage& img, const Surface* picture) {
  m.stores.ProjectRecord = img.project;
  m.pool.GrafFile = img.grafFile;
  InstallBackground(m, picture);
  m.group.NgrMax = m.stores.ProjectRecord[prj::NgrMax];
  m.stores.Groupes = img.groupes;
  // Must precede the two table rebuilds below, which would otherwise work from the retired type 7
  // and its old nozzles.
  for (int g = 0; g < kGroups; ++g) {
    if (m.stores.GR(g, grp::TypeGroupeGeom) != kRetiredGeometry) continue;
    m.stores.GR(g, grp::TypeGroupeGeom) = 0;
    m.stores.GR(g, grp::TypeNasadki) = 1;
    m.stores.GR(g, grp::Rad) = 0;
    m.stores.GR(g, grp::Nstr) = 1;
  }
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  m.stores.ScenStore = img.scen;
  m.stores.ScenKamStore = img.kam;
  m.extra = img.extra;
  GetProject(m);
}

}  // namespace quillon
