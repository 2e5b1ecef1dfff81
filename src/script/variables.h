// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The public variables of ModelState by name, for the runner's print.
#include <string>
#include <variant>

#include "app/model_state.h"

namespace quillon {

// Boolean is a 16-bit integer in memory; the tag says how to print it.
struct BooleanRef {
  Boolean* p;
};

using VariableRef =
    std::variant<std::monostate, Integer*, Long*, Single*, Double*, BooleanRef, Byte*, std::string*>;

// The variable called name, or monostate when there is none.
VariableRef FindVariable(ModelState& m, const std::string& name);

}  // namespace quillon
