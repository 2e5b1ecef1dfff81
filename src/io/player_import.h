// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player file import (.trm): project record, picture path, group records and the first 20
// show-program parameters of every scene. The other show parameters and the camera program keep
// their values. There is no export in this format.
#include <string>

#include "app/model_state.h"
#include "io/layout_text.h"

namespace quillon {

bool ReadPlayerFile(const std::string& path, ProjectImage& img, ReadError& err);

// A complete player file into the model: records, picture path and picture, NgrMax, nozzle and
// jet tables, parameters 0..19 of the show program, GetProject.
void ApplyPlayerImage(ModelState& m, const ProjectImage& img, const Surface* picture);

}  // namespace quillon
