// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jets of one frame, set up by the frame tick one after another and drawn together: their
// drops are computed on the drawing threads, and each jet's stub, drops and trajectory are
// drawn in the jets' order, so the picture is the one of a single thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "render/page_allocator.h"
#include "app/model_state.h"
#include "platform/services.h"
#include "render/banded_apply.h"
#include "render/live_streams.h"

namespace quillon {

class Raster;
class DrawPool;

// The drawing budget of a live frame: past it the frame is thinned. Scripts and exports hand no
// budget and draw every drop. The clock is read only to decide the share, so the picture of a
// given share is always the same.
struct DrawBudget {
  double ms = 0;          // 0: no budget
  double startMs = 0;     // when the frame began, on now's clock
  Clock* clock = nullptr;
  bool active() const { return ms > 0 && clock; }
  double elapsed() const { return clock->nowMs() - startMs; }
};

class JetBatch {
 public:
  // The jets are drawn on pool's threads.
  explicit JetBatch(DrawPool& pool) : pool_(&pool) {}

  // Keeps the jet in hand (after its setup, stub tip, tip history and light), and for a live
  // jet throws its new portion.
  void add(ModelState& m, bool live, bool trajectory, bool plan, bool liveIn3D);
  size_t size() const { return jobs_.size(); }
  // The threads the last frame was drawn on (1 for a frame worth no helpers).
  int threadsUsed() const { return threadsUsed_; }

  // Draws every kept jet into gr, on threads threads (0: the default, 1: this thread only), and
  // empties the batch. The jet in hand is left as the last add left it. Answers the share the
  // frame drew: 1 of every so many drops of each jet (1: all of them).
  // before(part, parts), when given, is called once for each part 0..parts-1 before anything is
  // drawn, on the drawing threads and beside the drops' computing (which must not read what it
  // writes): picture work of the frame that nothing reads until the jets are drawn.
  using Prelude = std::function<void(size_t part, size_t parts)>;
  std::uint32_t draw(ModelState& m, Raster& gr, int threads, const DrawBudget& budget = {},
                     const Prelude& before = {});
  // The drops applied in bands of picture rows (see render/banded_apply.h): 0, the default,
  // applies them on the calling thread in the jets' order; n > 0 applies every frame with n
  // bands on as many of its threads, the others computing, and draws every frame on all the
  // threads asked for, however small. The picture is the same either way. Measured on a shared
  // machine the bands lose to the one applying thread (bench/RESULTS.md), so nothing turns them
  // on but the tests and the benchmark.
  void setBands(int bands) { bandsWanted_ = bands < 0 ? 0 : bands; }
  // The bands of the last frame applied in bands (0: none yet).
  int bandsUsed() const { return bands_.bands(); }
  // The fragments the last frame applied on the calling thread (in bands: not counted). With
  // helpers, a drop behind the one before it at its pixel stays on its computing thread.
  long long fragmentsApplied() const { return fragments_; }

  // The largest share a frame thins to: one drop in so many.
  static constexpr std::uint32_t kMaxThin = 1u << 20;

 private:
  // The share of this frame on the budget: every jet draws the drops whose place in it is a
  // multiple of the answer. unit is the frame's forecast cost at that share before the fit.
  std::uint32_t thinFor(const ModelState& m, const DropFrame& frame, const DrawBudget& budget, int threads, double& unit);

  DrawPool* pool_;
  int threadsUsed_ = 1;
  std::vector<JetJob, PageAllocator<JetJob>> jobs_;
  size_t lastJets_ = 0;           // the jets of the last frame drawn
  size_t lastPieces_ = 0;         // the pieces it was handed out in
  // Index into groups_ per job (at most one a job); drops per job, about (DropsOf is at most 1e8).
  std::vector<std::uint32_t, PageAllocator<std::uint32_t>> groupOf_;
  std::vector<std::int32_t, PageAllocator<std::int32_t>> workOf_;
  std::vector<DrawGroup> groups_;  // the drawing copy of each group the jets belong to
  int lastGroup_ = -1;
  long long work_ = 0;  // drops the live jets will compute, about
  size_t live_ = 0;     // live jets
  // The last budgeted frame's drawing time over its forecast: the threads' gain against the
  // serial painting, which a probe on one thread does not see. 0: none measured yet.
  double fit_ = 0;
  // The last frame drawn in full on the budget: its drawing time and work, which tell whether the
  // next one needs a probe at all.
  double lastMs_ = -1;
  long long lastWork_ = 0;
  std::uint32_t lastThin_ = 1;  // the last budgeted frame's share
  DropList probe_;
  int bandsWanted_ = 0;
  long long fragments_ = 0;
  BandedApply bands_;
  std::deque<std::vector<DropList>> lists_;  // per slot of the pool's window; kept so that frames reuse their buffers
  void keepDropLists(size_t itemJets);
};

}  // namespace quillon
