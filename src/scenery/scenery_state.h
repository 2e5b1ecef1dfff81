#pragma once
// Working state of the pool, background and ground kept in ModelState.
namespace quillon {

struct SceneryState {};

}  // namespace quillon
