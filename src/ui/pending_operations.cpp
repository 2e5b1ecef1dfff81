// Operations whose windows are not built yet. Each is replaced by its real definition (and
// deleted here) when its window arrives.
#include "app/model_state.h"
#include "ui/fountain.h"
#include "ui/operations.h"

namespace quillon {

void InterfacePosition(Fountain&) {}

}  // namespace quillon

namespace quillon {

void InterfaceScen(Fountain&) {}
void BigIndicator(Fountain&) {}
void OpenAudio(Fountain&) {}

}  // namespace quillon
