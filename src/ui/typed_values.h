// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values typed into the labels that show a slider's value: the text is read in the label's own
// unit and applied through the slider, with all its reactions.
#include <string>
#include <vector>

namespace quillon {

class Fountain;
class Label;
class ScrollBar;

// The label shows scale * value + offset of its slider.
struct TypedValue {
  const char* form;
  const char* label;
  const char* bar;
  double scale;
  double offset;
};

// Every label that takes a typed value, and its slider.
std::vector<TypedValue> TypedValueTable();

// Gives every value label of the table its typed hook.
void InstallTypedValues(Fountain& f);

// Applies text to bar as its label would read it; a text that is no number or lies outside the
// slider's range gets a message and changes nothing.
bool ApplyTypedValue(Fountain& f, ScrollBar& bar, const TypedValue& t, const std::string& text);

}  // namespace quillon
