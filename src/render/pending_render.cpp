// Rendering operations not built yet; each is deleted here when its real definition arrives.
#include "render/jets.h"

namespace quillon {

// The serial link's message of the frame and the player-file recording arrive with their own
// windows; until then the heads stay in BufCom and nothing is recorded.
void ReadLinkMessage(Fountain&) {}
void StageLinkMessage(Fountain&) {}
void RecordTplStep(Fountain&) {}

}  // namespace quillon
