// Model operations not built yet; each is deleted here when its real definition arrives.
#include "model/geometry.h"
#include "model/nozzle_bank.h"

namespace quillon {

}  // namespace quillon
