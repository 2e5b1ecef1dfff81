#include "render/jet_batch.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>

#include "render/draw_pool.h"
#include "render/raster.h"
#include "render/trajectory.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <thread>

namespace quillon {

// What a jet of a piece needs from its bands: whether it is drawn by one thread while every band
// waits (its trajectory, a stub or a list that depends on what was drawn before), else the bands
// its stub may touch, which wait for it while one of them draws it.
struct JetPlan {
  bool serial = false;
  bool stub = false;
  int lo = 0, hi = -1;  // bands of the stub
  std::atomic<int> arrived{0};
  std::atomic<bool> done{false};
  std::vector<std::uint32_t> first, last;  // per band: the fragments of the jet's list it has a part in
};

namespace {

// Drops worth a thread: below this many drops a frame the helpers would cost more to wake than
// they save, and a small frame wakes only as many as its drops are worth.
constexpr long long kDropsPerThread = 3000;
// A piece of work handed to a thread: whole jets up to about this many drops, and no more jets
// than this, so that the cost of handing it over stays small beside the work.
constexpr long long kPieceDrops = 6000;
constexpr size_t kPieceJets = 64;
// What a jet costs without its drops (its histories and the walk over its portions), in drops.
constexpr long long kJetDrops = 60;

// The drops a live jet computes, about: 100 portions of the uniform density.
long long DropsOf(const ModelState& m) {
  const double n = m.render.dg.DopPic / 600.0 * m.GraphHeight;
  return 100 * static_cast<long long>(n < 1 ? 1 : (n > 1e6 ? 1e6 : n));
}

// The portions of a jet still above the mirror, about: its flight lasts twice the rise time of
// its exit speed (a scattered portion may be a little faster).
int FlyingPortions(const JetJob& job, double dt) {
  const double flight = 2.2 * std::fabs(static_cast<double>(job.V0)) / 981 + 0.1;
  const double k = dt > 0 ? flight / dt + 2 : kHistSlots;
  return k >= kHistSlots || !(k >= 1) ? kHistSlots : static_cast<int>(k);
}

// The last step that set the picture's state outside the drops: a stub or a jet drawn by one
// thread, with the state it left (the last projection, the raster's pen and fill, its current
// point). seq orders it among the drops.
struct StepRecord {
  long long seq = -1;
  Long Xpic = 0, Ypic = 0;
  Boolean visible = False;
  std::uint32_t penColor = 0, fillColor = 0;
  int penWidth = 1, penStyle = kPenSolid, fillStyle = kFillSolid;
  int curX = 0, curY = 0;
  void take(const CameraState& cam, const Raster& gr, long long at) { take(cam.Xpic, cam.Ypic, cam.FlagVisible, gr, at); }
  void take(Long X, Long Y, Boolean v, const Raster& gr, long long at) {
    seq = at;
    Xpic = X;
    Ypic = Y;
    visible = v;
    penColor = gr.penColor;
    fillColor = gr.fillColor;
    penWidth = gr.penWidth;
    penStyle = gr.penStyle;
    fillStyle = gr.fillStyle;
    curX = gr.currentX();
    curY = gr.currentY();
  }
};

// Puts into cam and gr the state that the frame's steps so far leave, as one thread would have
// left it: the last projection is the latest of the bands' depth tests, the lists that ended
// off the picture and the steps; the fill the latest painted drop's or step's.
void Settle(const DropBands& bands, const std::vector<StepRecord>& steps, CameraState& cam, Raster& gr) {
  StepRecord step;
  for (const StepRecord& s : steps)
    if (s.seq > step.seq) step = s;
  long long proj = step.seq, fill = step.seq;
  if (step.seq >= 0) {
    cam.Xpic = step.Xpic;
    cam.Ypic = step.Ypic;
    cam.FlagVisible = step.visible;
    gr.penColor = step.penColor;
    gr.fillColor = step.fillColor;
    gr.penWidth = step.penWidth;
    gr.penStyle = step.penStyle;
    gr.fillStyle = step.fillStyle;
    gr.moveTo(step.curX, step.curY);
  }
  const DropBand& first = bands.bands[0];
  if (first.outSeq > proj) {
    proj = first.outSeq;
    cam.Xpic = first.outX;
    cam.Ypic = first.outY;
    cam.FlagVisible = False;
  }
  for (int b = 0; b < bands.count; ++b) {
    const DropBand& band = bands.bands[b];
    if (band.projSeq > proj) {
      proj = band.projSeq;
      cam.Xpic = band.projX;
      cam.Ypic = band.projY;
      cam.FlagVisible = CBool(band.projVisible);
    }
    if (band.fillSeq > fill) {
      fill = band.fillSeq;
      gr.fillColor = band.fill;
    }
  }
}

// The columns of each band for a frame: equal shares of the drops the last frame had in each
// column, or equal widths before any.
void CutBands(const std::vector<std::uint32_t>& work, int width, int count, std::vector<int>& cuts) {
  cuts.assign(static_cast<size_t>(count) + 1, 0);
  double total = 0;
  if (static_cast<int>(work.size()) == width)
    for (std::uint32_t w : work) total += w;
  for (int b = 1; b < count; ++b) cuts[static_cast<size_t>(b)] = width * b / count;
  if (total > 0) {
    double sum = 0;
    int b = 1;
    for (int x = 0; x < width && b < count; ++x) {
      sum += work[static_cast<size_t>(x)];
      while (b < count && sum >= total * b / count) cuts[static_cast<size_t>(b++)] = x + 1;
    }
    for (; b < count; ++b) cuts[static_cast<size_t>(b)] = width;
  }
  cuts[0] = INT_MIN;
  cuts[static_cast<size_t>(count)] = INT_MAX;
}

}  // namespace

JetBatch::JetBatch() = default;
JetBatch::~JetBatch() = default;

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
    ++live_;
  }
  jobs_.push_back(job);
  groupOf_.push_back(groups_.size() - 1);
  workOf_.push_back(live ? DropsOf(m) : 1);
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

std::uint32_t JetBatch::draw(ModelState& m, Raster& gr, int threads, const DrawBudget& budget) {
  if (jobs_.empty()) return 1;
  // What the tick left in hand, put back afterwards: drawing loads each jet in turn.
  const JetJob inHand = JetOf(m);
  const DrawGroup dgInHand = m.render.dg;
  const Integer nozzleInHand = m.stchet;
  const Long groupInHand = m.Ngr;

  DropFrame frame = DropFrameOf(m);
  double unit = 0;
  frame.thin = thinFor(m, frame, budget, threads, unit);
  const double start = budget.active() ? budget.clock->nowMs() : 0;
  // A thinned jet is worth its share of drops and what it costs without any.
  auto worth = [&](long long drops) { return drops / frame.thin + (frame.thin > 1 ? kJetDrops : 0); };
  const long long work = frame.thin > 1 ? worth(work_ / static_cast<long long>(live_)) * static_cast<long long>(live_) : work_;

  const int t = static_cast<int>(std::max<long long>(1, std::min<long long>(ResolveDrawThreads(threads), work / kDropsPerThread)));
  // With few jets a frame, a jet's portions are shared out in ranges, so that every worker has
  // several pieces to take and none waits for the one big jet.
  const size_t want = static_cast<size_t>(t) * 4;
  const int pieces = t > 1 && jobs_.size() < want ? static_cast<int>(std::min<size_t>(10, (want + jobs_.size() - 1) / jobs_.size())) : 1;
  std::vector<Piece> items;
  items.reserve(jobs_.size() * static_cast<size_t>(pieces));
  for (size_t j = 0; j < jobs_.size();) {
    const int n = jobs_[j].live ? pieces : 1;
    if (n > 1) {
      // The work of a jet lies in the portions still in flight; the last range takes the rest.
      const int flying = FlyingPortions(jobs_[j], m.A);
      for (int p = 0; p < n; ++p) items.push_back({j, j + 1, flying * p / n, p + 1 == n ? kHistSlots : flying * (p + 1) / n});
      ++j;
      continue;
    }
    size_t last = j;
    long long drops = 0;
    while (last < jobs_.size() && last - j < kPieceJets && (drops < kPieceDrops || last == j)) drops += worth(workOf_[last++]);
    items.push_back({j, last, 0, kHistSlots});
    j = last;
  }
  const size_t window = t > 1 ? DrawPool::Window(t) : 1;
  std::deque<std::vector<DropList>>& lists = lists_;
  while (lists.size() < window) lists.emplace_back();
  const ModelState& cm = m;
  const std::function<void(size_t, size_t)> compute = [&](size_t k, size_t slot) {
    const Piece& it = items[k];
    std::vector<DropList>& out = lists[slot];
    if (out.size() < it.last - it.first) out.resize(it.last - it.first);
    for (size_t j = it.first; j < it.last; ++j) {
      const JetJob& job = jobs_[j];
      if (job.live) ComputeJetDrops(cm, frame, groups_[groupOf_[j]], job, out[j - it.first], it.k0, it.k1);
    }
  };
  // One jet of a piece as one thread draws it: its stub, its drops, its trajectory.
  const std::function<void(const Piece&, size_t, DropList*)> drawJet = [&](const Piece& it, size_t j, DropList* list) {
    const JetJob& job = jobs_[j];
    if (it.k0 == 0) {
      m.Ngr = job.g;
      m.render.dg = groups_[groupOf_[j]];
      LoadJet(m, job);
      DrawNasadka(m, gr, job.plan, job.liveIn3D);
      if (job.live) {
        // Drops have no outline.
        gr.penStyle = kPenInvisible;
        gr.penWidth = 1;
      }
    }
    if (job.live) ApplyJetDrops(m, gr, *list);
    if (it.k1 == kHistSlots && job.trajectory) {
      if (it.k0 != 0) {
        m.Ngr = job.g;
        m.render.dg = groups_[groupOf_[j]];
        LoadJet(m, job);
      }
      DrawTraektorii(m, gr);
    }
  };
  auto apply = [&](size_t k, size_t slot) {
    const Piece& it = items[k];
    for (size_t j = it.first; j < it.last; ++j) drawJet(it, j, &lists[slot][j - it.first]);
  };
  // Bands of columns need the picture and the buffer of the projection's size: a drop's centre
  // then always lies on the picture.
  const bool banded = t > 1 && gr.width() == m.GraphWidth && gr.height() == m.GraphHeight && t <= 64;
  if (!banded) {
    DrawPool::Shared().run(items.size(), t, compute, apply);
  } else {
    drawBanded(m, gr, t, window, items, frame, drawJet);
  }
  if (budget.active()) {
    const double took = budget.clock->nowMs() - start;
    // The forecast ran on one thread and without the painting: the frame's own time corrects it
    // for the next, within bounds.
    // It rises at once when a frame ran long and sinks slowly when frames ran short, since an
    // overrun freezes the window and a frame drawn a little thin does not.
    if (unit > 0) fit_ = std::clamp(std::max(took / unit, 0.7 * fit_ + 0.3 * took / unit), 0.05, 4.0);
    lastMs_ = frame.thin == 1 ? took : -1;
    lastThin_ = frame.thin;
    lastWork_ = work_;
  }

  m.render.dg = dgInHand;
  LoadJet(m, inHand);
  m.stchet = nozzleInHand;
  m.Ngr = groupInHand;
  jobs_.clear();
  groupOf_.clear();
  workOf_.clear();
  groups_.clear();
  lastGroup_ = -1;
  work_ = 0;
  live_ = 0;
  return frame.thin;
}


void JetBatch::drawBanded(ModelState& m, Raster& gr, int t, size_t window, const std::vector<Piece>& items,
                          const DropFrame& frame,
                          const std::function<void(const Piece&, size_t, DropList*)>& drawJet) {
  DrawPool& pool = DrawPool::Shared();
  const ModelState& cm = m;
  Surface& surface = gr.surface();
  const int width = surface.width;
  std::vector<int> cuts;
  const int nb = t;
  CutBands(columnWork_, width, nb, cuts);
  columnWork_.assign(static_cast<size_t>(width), 0u);
  std::vector<DropBand> bands(static_cast<size_t>(nb));
  std::vector<std::uint8_t> bandOfColumn(static_cast<size_t>(width));
  for (int b = 0; b < nb; ++b) {
    DropBand& band = bands[static_cast<size_t>(b)];
    band.c0 = cuts[static_cast<size_t>(b)];
    band.c1 = cuts[static_cast<size_t>(b) + 1];
    band.work = &columnWork_;
    for (int x = std::max(band.c0, 0); x < std::min(band.c1, width); ++x)
      bandOfColumn[static_cast<size_t>(x)] = static_cast<std::uint8_t>(b);
  }
  CameraState& cam = m.cam;
  const Long W = m.GraphWidth, H = m.GraphHeight;
  const bool depth = cam.zbufWidth == W && cam.zbufHeight == H && !cam.Zbuf.empty();
  DropBands db;
  db.surface = &surface;
  db.zbuf = depth ? cam.Zbuf.data() : nullptr;
  db.zbufWidth = W;
  db.bands = bands.data();
  db.bandOfColumn = bandOfColumn.data();
  db.count = nb;

  while (plans_.size() < window) plans_.emplace_back(new JetPlan[kPieceJets]);
  const Projection stubView = ProjectionOf(m);
  // After computing a piece, the worker plans its jets for the bands.
  const std::function<void(size_t, size_t)> computeAndPlan = [&](size_t k, size_t slot) {
    const Piece& it = items[k];
    std::vector<DropList>& out = lists_[slot];
    if (out.size() < it.last - it.first) out.resize(it.last - it.first);
    for (size_t j = it.first; j < it.last; ++j) {
      const JetJob& job = jobs_[j];
      if (job.live) ComputeJetDrops(cm, frame, groups_[groupOf_[j]], job, out[j - it.first], it.k0, it.k1);
      // The bands wait on each other in a chain; moved between jets, they keep close behind
      // the computing.
      pool.serviceBands();
    }
    for (size_t j = it.first; j < it.last; ++j) {
      const JetJob& job = jobs_[j];
      JetPlan& plan = plans_[slot][j - it.first];
      plan.arrived.store(0);
      plan.done.store(false);
      plan.serial = it.k1 == kHistSlots && job.trajectory;
      plan.stub = it.k0 == 0;
      if (plan.stub && !plan.serial) {
        // The stub's pixels lie within its points' columns widened by its pen and the shift
        // of the even widths. A point off the picture or behind the camera makes it one
        // thread's work: its line may then run anywhere.
        const Long D = groups_[groupOf_[j]].Dstrui;
        const StubLine line(job.UgolA, job.UgolB, job.Into, job.CosAz, job.SinAz, job.Xstrui, job.Ystrui, job.Zstrui);
        Long least = INT_MAX, most = INT_MIN;
        for (Long s = 0; s <= 2 * D && !plan.serial; ++s) {
          Long x, y, z, X = 0, Y = 0, key = 0;
          line.point(s, x, y, z);
          if (ProjectPoint(stubView, x, y, z, X, Y, key) != Landing::Inside) plan.serial = true;
          least = std::min(least, X);
          most = std::max(most, X);
        }
        const Long reach = (job.plan ? 5 : D) + 2;
        plan.lo = db.ownerOf(static_cast<int>(least - reach));
        plan.hi = db.ownerOf(static_cast<int>(most + reach));
      }
      plan.first.resize(static_cast<size_t>(nb));
      plan.last.resize(static_cast<size_t>(nb));
      if (!plan.serial && job.live && !ResolveRepeats(lists_[slot][j - it.first], db, plan.first.data(), plan.last.data()))
        plan.serial = true;
    }
  };

  std::mutex steps;  // the jets drawn by one thread write the model's jet and the raster
  // The last step of each band's own (its stubs, on a raster of its own) and, last, of the jets
  // drawn by one thread.
  std::vector<StepRecord> records(static_cast<size_t>(nb) + 1);
  StepRecord& step = records.back();
  std::vector<Raster> rasters(static_cast<size_t>(nb), Raster(surface));
  std::atomic<long long> drops{0};
  std::atomic<bool> hidden{false};
  // Where each band stands within its item, for the next call when it had to wait.
  struct Cursor {
    size_t k = SIZE_MAX;  // the item
    size_t jj = 0;        // its jet
    int stage = 0;        // 0: at the jet's steps, 1: come to their meeting, 2: at the drops
    size_t i = 0;         // the next fragment
  };
  std::vector<Cursor> cursors(static_cast<size_t>(nb));
  // The bands that share a step meet at it; the last to come draws it. Answers whether the
  // step is drawn; a band that must wait answers false and asks again later.
  auto meet = [&](JetPlan& plan, int parties, Cursor& at, const auto& body) {
    if (at.stage == 0) {
      at.stage = 1;
      if (plan.arrived.fetch_add(1) + 1 == parties) {
        body();
        plan.done.store(true);
        return true;
      }
    }
    return plan.done.load();
  };
  const std::function<bool(size_t, size_t, int)> apply = [&](size_t k, size_t slot, int b) {
    const Piece& it = items[k];
    Cursor& at = cursors[static_cast<size_t>(b)];
    if (at.k != k) at = Cursor{k, 0, 0, 0};
    for (; at.jj < it.last - it.first; ++at.jj, at.stage = 0, at.i = 0) {
      const size_t jj = at.jj, j = it.first + jj;
      const JetJob& job = jobs_[j];
      const std::uint64_t seq = (static_cast<std::uint64_t>(k) * kPieceJets + jj) << 32;
      JetPlan& plan = plans_[slot][jj];
      DropList* list = job.live ? &lists_[slot][jj] : nullptr;
      if (plan.serial) {
        if (!meet(plan, nb, at, [&] {
              std::lock_guard<std::mutex> lock(steps);
              Settle(db, records, cam, gr);
              drawJet(it, j, list);
              step.take(cam, gr, static_cast<long long>(seq | 0xFFFFFFFFu));
            }))
          return false;
        continue;
      }
      if (at.stage < 2 && plan.stub && b >= plan.lo && b <= plan.hi) {
        if (!meet(plan, plan.hi - plan.lo + 1, at, [&] {
              // Drawn on this band's raster: the stub's pixels and depth cells lie in the bands
              // that wait for it, and no other step shares its state.
              Raster& r = rasters[static_cast<size_t>(b)];
              const StubLine line(job.UgolA, job.UgolB, job.Into, job.CosAz, job.SinAz, job.Xstrui, job.Ystrui,
                                  job.Zstrui);
              StubEnd end;
              DrawStub(line, groups_[groupOf_[j]].Dstrui, job.plan, job.liveIn3D, stubView, cam, W, H, r, end);
              if (end.hidden) hidden.store(true);
              if (job.live) {
                r.penStyle = kPenInvisible;
                r.penWidth = 1;
              }
              records[static_cast<size_t>(b)].take(end.Xpic, end.Ypic, end.visible, r, static_cast<long long>(seq));
            }))
          return false;
      }
      if (!list) continue;
      const size_t to = plan.last[static_cast<size_t>(b)];
      if (at.stage < 2) {
        at.stage = 2;
        at.i = plan.first[static_cast<size_t>(b)];
        if (b == 0) {
          drops.fetch_add(list->drops);
          if (list->hidPicture) hidden.store(true);
          // A list that ended off the picture leaves its last projection there, unseen.
          if (!list->frags.empty() && list->frags.back().kind() == DropFragment::kOutside) {
            DropBand& first = bands[0];
            first.outSeq = static_cast<long long>(seq + list->frags.size());
            first.outX = list->frags.back().X;
            first.outY = list->frags.back().Y;
          }
        }
      }
      if (at.i >= to) continue;
      at.i = ApplyJetDropsInBand(db, b, *list, seq, at.i, to);
      if (at.i < to) return false;
    }
    return true;
  };
  pool.runBanded(items.size(), t, nb, computeAndPlan, apply);
  Settle(db, records, cam, gr);
  m.render.dropsEvaluated += drops.load();
  if (hidden.load()) cam.pictureHidden = true;
}

}  // namespace quillon
