// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/jet_batch.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "render/draw_pool.h"
#include "render/raster.h"
#include "render/trajectory.h"

namespace quillon {

namespace {

// Drops worth a thread: below this many drops a frame the helpers would cost more to wake than
// they save, and a small frame wakes only as many as its drops are worth.
constexpr long long kDropsPerThread = 3000;
// A frame of fewer drops runs on the calling thread alone: it takes about a millisecond there,
// and helpers woken for it spend more CPU time arriving and leaving than they take off it.
constexpr long long kDropsAlone = 30000;
// A piece of work handed to a thread: whole jets up to about this many drops, and no more jets
// than this, so that the cost of handing it over stays small beside the work.
constexpr long long kPieceDrops = 6000;
constexpr size_t kPieceJets = 64;
// A frame of fewer jets is set up in well under a millisecond: drawing it while it is set up
// gains less than the helpers' extra wake-ups between its groups cost.
constexpr size_t kStreamJets = 6000;
// What a jet costs without its drops (its histories and the walk over its portions), in drops.
constexpr long long kJetDrops = 60;

// The drops of a piece for a frame of so much work on t threads: four pieces a thread at least,
// none too small to be worth its hand-over.
long long PieceDrops(long long work, int t) {
  return std::clamp<long long>(work / (static_cast<long long>(std::max(t, 1)) * 4), 300, kPieceDrops);
}

// What a jet of so many drops is worth in a frame thinned to one drop in thin: its share of
// drops and what it costs without any.
long long Worth(long long drops, std::uint32_t thin) { return drops / thin + (thin > 1 ? kJetDrops : 0); }

// The drops a live jet computes, about: 100 portions of the uniform density.
long long DropsOf(const ModelState& m) {
  const double n = m.render.dg.DopPic / 600.0 * m.camera.GraphHeight;
  return 100 * static_cast<long long>(n < 1 ? 1 : (n > 1e6 ? 1e6 : n));
}

// The portions of a jet still above the mirror, about: its flight lasts twice the rise time of
// its exit speed (a scattered portion may be a little faster).
int FlyingPortions(const JetJob& job, double dt) {
  const double flight = 2.2 * std::fabs(static_cast<double>(job.V0)) / 981 + 0.1;
  const double k = dt > 0 ? flight / dt + 2 : kHistSlots;
  return k >= kHistSlots || !(k >= 1) ? kHistSlots : static_cast<int>(k);
}

// The buffer of a frame's jets holds what the last frame had and a little more: grown by
// doubling as the jets come, it would keep up to twice that, and hold both sizes at once while
// it grows.
template <class Vector>
void FitTo(Vector& v, size_t expected) {
  const size_t want = expected + expected / 16;
  if (expected == 0 || (v.capacity() >= expected && v.capacity() <= want)) return;
  Vector().swap(v);
  v.reserve(want);
}

}  // namespace

void JetBatch::add(ModelState& m, bool live, bool trajectory, bool plan, bool liveIn3D) {
  if (jobs_.empty() && !streaming_) {
    FitTo(jobs_, lastJets_);
    FitTo(groupOf_, lastJets_);
    FitTo(workOf_, lastJets_);
  }
  const int g = Clamp<Long>(m.group.Ngr, 0, kGroups - 1);
  const bool newGroup = g != lastGroup_ || groups_.empty();
  // A frame larger than the last one found no room kept for it: the helpers read these buffers,
  // which may move only once they are done.
  if (streaming_ && !mayGrow(newGroup)) endStream(m, *streamRaster_);
  if (newGroup) {
    groups_.push_back(m.render.dg);
    lastGroup_ = g;
  }
  JetJob job = JetOf(m);
  job.live = live;
  job.trajectory = trajectory;
  job.plan = plan;
  job.liveIn3D = liveIn3D;
  if (live) {
    ThrowPortion(m, job);
    work_ += DropsOf(m);
    ++live_;
  }
  jobs_.push_back(job);
  groupOf_.push_back(static_cast<std::uint32_t>(groups_.size() - 1));
  workOf_.push_back(static_cast<std::int32_t>(live ? DropsOf(m) : 1));
}

std::uint32_t JetBatch::thinFor(const ModelState& m, const DropFrame& frame, const DrawBudget& budget, int threads,
                                double& unit) {
  unit = 0;
  if (!budget.active() || live_ == 0 || work_ <= 0) return 1;
  // A frame like the last full one, well inside what is left, needs no probe.
  const double before = budget.ms - budget.elapsed();
  if (lastMs_ >= 0 && lastWork_ > 0 && lastMs_ * static_cast<double>(work_) / static_cast<double>(lastWork_) < 0.5 * before)
    return 1;
  // The probe: the jet with the most work, computed in full and then with every drop thinned
  // away, on this thread. The second run is what a jet costs whatever its share (its portions,
  // histories and the jet's set-up); the difference is what its drops cost.
  size_t p = 0;
  for (size_t j = 0; j < jobs_.size(); ++j)
    if (jobs_[j].live && (!jobs_[p].live || workOf_[j] > workOf_[p])) p = j;
  const DrawGroup& dg = groups_[groupOf_[p]];
  const double t0 = budget.clock->nowMs();
  ComputeJetDrops(m, frame, dg, jobs_[p], probe_);
  const double t1 = budget.clock->nowMs();
  DropFrame none = frame;
  none.thin = kMaxThin;
  ComputeJetDrops(m, none, dg, jobs_[p], probe_);
  const double t2 = budget.clock->nowMs();
  const double fixed = std::max(0.0, t2 - t1) * static_cast<double>(live_);
  const double drops = std::max(0.0, (t1 - t0) - (t2 - t1)) * static_cast<double>(work_) / static_cast<double>(workOf_[p]);
  // Much of what is left stays in hand: on a busy machine the helpers lose their cores for a
  // while, and a frame may take half as long again as the last.
  const double left = 0.6 * (budget.ms - budget.elapsed());
  // Before any frame has been measured, the threads are taken to share the drops and the
  // painting to cost as much again as one thread's part.
  if (fit_ <= 0) fit_ = std::min(1.0, 2.0 / ResolveDrawThreads(threads));
  unit = fixed + drops;
  std::uint32_t thin = 1;
  if (fit_ * unit > left) {
    const double room = left / fit_ - fixed;
    const double share = room > 0 ? std::ceil(drops / room) : kMaxThin;
    thin = share >= kMaxThin ? kMaxThin : std::max<std::uint32_t>(2, static_cast<std::uint32_t>(share));
  }
  // The forecast is a line fitted through one point, the last frame: a share far from that
  // frame's is found in steps, coming from the thinner side, so that no step overshoots far.
  const std::uint32_t eased = std::max(thin, lastThin_ / 4);
  if (eased == 1) return 1;
  unit = fixed + drops / eased;
  return eased;
}

void JetBatch::keepDropLists(size_t itemJets) {
  // The lists this frame will not use go before it allocates its own: a frame of another shape
  // (the key points' many small jets an item) left them behind in every slot. The slots stay: a
  // frame on fewer threads leaves them to the next on more, which would only make them again.
  for (std::vector<DropList>& out : lists_)
    if (out.size() > itemJets) out.resize(itemJets);
}

bool JetBatch::mayGrow(bool newGroup) const {
  return jobs_.size() < jobs_.capacity() && groupOf_.size() < groupOf_.capacity() &&
         (!newGroup || groups_.size() < groups_.capacity());
}

void JetBatch::computeItem(size_t k, size_t slot) {
  if (k < lead_) {
    before_(k, lead_);
    return;
  }
  const Piece& it = items_[k - lead_];
  std::vector<DropList>& out = lists_[slot];
  if (out.size() < it.last - it.first) out.resize(it.last - it.first);
  for (size_t j = it.first; j < it.last; ++j) {
    const JetJob& job = jobs_[j];
    DropList& list = out[j - it.first];
    if (it.k0 == 0) {
      const StubDirection dir(job.UgolA, job.UgolB, job.Into, job.CosAz, job.SinAz);
      ProjectStub(frame_.proj, job.Xstrui, job.Ystrui, job.Zstrui, dir, groups_[groupOf_[j]].Dstrui, list.stub);
    }
    if (job.live) ComputeJetDrops(*model_, frame_, groups_[groupOf_[j]], job, list, it.k0, it.k1);
  }
}

void JetBatch::applyItem(ModelState& m, Raster& gr, size_t k, std::vector<DropList>& out) {
  if (k < lead_) return;
  const Piece& it = items_[k - lead_];
  for (size_t j = it.first; j < it.last; ++j) {
    const JetJob& job = jobs_[j];
    // The stub and the drops read no jet in hand, and the drawing puts the tick's back when it
    // ends: only a trajectory has its jet loaded.
    const bool trajectory = it.k1 == kHistSlots && job.trajectory;
    if (trajectory) {
      m.group.Ngr = job.g;
      m.render.dg = groups_[groupOf_[j]];
      LoadJet(m, job);
    }
    if (it.k0 == 0) {
      DrawProjectedStub(m, gr, out[j - it.first].stub, groups_[groupOf_[j]].Dstrui, job.plan, job.liveIn3D);
      if (job.live) {
        // Drops have no outline.
        gr.penStyle = kPenInvisible;
        gr.penWidth = 1;
      }
    }
    if (job.live) {
      ApplyJetDrops(m, gr, out[j - it.first]);
      fragments_ += static_cast<long long>(out[j - it.first].frags.size());
    }
    if (trajectory) DrawTraektorii(m, gr);
  }
}

size_t JetBatch::pieceEnd(size_t first, long long pieceDrops, std::uint32_t thin) const {
  size_t last = first;
  long long drops = 0;
  while (last < jobs_.size() && last - first < kPieceJets && (drops < pieceDrops || last == first))
    drops += Worth(workOf_[last++], thin);
  return last;
}

bool JetBatch::addPieces(size_t first, long long pieceDrops, std::uint32_t thin) {
  auto each = [&](auto&& piece) {
    for (size_t j = first; j < jobs_.size();) {
      const size_t last = pieceEnd(j, pieceDrops, thin);
      piece(j, last);
      j = last;
    }
  };
  // Counted first while a run is open: its helpers read items_, which must not move.
  if (streaming_) {
    size_t n = 0;
    each([&](size_t, size_t) { ++n; });
    if (items_.size() + n > items_.capacity()) return false;
  }
  each([&](size_t j, size_t last) { items_.push_back({j, last, 0, kHistSlots}); });
  return true;
}

namespace {

// The jet in hand kept across the applying of items, which loads each jet in turn: the tick's
// set-up goes on from where it was, and the tick ends with the jet its last set-up left.
struct JetInHand {
  explicit JetInHand(ModelState& m)
      : m_(m), job_(JetOf(m)), dg_(m.render.dg), nozzle_(m.frame.stchet), group_(m.group.Ngr) {}
  ~JetInHand() {
    m_.render.dg = dg_;
    LoadJet(m_, job_);
    m_.frame.stchet = nozzle_;
    m_.group.Ngr = group_;
  }
  ModelState& m_;
  const JetJob job_;
  const DrawGroup dg_;
  const Integer nozzle_;
  const Long group_;
};

}  // namespace

bool JetBatch::stream(ModelState& m, Raster& gr, int threads, const DrawBudget& budget, const Prelude& before,
                      bool trajectories) {
  if (streaming_ || !jobs_.empty() || bandsWanted_ > 0 || trajectories) return false;
  // The last frame stands for this one: enough work for every thread, enough jets that none is
  // shared out in ranges, and on a budget one drawn in full well inside it (as thinFor() asks of
  // a frame that needs no probe: this one must be drawn in full, its share settled before its
  // first jet).
  const long long work = lastFrameWork_;
  const int t = static_cast<int>(std::min<long long>(ResolveDrawThreads(threads), work / kDropsPerThread));
  const size_t want = static_cast<size_t>(std::max(t, 1)) * 4;
  if (t <= 1 || work < kDropsAlone || lastJets_ < std::max(want, kStreamJets) || lastItems_ == 0) return false;
  if (budget.active() && !(lastMs_ >= 0 && lastWork_ > 0 && lastMs_ < 0.5 * (budget.ms - budget.elapsed())))
    return false;
  FitTo(jobs_, lastJets_);
  FitTo(groupOf_, lastJets_);
  FitTo(workOf_, lastJets_);
  groups_.reserve(kGroups);
  items_.clear();
  FitTo(items_, lastItems_ + lastItems_ / 8 + 64);
  frame_ = DropFrameOf(m);
  frame_.thin = 1;
  frame_.appliedElsewhere = true;
  model_ = &m;
  streamPieceDrops_ = PieceDrops(work, t);
  threadsUsed_ = t;
  fragments_ = 0;
  const size_t window = DrawPool::Window(t, true);
  while (lists_.size() < window) lists_.emplace_back();
  keepDropLists(std::max<size_t>(lastItemJets_, 1));
  before_ = before;
  lead_ = before ? static_cast<size_t>(t) : 0;
  published_ = 0;
  resume_ = 0;
  streamStart_ = budget.active() ? budget.clock->nowMs() : 0;
  computeFn_ = [this](size_t k, size_t slot) { computeItem(k, slot); };
  streamRaster_ = &gr;
  streaming_ = true;
  pool_->begin(t, computeFn_, lead_, true);
  return true;
}

void JetBatch::groupDone(ModelState& m, Raster& gr) {
  if (!streaming_ || published_ == jobs_.size()) return;
  if (!addPieces(published_, streamPieceDrops_, 1)) {
    endStream(m, gr);
    return;
  }
  published_ = jobs_.size();
  pool_->extend(lead_ + items_.size());
  JetInHand keep(m);
  pool_->applyReady([&](size_t k, size_t slot) { applyItem(m, gr, k, lists_[slot]); });
}

void JetBatch::finishStream(ModelState& m, Raster& gr) {
  JetInHand keep(m);
  pool_->finish(lead_ + items_.size(), [&](size_t k, size_t slot) { applyItem(m, gr, k, lists_[slot]); });
}

void JetBatch::endStream(ModelState& m, Raster& gr) {
  finishStream(m, gr);
  streaming_ = false;
  resumed_ = true;
  resume_ = published_;
  streamedItems_ = items_.size();
  streamedItemJets_ = 0;
  for (const Piece& it : items_) streamedItemJets_ = std::max(streamedItemJets_, it.last - it.first);
}

std::uint32_t JetBatch::draw(ModelState& m, Raster& gr, int threads, const DrawBudget& budget,
                             const Prelude& before) {
  if (streaming_) {
    groupDone(m, gr);
    if (streaming_) {
      finishStream(m, gr);
      const std::uint32_t thin = finishFrame(budget, 1, streamStart_, 0);
      streaming_ = false;
      return thin;
    }
  }
  // A streamed frame whose stream ended early: its share and prelude are settled, and the jets
  // from resume_ on are drawn here.
  const bool resumed = resumed_;
  if (jobs_.size() == resume_) {
    if (resumed) return finishFrame(budget, 1, streamStart_, 0);
    threadsUsed_ = 1;
    if (before) before(0, 1);
    lastFrameWork_ = 0;
    return 1;
  }
  // What the tick left in hand, put back afterwards: drawing loads each jet in turn.
  JetInHand keep(m);

  // The frame's forecast cost, for the budget's fit; a resumed frame's share was settled without.
  double unit = 0;
  if (!resumed) {
    frame_ = DropFrameOf(m);
    frame_.thin = thinFor(m, frame_, budget, threads, unit);
  }
  DropFrame& frame = frame_;
  const double start = resumed ? streamStart_ : (budget.active() ? budget.clock->nowMs() : 0);
  const long long work =
      frame.thin > 1 ? Worth(work_ / static_cast<long long>(live_), frame.thin) * static_cast<long long>(live_) : work_;

  const int t = bandsWanted_ > 0 ? ResolveDrawThreads(threads)
                : work < kDropsAlone ? 1
                                     : static_cast<int>(std::max<long long>(
                                           1, std::min<long long>(ResolveDrawThreads(threads), work / kDropsPerThread)));
  // With few jets a frame, a jet's portions are shared out in ranges, so that every worker has
  // several pieces to take and none waits for the one big jet.
  const size_t jets = jobs_.size() - resume_;
  const size_t want = static_cast<size_t>(t) * 4;
  const long long pieceDrops = PieceDrops(work, t);
  const int pieces = t > 1 && jets < want ? static_cast<int>(std::min<size_t>(10, (want + jets - 1) / jets)) : 1;
  // Grown as the pieces come: a piece holds many jets, and room for one a jet would be ten
  // times what the frame needs.
  items_.clear();
  if (pieces == 1) {
    addPieces(resume_, pieceDrops, frame.thin);
  } else {
    for (size_t j = resume_; j < jobs_.size();) {
      const int n = jobs_[j].live ? pieces : 1;
      if (n > 1) {
        // The work of a jet lies in the portions still in flight; the last range takes the rest.
        const int flying = FlyingPortions(jobs_[j], m.playback.A);
        for (int p = 0; p < n; ++p)
          items_.push_back({j, j + 1, flying * p / n, p + 1 == n ? kHistSlots : flying * (p + 1) / n});
        ++j;
        continue;
      }
      const size_t last = pieceEnd(j, pieceDrops, frame.thin);
      items_.push_back({j, last, 0, kHistSlots});
      j = last;
    }
  }
  // The bands apply a frame whose every jet is a stub and drops; a trajectory, drawn whatever
  // the depth test says along a line of the jet's own, is left to the one thread.
  const bool banded = bandsWanted_ > 0 && !resumed &&
                      std::none_of(jobs_.begin(), jobs_.end(), [](const JetJob& j) { return j.trajectory; });
  threadsUsed_ = std::max(t, resumed ? threadsUsed_ : 1);
  if (!resumed) fragments_ = 0;
  // With helpers, the lists are applied on another core than the one that computes them. A
  // resumed frame's drops were left out as its stream began.
  if (!resumed) frame.appliedElsewhere = t > 1;
  std::deque<std::vector<DropList>>& lists = lists_;
  const size_t window = t > 1 ? DrawPool::Window(t) : 1;
  while (lists.size() < window) lists.emplace_back();
  model_ = &m;
  // The prelude's parts are the run's first items, one a worker, applied as nothing.
  before_ = resumed ? Prelude{} : before;
  lead_ = before_ ? (t > 1 ? static_cast<size_t>(t) : 1) : 0;
  auto compute = [this](size_t k, size_t slot) { computeItem(k, slot); };
  size_t itemJets = 0;
  for (const Piece& it : items_) itemJets = std::max(itemJets, it.last - it.first);
  if (!banded) {
    keepDropLists(itemJets);
    pool_->run(lead_ + items_.size(), t, compute, [&](size_t k, size_t slot) { applyItem(m, gr, k, lists[slot]); });
  } else {
    // The bands take the items in order and may lag one another: a wider window keeps the
    // fastest computing while the slowest catches up.
    const size_t bandWindow = static_cast<size_t>(t) * 16;
    while (lists.size() < bandWindow) lists.emplace_back();
    keepDropLists(itemJets);
    auto computeBanded = [&](size_t k, size_t slot) {
      computeItem(k, slot);
      if (k < lead_) return;
      const Piece& it = items_[k - lead_];
      for (size_t j = it.first; j < it.last; ++j) {
        const JetJob& job = jobs_[j];
        if (it.k0 == 0) bands_.addStub(slot, lists[slot][j - it.first].stub, groups_[groupOf_[j]].Dstrui, job.plan, job.liveIn3D);
        if (job.live) bands_.addDrops(slot, lists[slot][j - it.first]);
      }
    };
    auto serialItem = [&](size_t k, size_t slot) {
      const Piece& it = items_[k - lead_];
      if (it.k0 > 0) {
        // A later range of a jet: the pen its stub and drops left.
        gr.penStyle = kPenInvisible;
        gr.penWidth = 1;
        gr.fillStyle = kFillSolid;
        gr.penColor = kStubPen;
      }
      applyItem(m, gr, k, lists[slot]);
    };
    bands_.run(m, gr, *pool_, t, bandsWanted_, lead_ + items_.size(), lead_, bandWindow, computeBanded, serialItem);
    // The pen as the last jet's stub and drops leave it.
    const JetJob& last = jobs_.back();
    gr.penStyle = last.live ? kPenInvisible : kPenSolid;
    gr.fillStyle = kFillSolid;
    gr.penWidth = last.live ? 1 : static_cast<int>(last.plan ? 5 : groups_[groupOf_.back()].Dstrui);
    gr.penColor = kStubPen;
  }
  return finishFrame(budget, frame.thin, start, unit);
}

std::uint32_t JetBatch::finishFrame(const DrawBudget& budget, std::uint32_t thin, double start, double unit) {
  lastDrawn_ = resumed_ ? Drawn::WhileSetUpThenWhole : (streaming_ ? Drawn::WhileSetUp : Drawn::Whole);
  if (budget.active()) {
    const double took = budget.clock->nowMs() - start;
    // The forecast ran on one thread and without the painting: the frame's own time corrects it
    // for the next, within bounds.
    // It rises at once when a frame ran long and sinks slowly when frames ran short, since an
    // overrun freezes the window and a frame drawn a little thin does not.
    if (unit > 0) fit_ = std::clamp(std::max(took / unit, 0.7 * fit_ + 0.3 * took / unit), 0.05, 4.0);
    lastMs_ = thin == 1 ? took : -1;
    lastThin_ = thin;
    lastWork_ = work_;
  }
  lastFrameWork_ = work_;
  lastJets_ = jobs_.size();
  // The most jets in one of its pieces, for the next frame to let go of the lists beyond: a
  // streamed frame's pieces were handed out before this one's were known.
  size_t itemJets = 0;
  for (const Piece& it : items_) itemJets = std::max(itemJets, it.last - it.first);
  lastItemJets_ = resumed_ ? std::max(itemJets, streamedItemJets_) : itemJets;
  lastItems_ = items_.size() + (resumed_ ? streamedItems_ : 0);
  jobs_.clear();
  groupOf_.clear();
  workOf_.clear();
  groups_.clear();
  lastGroup_ = -1;
  work_ = 0;
  live_ = 0;
  resume_ = 0;
  resumed_ = false;
  published_ = 0;
  return thin;
}

}  // namespace quillon
