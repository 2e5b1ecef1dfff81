// Pending: built with the camera program window.
#include "show/camera_program.h"

namespace quillon {

void Kamera(ModelState&) {}

}  // namespace quillon
