#include "render/jet_batch.h"

#include <deque>

#include "render/draw_pool.h"
#include "render/raster.h"
#include "render/trajectory.h"

namespace quillon {

namespace {

// Below this many drops a frame the helpers would cost more to wake than they save.
constexpr long long kParallelDrops = 4000;

// The drops a live jet computes, about: 100 portions of the uniform density.
long long DropsOf(const ModelState& m) {
  const double n = m.render.dg.DopPic / 600.0 * m.GraphHeight;
  return 100 * static_cast<long long>(n < 1 ? 1 : (n > 1e6 ? 1e6 : n));
}

}  // namespace

void JetBatch::add(ModelState& m, bool live, bool trajectory, bool plan, bool liveIn3D) {
  const int g = Clamp<Long>(m.Ngr, 0, kGroups - 1);
  if (g != lastGroup_ || groups_.empty()) {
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
  }
  jobs_.push_back(job);
  groupOf_.push_back(groups_.size() - 1);
}

void JetBatch::draw(ModelState& m, Raster& gr, int threads) {
  if (jobs_.empty()) return;
  // What the tick left in hand, put back afterwards: drawing loads each jet in turn.
  const JetJob inHand = JetOf(m);
  const DrawGroup dgInHand = m.render.dg;
  const Integer nozzleInHand = m.stchet;
  const Long groupInHand = m.Ngr;

  const int t = work_ >= kParallelDrops ? ResolveDrawThreads(threads) : 1;
  static std::deque<DropList> lists;  // per slot; kept so that frames reuse their buffers
  const size_t window = t > 1 ? DrawPool::Window(t) : 1;
  while (lists.size() < window) lists.emplace_back();
  const DropFrame frame = DropFrameOf(m);
  const ModelState& cm = m;
  auto compute = [&](size_t k, size_t slot) {
    const JetJob& job = jobs_[k];
    if (job.live) ComputeJetDrops(cm, frame, groups_[groupOf_[k]], job, lists[slot]);
  };
  auto apply = [&](size_t k, size_t slot) {
    const JetJob& job = jobs_[k];
    m.Ngr = job.g;
    m.render.dg = groups_[groupOf_[k]];
    LoadJet(m, job);
    DrawNasadka(m, gr, job.plan, job.liveIn3D);
    if (job.live) {
      // Drops have no outline.
      gr.penStyle = kPenInvisible;
      gr.penWidth = 1;
      ApplyJetDrops(m, gr, lists[slot]);
    }
    if (job.trajectory) DrawTraektorii(m, gr);
  };
  DrawPool::Shared().run(jobs_.size(), t, compute, apply);

  m.render.dg = dgInHand;
  LoadJet(m, inHand);
  m.stchet = nozzleInHand;
  m.Ngr = groupInHand;
  jobs_.clear();
  groupOf_.clear();
  groups_.clear();
  lastGroup_ = -1;
  work_ = 0;
}

}  // namespace quillon
