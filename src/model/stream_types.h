// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "app/model_state.h"

namespace quillon {

// The texts of the stream-type list, in the order of its values.
const std::vector<std::string>& StreamTypeNames();
// Applies the preset of the working TypeStream and writes the preset values into the record.
void SetTypeStream(ModelState& m);

}  // namespace quillon
