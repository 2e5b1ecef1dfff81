// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a BMP file holds all the pixels its header promises. Readers differ: some fill what is
// missing of a cut file with black and call it a picture; the program refuses such a file in
// every reader, as it refuses any picture it cannot show whole.
#include <cstddef>

namespace quillon {

// False for data that starts as a BMP ("BM") whose headers or pixel rows run past size; true for
// a whole BMP and for anything that is not a BMP at all.
bool BmpIsWhole(const unsigned char* data, std::size_t size);

}  // namespace quillon
