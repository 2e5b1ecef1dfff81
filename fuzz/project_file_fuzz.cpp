// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the project file reader (.qln) and the load behind it.
#include "layout_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return quillon::fuzz::LoadOne(data, size, quillon::LayoutKind::Project);
}
