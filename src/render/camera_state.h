#pragma once
// Working state of the camera and projection kept in ModelState.
namespace quillon {

struct CameraState {};

}  // namespace quillon
