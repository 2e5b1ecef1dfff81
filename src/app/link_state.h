#pragma once
// The serial link: one head byte per nozzle to or from the controller.
#include <string>
#include <vector>

#include "app/numbers.h"

namespace quillon {

struct LinkState {
  Integer FlagCom = 0;       // 0 off, 1 transmit, 2 receive
  std::vector<Byte> BufCom;  // one head byte per nozzle, 3000 bytes once allocated
  std::string StrCom;        // the message text, 2048 characters
};

}  // namespace quillon
