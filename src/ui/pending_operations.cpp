// Operations whose windows are not built yet. Each is replaced by its real definition (and
// deleted here) when its window arrives.
#include "app/model_state.h"
#include "ui/fountain.h"
#include "ui/operations.h"

namespace quillon {

void InterfacePosition(Fountain&) {}

void InterfaceScen(Fountain&) {}
void BigIndicator(Fountain&) {}
void OpenAudio(Fountain&) {}

// The serial link's message of the frame and the player-file recording arrive with their own
// windows; until then the heads stay in BufCom and nothing is recorded.
void ReadLinkMessage(Fountain&) {}
void StageLinkMessage(Fountain&) {}
void RecordTplStep(Fountain&) {}

}  // namespace quillon
