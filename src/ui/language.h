// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace quillon {

class Fountain;

// The Russian texts the English set wrote over, in the set's order, to be written back.
struct ReplacedCaptions {
  std::vector<std::string> texts;
  bool taken = false;
};

// Writes the English caption set.
void ApplyEnglishCaptions(Fountain& f);
// Writes back the Russian texts the English set replaced; nothing when it was not applied.
void RestoreRussianCaptions(Fountain& f);

}  // namespace quillon
