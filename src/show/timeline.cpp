// Pending: built with the show editor's timeline.
#include "show/timeline.h"

namespace quillon {

void TimelineStep(ModelState&) {}
void BigIndicator(ModelState&) {}

}  // namespace quillon
