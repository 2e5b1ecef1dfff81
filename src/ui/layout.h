#pragma once
namespace quillon {

class Fountain;

// Puts the tool windows in their start layout and shows them.
void StartPosWindModel(Fountain& f);

}  // namespace quillon
