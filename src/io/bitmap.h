#pragma once
// The view as a Windows bitmap file.
#include <string>

#include "controls/surface.h"

namespace quillon {

// The bytes of a 24-bit, bottom-up, uncompressed Windows bitmap of the surface.
std::string EncodeBmp(const Surface& s);

}  // namespace quillon
