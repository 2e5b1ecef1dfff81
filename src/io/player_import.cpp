// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/player_import.h"

#include "io/project_file.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"

namespace quillon {

bool ReadPlayerFile(const std::string& path, ProjectImage& img, ReadError& err) {
  return ReadLayoutFile(path, LayoutKind::Player, img, err);
}

void ApplyPlayerImage(ModelState& m, const ProjectImage& img, const Surface* picture) {
  m.stores.ProjectRecord = img.project;
  m.pool.GrafFile = img.grafFile;
  InstallBackground(m, picture);
  m.group.NgrMax = m.stores.ProjectRecord[prj::NgrMax];
  // The player knows no retired geometry: its groups come in as they stand.
  m.stores.Groupes = img.groupes;
  GeomAllGroupes(m);
  // The jet tables follow the imported nozzle types; left alone, every group whose type the
  // import changed would be drawn with the jets of the project open before.
  StruiAllGroupes(m);
  for (int s = 0; s < kScenes; ++s)
    for (int p = 0; p < kBlockAParams; ++p)
      for (int g = 0; g < kGroups; ++g) m.stores.Scen(s, p, g) = img.scen[Stores::idxScen(s, p, g)];
  GetProject(m);
}

}  // namespace quillon
