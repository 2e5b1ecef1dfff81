#pragma once
// Working state of the renderer kept in ModelState between frames.
namespace quillon {

struct RenderState {
  int redrawGraph = 0;    // the view window must be redrawn in full
  int redrawDiagram = 0;  // the head diagram must be redrawn in full
};

}  // namespace quillon
