#pragma once
namespace quillon {

class Fountain;

// Writes the English caption set.
void ApplyEnglishCaptions(Fountain& f);

}  // namespace quillon
