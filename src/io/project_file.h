// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project file (.qln): the whole project, saved and loaded. A load reads and checks the
// whole file first; only a complete file reaches the model.
#include <string>

#include "app/model_state.h"
#include "io/layout_text.h"

namespace quillon {

class ImageIO;

// Geometry type 7 no longer exists: a project load turns such a group into one nozzle of type 1
// at the group centre on a ring.
constexpr Long kRetiredGeometry = 7;

// The part of the model a project file holds (the project record as PutProject left it).
void TakeProjectImage(const ModelState& m, ProjectImage& img);
// The project file's text for the model, CR LF lines.
std::string ProjectFileText(const ModelState& m);
bool ReadProjectFile(const std::string& path, ProjectImage& img, ReadError& err);

// The background picture a file names, read before anything changes: false when path is empty
// or the picture cannot be read.
bool ReadBackgroundPicture(ImageIO* images, const std::string& path, Surface& out);
// The picture of a load in the view (null: none), and the background raster rebuilt.
void InstallBackground(ModelState& m, const Surface* picture);

// A complete project file into the model: records, picture path and picture, NgrMax, the
// retired geometry converted, nozzle and jet tables, both program stores, the extra settings
// (replaced whole: a file without a section leaves none), GetProject.
void ApplyProjectImage(ModelState& m, const ProjectImage& img, const Surface* picture);

}  // namespace quillon
