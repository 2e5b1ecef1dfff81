// Pending: built with the recording and animation exports.
#include "io/exports.h"

namespace quillon {

void RecordTplStep(ModelState&) {}
void AnimationFrameStep(ModelState&) {}

}  // namespace quillon
