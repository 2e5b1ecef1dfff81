#pragma once
// Working state of the renderer kept in ModelState between frames.
#include <vector>

namespace quillon {

struct RenderState {
  int redrawGraph = 0;    // the view window must be redrawn in full
  int redrawDiagram = 0;  // the head diagram must be redrawn in full
  std::vector<float> heads;  // Hproz of every nozzle the last tick computed, in computing order
};

}  // namespace quillon
