#pragma once
// The jets of one frame, set up by the frame tick one after another and drawn together: their
// drops are computed on the drawing threads, and each jet's stub, drops and trajectory are
// drawn in the jets' order, so the picture is the one of a single thread.
#include <vector>

#include "app/model_state.h"
#include "render/live_streams.h"

namespace quillon {

class Raster;

class JetBatch {
 public:
  // Keeps the jet in hand (after its setup, stub tip, tip history and light), and for a live
  // jet throws its new portion.
  void add(ModelState& m, bool live, bool trajectory, bool plan, bool liveIn3D);
  size_t size() const { return jobs_.size(); }

  // Draws every kept jet into gr, on threads threads (0: the default, 1: this thread only), and
  // empties the batch. The jet in hand is left as the last add left it.
  void draw(ModelState& m, Raster& gr, int threads);

 private:
  std::vector<JetJob> jobs_;
  std::vector<size_t> groupOf_;   // index into groups_ per job
  std::vector<long long> workOf_; // drops per job, about
  std::vector<DrawGroup> groups_;  // the drawing copy of each group the jets belong to
  int lastGroup_ = -1;
  long long work_ = 0;  // drops the live jets will compute, about
};

}  // namespace quillon
