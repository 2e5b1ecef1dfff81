// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>

namespace quillon {

class Fountain;

// `print captions`: every window's caption and every control's caption, list items and tool
// tip as the user reads them, one line each, the menus included.
void PrintCaptions(const Fountain& f, std::ostream& out);

}  // namespace quillon
