// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link buffer's side of the per-nozzle head: while transmitting every computed head goes
// into the buffer as a byte; while receiving the head is taken from it.
#include "app/link_state.h"

namespace quillon {

// Nozzle n's head through the link buffer, by FlagCom: 1 stores it (rounded, 0..255), 2 replaces
// it with the received byte, 0 leaves both alone. Nozzles past the buffer are not exchanged.
void ExchangeHeadByte(LinkState& link, int nozzle, Single& head);

}  // namespace quillon
