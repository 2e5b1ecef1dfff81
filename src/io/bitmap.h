// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view as a Windows bitmap file.
#include <string>

#include "controls/surface.h"

namespace quillon {

// The bytes of a 24-bit, bottom-up, uncompressed Windows bitmap of the surface.
std::string EncodeBmp(const Surface& s);
// The same into out, whose buffer is reused: a recording that encodes frame after frame of one
// size allocates and clears nothing after the first.
void EncodeBmp(const Surface& s, std::string& out);

}  // namespace quillon
