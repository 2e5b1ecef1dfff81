// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the fuzz targets: small valid files of each layout (the start-up
// project and a designed one) and a few that stop early, so that the fuzzer starts from inputs
// the reader accepts.
#include <fstream>
#include <iostream>
#include <string>

#include "io/layout_text.h"
#include "io/project_file.h"
#include "model/records_ops.h"
#include "platform/headless.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {
void Put(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) std::cerr << "cannot write " << path << "\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_seeds QLN_DIR TRM_DIR\n";
    return 2;
  }
  const std::string qln = argv[1], trm = argv[2];
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  auto img = std::make_unique<ProjectImage>();
  PutProject(f.ms, false);
  TakeProjectImage(f.ms, *img);
  Put(qln + "/startup.qln", LayoutText(*img, LayoutKind::Project));
  Put(trm + "/startup.trm", LayoutText(*img, LayoutKind::Player));
  // A designed project: a few nozzles in every group and geometry, a picture path, a busy show;
  // small enough that a frame of it is drawn in a few milliseconds.
  for (int g = 0; g < kGroups; ++g) {
    img->groupes[static_cast<size_t>(grp::TypeGroupeGeom + 30 * g)] = g % 8;
    img->groupes[static_cast<size_t>(grp::Nstr + 30 * g)] = 1 + g % 4;
    img->groupes[static_cast<size_t>(grp::TypeNasadki + 30 * g)] = g % 15;
    img->groupes[static_cast<size_t>(grp::GroupeView + 30 * g)] = 1;
    img->groupes[static_cast<size_t>(grp::Height + 30 * g)] = 50 * (g % 6);
  }
  img->grafFile = "fon.bmp";
  for (std::size_t k = 0; k < img->scen.size(); k += 7) img->scen[k] = static_cast<Long>(k % 1000) - 500;
  for (std::size_t k = 0; k < img->kam.size(); k += 3) img->kam[k] = static_cast<Long>(k % 5000);
  const std::string designed = LayoutText(*img, LayoutKind::Project);
  Put(qln + "/designed.qln", designed);
  Put(trm + "/designed.trm", LayoutText(*img, LayoutKind::Player));
  Put(qln + "/cut.qln", designed.substr(0, 2000));
  Put(qln + "/magic.qln", "VRD_QLN\n");
  Put(trm + "/magic.trm", "\"VRD_Tremola\"\r\n");
  return 0;
}
