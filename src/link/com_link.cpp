// Pending: built with the communications panel; until then the heads stay in BufCom.
#include "link/com_link.h"

namespace quillon {

void StageLinkMessage(LinkState&) {}
void ReadLinkMessage(LinkState&) {}

}  // namespace quillon
