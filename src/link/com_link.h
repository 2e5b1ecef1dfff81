#pragma once
// The serial link's message of the frame: staged from the link buffer while transmitting, read
// into it while receiving.
#include "app/link_state.h"

namespace quillon {

void StageLinkMessage(LinkState& link);
void ReadLinkMessage(LinkState& link);

}  // namespace quillon
