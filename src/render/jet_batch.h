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
  // Opens a frame that is drawn while it is set up, when the last frame says it is worth it: the
  // jets of each group go to the drawing threads once the group is set up (groupDone), and the
  // calling thread applies what they have computed between the groups. The arguments are those
  // draw() takes; draw() ends such a frame. Whether it opened one: a frame of few jets, with
  // trajectories, in bands or on a budget that may thin it is drawn whole by draw().
  bool stream(ModelState& m, Raster& gr, int threads, const DrawBudget& budget, const Prelude& before, bool trajectories);
  // After a group's jets are added: in a streamed frame, hands them to the drawing threads and
  // applies into gr what is computed, the jet in hand left as it was.
  void groupDone(ModelState& m, Raster& gr);

  // The drops applied in bands of picture rows (see render/banded_apply.h): 0, the default,
  // applies them on the calling thread in the jets' order; n > 0 applies every frame with n
  // bands on as many of its threads, the others computing, and draws every frame on all the
  // threads asked for, however small. The picture is the same either way. Measured on a shared
  // machine the bands lose to the one applying thread (bench/RESULTS.md), so nothing turns them
  // on but the tests and the benchmark.
  void setBands(int bands) { bandsWanted_ = bands < 0 ? 0 : bands; }
  // The bands of the last frame applied in bands (0: none yet).
  int bandsUsed() const { return bands_.bands(); }
  // How the last frame was drawn: whole after its set-up, while it was set up, or so until it
  // outgrew the room the frame before had left it.
  enum class Drawn { Whole, WhileSetUp, WhileSetUpThenWhole };
  Drawn lastDrawn() const { return lastDrawn_; }
  // The fragments the last frame applied on the calling thread (in bands: not counted). With
  // helpers, a drop behind the one before it at its pixel stays on its computing thread.
  long long fragmentsApplied() const { return fragments_; }

  // The largest share a frame thins to: one drop in so many.
  static constexpr std::uint32_t kMaxThin = 1u << 20;

  // A piece of work handed to a thread: a run of whole jets, or one range of a jet's portions.
  struct Piece {
    size_t first, last;  // jets [first, last)
    int k0, k1;          // their portions [k0, k1)
  };

 private:
  // The frame's item k into the lists of slot (items below lead_ are the prelude's parts), and
  // item k applied from them, on the calling thread.
  void computeItem(size_t k, size_t slot);
  void applyItem(ModelState& m, Raster& gr, size_t k, std::vector<DropList>& out);
  // The pieces of whole jets [first, jobs_.size()), of a frame thinned to one drop in thin, into
  // items_; false, and none added, when items_ has no room for them while its run is open.
  bool addPieces(size_t first, long long pieceDrops, std::uint32_t thin);
  // The end of the piece of whole jets that begins at jet first: up to about pieceDrops drops of
  // a frame thinned to one drop in thin, and at least one jet.
  size_t pieceEnd(size_t first, long long pieceDrops, std::uint32_t thin) const;
  // Applies the rest of a streamed frame's items and closes its run, the jet in hand kept.
  void finishStream(ModelState& m, Raster& gr);
  // Ends the streamed frame's run with the jets handed over so far; the rest are drawn by draw().
  void endStream(ModelState& m, Raster& gr);
  // Whether the job's buffers may grow: not while helpers of an open run read them.
  bool mayGrow(bool newGroup) const;
  // The frame's bookkeeping once its jets are drawn: the budget's figures, the last frame's
  // sizes, the batch emptied. Answers thin.
  std::uint32_t finishFrame(const DrawBudget& budget, std::uint32_t thin, double start, double unit);

  // The share of this frame on the budget: every jet draws the drops whose place in it is a
  // multiple of the answer. unit is the frame's forecast cost at that share before the fit.
  std::uint32_t thinFor(const ModelState& m, const DropFrame& frame, const DrawBudget& budget, int threads, double& unit);

  DrawPool* pool_;
  int threadsUsed_ = 1;
  std::vector<JetJob, PageAllocator<JetJob>> jobs_;
  size_t lastJets_ = 0;           // the jets of the last frame drawn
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

  // The frame being drawn: its values, its items and what its items read.
  DropFrame frame_;
  std::vector<Piece> items_;
  size_t lead_ = 0;  // the prelude's parts, the run's first items
  Prelude before_;
  const ModelState* model_ = nullptr;
  // A streamed frame (see stream()): its run is open on the pool, jobs below published_ are in
  // items_, and draw() ends it. resume_ is where draw() takes up the jets of a frame whose
  // stream ended early, with its share and prelude already settled.
  bool streaming_ = false;
  size_t published_ = 0;
  size_t resume_ = 0;
  bool resumed_ = false;
  size_t streamedItems_ = 0;  // of a frame whose stream ended early, the items it had
  size_t streamedItemJets_ = 0;  // and the most jets in one of them
  Drawn lastDrawn_ = Drawn::Whole;
  long long streamPieceDrops_ = 0;
  double streamStart_ = 0;
  std::function<void(size_t, size_t)> computeFn_;  // the open run's, which the pool points to
  Raster* streamRaster_ = nullptr;  // the picture a streamed frame is applied to
  // The last frame: its work, items and the most jets in one of them.
  long long lastFrameWork_ = 0;
  size_t lastItems_ = 0, lastItemJets_ = 0;
};

}  // namespace quillon
