// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/model_state.h"

namespace quillon {

// Project variables to their start values, copied into the project record.
void InitProject(ModelState& m);
// All 16 group records and the working copy to their start values; group 0 is the sample.
void InitGroupes(ModelState& m);
// Project variables into the project record; camera values only while the camera does not rotate.
void PutProject(ModelState& m, bool cameraRotationOn);
// The restored project values back into the variables (value 6 into the working Height).
void GetProject(ModelState& m);

// The working copy's value j as it goes into a record (reals to nearest, halves to even).
Long WorkingValue(const ModelState& m, int j);
// Values from..to of the working copy into the record of group Ngr.
void WriteWorkingToRecord(ModelState& m, int from, int to);
// The working copy from the record of group Ngr.
void LoadWorkingFromRecord(ModelState& m);

}  // namespace quillon
