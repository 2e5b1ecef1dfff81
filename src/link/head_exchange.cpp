// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/head_exchange.h"

namespace quillon {

void ExchangeHeadByte(LinkState& link, int nozzle, Single& head) {
  if (nozzle < 0) return;
  const size_t n = static_cast<size_t>(nozzle);
  if (n >= link.BufCom.size()) return;
  if (link.FlagCom == 1) {
    link.BufCom[n] = static_cast<Byte>(Clamp<Long>(CLng(head), 0, 255));
  } else if (link.FlagCom == 2) {
    // Received heads are not clamped again: 200 lifts the jet twice as high as 100.
    head = link.BufCom[n];
  }
}

}  // namespace quillon
