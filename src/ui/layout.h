// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace quillon {

class Fountain;
class Form;

// Where the start layout puts one window (outer rectangle, twips) and whether it shows it.
struct LayoutPlace {
  Form* form;
  int left, top, width, height;
  bool shown;
};

// The start layout for the main window's place and size now, in the order it is applied.
std::vector<LayoutPlace> StartLayout(const Fountain& f);
void PlaceWindow(Fountain& f, const LayoutPlace& p);

// Puts the tool windows in their start layout and shows them.
void StartPosWindModel(Fountain& f);

}  // namespace quillon
