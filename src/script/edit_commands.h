// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner's words for the design's history and its file: Modified, UndoText, RedoText,
// Title.
#include <string>

namespace quillon {

class Fountain;

// True, with value set, when word is one of them.
bool PrintEditWord(Fountain& f, const std::string& word, std::string& value);

}  // namespace quillon
