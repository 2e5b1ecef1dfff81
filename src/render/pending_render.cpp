// Rendering operations not built yet; each is deleted here when its real definition arrives.
#include "render/live_streams.h"

namespace quillon {

void InitLiveStreams(ModelState&) {}

}  // namespace quillon
