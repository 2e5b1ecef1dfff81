// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/banded_apply.h"

#include <algorithm>
#include <thread>

#include "render/draw_pool.h"
#include "render/mix_color.h"
#include "render/trajectory.h"

namespace quillon {

namespace {

// A band waits for its neighbours only at a crossing drop or stub, and they come to it within a
// few fragments of one another: a short spin is cheaper than sleeping. A neighbour that lost its
// core is given the processor back at once rather than spun against.
template <class Ready, class Help>
void WaitFor(Ready&& ready, Help&& help) {
  for (int k = 0; !ready(); ++k) {
    // Time that would be spent waiting computes an item of the window instead.
    if (help()) {
      k = 0;
      continue;
    }
    if (k < 128) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    } else {
      std::this_thread::yield();
    }
  }
}

// The rows [lo, hi) a fragment's depth test and box touch, within the picture: its centre row
// and the box around it.
inline void RowsOf(const DropFragment& f, DropFragment::Kind kind, std::uint32_t box, int height, int& lo, int& hi) {
  const int Y = f.Y;
  if (kind == DropFragment::kSplash) {
    lo = Y;
    hi = Y + 1;
    return;
  }
  lo = std::max(0, std::min(Y, Y - DropFragment::Up(box)));
  hi = std::min(height, std::max(Y + 1, Y + DropFragment::Down(box)));
}

}  // namespace

BandedApply::BandedApply() = default;
BandedApply::~BandedApply() = default;

void BandedApply::clearSlot(size_t slot) {
  Slot& s = *slots_[slot];
  s.used = 0;
  s.points.clear();
  s.next = 0;
  s.serial = false;
}

void BandedApply::addStub(size_t slot, const ProjectedStub& stub, Long width, bool plan, bool liveIn3D) {
  Slot& sl = *slots_[slot];
  if (sl.used == sl.steps.size()) sl.steps.emplace_back();
  Step& st = sl.steps[sl.used++];
  st.list = nullptr;
  st.first = sl.next++;
  st.points = static_cast<std::uint32_t>(sl.points.size());
  st.width = static_cast<int>(plan ? 5 : width);
  st.liveIn3D = liveIn3D;
  st.shift = width == 2 || width == 4;
  Long yMin = 32000, yMax = -32000;
  for (const ProjectedStub::Point& p : stub.points) {
    // Behind the camera the projection leaves the last pixel as it was: one thread draws it.
    if (p.where == Landing::Behind) sl.serial = true;
    yMin = std::min(yMin, p.Y);
    yMax = std::max(yMax, p.Y);
    sl.points.push_back(p);
  }
  st.count = static_cast<std::uint32_t>(sl.points.size()) - st.points;
  // A dab of the pen covers [p - a, p - a + w) about each point of the line, and a line's points
  // lie between its ends. A stub wholly off the picture still takes a row, so that a band runs
  // it and leaves its last projection.
  const int w = std::min(std::max(st.width, 1), 1000), a = (w - 1) / 2;
  st.lo = static_cast<int>(std::clamp<Long>(yMin - a, 0, height_ - 1));
  st.hi = static_cast<int>(std::clamp<Long>(yMax - a + w, st.lo + 1, height_));
}

void BandedApply::addDrops(size_t slot, const DropList& list) {
  Slot& sl = *slots_[slot];
  if (sl.used == sl.steps.size()) sl.steps.emplace_back();
  Step& st = sl.steps[sl.used++];
  st.list = &list;
  st.first = sl.next;
  sl.next += static_cast<std::uint32_t>(list.frags.size());
  st.outside = -1;
  if (list.hidPicture) sl.serial = true;
  st.bins.resize(static_cast<size_t>(bands_));
  for (std::vector<std::uint32_t>& bin : st.bins) bin.clear();
  const DropFragment* frags = list.frags.data();
  const std::uint32_t count = static_cast<std::uint32_t>(list.frags.size());
  const std::uint32_t jetBox = list.box;
  for (std::uint32_t k = 0; k < count; ++k) {
    const DropFragment& f = frags[k];
    const DropFragment::Kind kind = f.kind();
    if (kind == DropFragment::kOutside) {
      st.outside = k;
      st.outX = f.X;
      st.outY = f.Y;
      continue;
    }
    // A repeat of a point behind the camera sits only in a list that hid the picture, which
    // one thread applies.
    if (kind != DropFragment::kDrop && kind != DropFragment::kSplash) continue;
    int rlo = 0, rhi = 0;
    RowsOf(f, kind, f.boxFrom(jetBox), height_, rlo, rhi);
    const int last = bandOfRow(rhi - 1);
    for (int b = bandOfRow(rlo); b <= last; ++b) st.bins[static_cast<size_t>(b)].push_back(k);
  }
}

void BandedApply::borders(int bands) {
  top_.assign(static_cast<size_t>(bands) + 1, height_);
  // Bands of equal work as the last run's rows measured it, each row counted a little besides
  // its fragments, so that empty rows are shared out too.
  const bool measured = loadHeight_ == height_ && static_cast<int>(rowLoad_.size()) == height_;
  double total = 0;
  if (measured)
    for (std::uint32_t n : rowLoad_) total += n + 1.0;
  int y = 0;
  double sum = 0;
  for (int b = 0; b < bands; ++b) {
    top_[static_cast<size_t>(b)] = y;
    if (measured) {
      const double goal = total * (b + 1) / bands;
      // At least one row a band, and rows left for the bands after it.
      const int last = height_ - (bands - b - 1);
      int end = y + 1;
      sum += rowLoad_[static_cast<size_t>(y)] + 1.0;
      while (end < last && sum + rowLoad_[static_cast<size_t>(end)] + 1.0 <= goal) sum += rowLoad_[static_cast<size_t>(end++)] + 1.0;
      y = b + 1 == bands ? height_ : end;
    } else {
      y = static_cast<int>(static_cast<long long>(height_) * (b + 1) / bands);
    }
  }
  top_[static_cast<size_t>(bands)] = height_;
  if (measured && bands > 1) {
    // A border where few drops fall is crossed by few boxes, and every box that crosses one
    // makes two bands wait on each other: each border moves to the quietest rows within a
    // quarter band of where the work would put it.
    std::vector<double> before(static_cast<size_t>(height_) + 1, 0);
    for (int r = 0; r < height_; ++r) before[static_cast<size_t>(r) + 1] = before[static_cast<size_t>(r)] + rowLoad_[static_cast<size_t>(r)];
    auto near = [&](int r) {
      const int a = std::max(0, r - 3), z = std::min(height_, r + 3);
      return before[static_cast<size_t>(z)] - before[static_cast<size_t>(a)];
    };
    const int reach = std::max(1, height_ / bands / 4);
    for (int b = 1; b < bands; ++b) {
      const int at = top_[static_cast<size_t>(b)];
      const int from = std::max(top_[static_cast<size_t>(b) - 1] + 1, at - reach);
      const int to = std::min(top_[static_cast<size_t>(b) + 1] - 1, at + reach);
      int best = at;
      for (int r = from; r <= to; ++r)
        if (near(r) < near(best)) best = r;
      top_[static_cast<size_t>(b)] = best;
    }
  }
  rowBand_.resize(static_cast<size_t>(height_));
  for (int b = 0; b < bands; ++b)
    for (int r = top_[static_cast<size_t>(b)]; r < top_[static_cast<size_t>(b) + 1]; ++r) rowBand_[static_cast<size_t>(r)] = static_cast<std::uint8_t>(b);
  rowLoad_.assign(static_cast<size_t>(height_), 0);
  loadHeight_ = height_;
}

size_t BandedApply::slowest() const {
  size_t applied = n_;
  for (int b = 0; b < bands_; ++b) applied = std::min(applied, states_[static_cast<size_t>(b)].applied.load(std::memory_order_acquire));
  return applied;
}

bool BandedApply::roomToCompute() const { return nextItem_.load() < slowest() + window_; }

bool BandedApply::computeOne() {
  const size_t applied = slowest();
  size_t k = nextItem_.load();
  for (;;) {
    if (k >= n_ || k >= applied + window_) return false;
    if (nextItem_.compare_exchange_weak(k, k + 1)) break;
  }
  const size_t slot = k % window_;
  clearSlot(slot);
  (*compute_)(k, slot);
  slots_[slot]->ready.store(k + 1, std::memory_order_release);
  return true;
}

void BandedApply::run(ModelState& m, Raster& gr, DrawPool& pool, int threads, int bands, size_t n, size_t lead,
                      size_t window, const ItemFn& compute, const ItemFn& serial) {
  height_ = gr.height();
  threads = std::max(1, threads);
  bands = std::max(1, std::min({bands, threads, height_, 255}));
  bands_ = bands;
  borders(bands);
  if (statesSize_ < bands) {
    states_.reset(new BandState[static_cast<size_t>(bands)]);
    statesSize_ = bands;
  }
  for (int b = 0; b < bands; ++b) {
    BandState& e = states_[static_cast<size_t>(b)];
    e.arrived.store(0);
    e.done.store(0);
    e.applied.store(0);
    e.latest = Latest();
  }
  if (queuesSize_ < bands * bands) {
    queues_.reset(new Queue[static_cast<size_t>(bands * bands)]);
    queuesSize_ = bands * bands;
  }
  for (int q = 0; q < bands * bands; ++q) {
    Queue& qu = queues_[static_cast<size_t>(q)];
    qu.pushed.store(0);
    qu.popped.store(0);
    if (!qu.ring) qu.ring.reset(new std::uint32_t[kRing]);
  }
  while (static_cast<int>(rasters_.size()) < bands) rasters_.push_back(std::make_unique<Raster>(gr.surface()));
  window = std::max<size_t>(1, window);
  while (slots_.size() < window) slots_.push_back(std::make_unique<Slot>());
  for (size_t s = 0; s < window; ++s) slots_[s]->ready.store(0);
  compute_ = &compute;
  serial_ = &serial;
  n_ = n;
  lead_ = lead;
  window_ = window;
  nextItem_.store(0);
  // Each band, and each thread that only computes, is one item of the pool's run and stays in
  // it until the frame is through: the pool's window holds every one at once, so all of them run
  // side by side.
  pool.run(
      static_cast<size_t>(threads), threads,
      [&](size_t b, size_t) {
        if (static_cast<int>(b) < bands) {
          band(static_cast<int>(b), m, gr);
          return;
        }
        while (nextItem_.load() < n_)
          if (!computeOne()) WaitFor([&] { return nextItem_.load() >= n_ || roomToCompute(); }, [] { return false; });
      },
      [](size_t, size_t) {});
  gather(m, gr);
  for (int b = 0; b < bands; ++b) m.render.dropsEvaluated += states_[static_cast<size_t>(b)].latest.drops;
  compute_ = serial_ = nullptr;
}

void BandedApply::gather(ModelState& m, Raster& gr) const {
  std::uint64_t lastAt = 0, fillAt = 0, pointAt = 0;
  for (int b = 0; b < bands_; ++b) {
    const Latest& e = states_[static_cast<size_t>(b)].latest;
    if (e.lastAt > lastAt) {
      lastAt = e.lastAt;
      m.cam.Xpic = e.X;
      m.cam.Ypic = e.Y;
      m.cam.FlagVisible = CBool(e.visible);
    }
    if (e.fillAt > fillAt) {
      fillAt = e.fillAt;
      gr.fillColor = e.fill;
    }
    if (e.pointAt > pointAt) {
      pointAt = e.pointAt;
      gr.moveTo(e.curX, e.curY);
    }
  }
}

void BandedApply::band(int b, ModelState& m, Raster& view) {
  const int lo = top_[static_cast<size_t>(b)], hi = top_[static_cast<size_t>(b) + 1];
  BandState& state = states_[static_cast<size_t>(b)];
  Latest me;
  CameraState& cam = m.cam;
  Surface& surface = view.surface();
  const Long W = m.camera.GraphWidth, H = m.camera.GraphHeight;
  const bool depth = cam.zbufWidth == W && cam.zbufHeight == H && !cam.Zbuf.empty();
  Long* zbuf = depth ? cam.Zbuf.data() : nullptr;
  Raster& gr = *rasters_[static_cast<size_t>(b)];
  gr.attach(surface);
  const int height = height_;
  std::uint32_t* load = rowLoad_.data();
  // Computing is done between items: a band in the middle of one holds the verdicts its
  // neighbours are about to need, and must not go off to compute while they wait for it.
  auto help = [&] { return computeOne(); };
  auto stay = [] { return false; };
  auto note = [&](std::uint64_t at, Long X, Long Y, bool visible) {
    if (at + 1 <= me.lastAt) return;
    me.lastAt = at + 1;
    me.X = X;
    me.Y = Y;
    me.visible = visible;
  };

  // A shared step: the topmost band it touches applies it once every band it touches has come
  // to it; the others wait until that band is through.
  auto share = [&](std::uint64_t id, int first, int last, auto&& apply) {
    if (first == last) {
      apply();
      return;
    }
    state.latest = me;
    if (b == first) {
      for (int o = first + 1; o <= last; ++o) {
        std::atomic<std::uint64_t>& arrived = states_[static_cast<size_t>(o)].arrived;
        WaitFor([&] { return arrived.load(std::memory_order_acquire) > id; }, stay);
      }
      apply();
      state.done.store(id + 1, std::memory_order_release);
    } else {
      state.arrived.store(id + 1, std::memory_order_release);
      std::atomic<std::uint64_t>& done = states_[static_cast<size_t>(first)].done;
      WaitFor([&] { return done.load(std::memory_order_acquire) > id; }, stay);
    }
  };

  // The verdict of a drop or splash as ApplyJetDrops makes it, and the colour it paints.
  auto decide = [&](const DropFragment& f, DropFragment::Kind kind, std::uint64_t id, bool& visible) {
    const Long X = f.X, Y = f.Y;
    visible = DropInFront(cam, zbuf, W, f);
    ++load[Y];
    note(id, X, Y, visible);
    if (!visible) return 0u;
    // The centre lies inside the picture, so the mixing always gives the colour.
    Long fill = static_cast<Long>(f.colour());
    MixColor(surface, X, Y, static_cast<Long>(f.colour()), kind == DropFragment::kSplash ? -0.5f : f.c, fill);
    const std::uint32_t c = static_cast<std::uint32_t>(fill);
    if (kind != DropFragment::kSplash) {
      me.fillAt = id + 1;
      me.fill = c;
    }
    return c;
  };
  // The box of a visible drop in colour c, its rows within [rlo, rhi).
  auto paint = [&](const DropFragment& f, std::uint32_t box, std::uint32_t c, int rlo, int rhi) {
    const int X = f.X, Y = f.Y;
    const int x0 = X - DropFragment::Left(box), y0 = Y - DropFragment::Up(box), x1 = X + DropFragment::Right(box),
              y1 = Y + DropFragment::Down(box);
    if (x1 - x0 <= 2 && y1 - y0 <= 2 && x0 >= 0 && y0 >= rlo && x1 <= surface.width && y1 <= rhi) {
      for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = surface.row(y);
        for (int x = x0; x < x1; ++x) row[x] = c;
      }
    } else {
      gr.fillEllipseBoxRows(x0, y0, x1, y1, c, rlo, rhi);
    }
  };

  // A stub as DrawNasadka draws it.
  auto stub = [&](const Slot& sl, const Step& st, std::uint64_t id) {
    Long Xpic = 0, Ypic = 0;
    bool visible = false;
    gr.penStyle = kPenSolid;
    gr.fillStyle = kFillSolid;
    gr.penWidth = st.width;
    gr.penColor = kStubPen;
    gr.fillColor = kStubFill;
    for (std::uint32_t k = 0; k < st.count; ++k) {
      const ProjectedStub::Point& p = sl.points[st.points + k];
      Xpic = p.X;
      Ypic = p.Y;
      visible = p.where == Landing::Inside && DepthTest(cam, W, H, p.X, p.Y, p.key);
      if (st.shift) Xpic += st.liveIn3D ? -1 : 1;
      if (k == 0) gr.moveTo(static_cast<int>(Xpic), static_cast<int>(Ypic));
      if (visible) gr.lineTo(static_cast<int>(Xpic), static_cast<int>(Ypic));
    }
    me.fillAt = id + 1;
    me.fill = kStubFill;
    me.pointAt = id + 1;
    me.curX = gr.currentX();
    me.curY = gr.currentY();
    note(id, Xpic, Ypic, visible);
  };

  // Per band: the entries taken from it and those it had handed over at the last look; the
  // entries the band to it had taken at the last look.
  std::vector<std::uint64_t> taken(static_cast<size_t>(bands_), 0), handed(static_cast<size_t>(bands_), 0),
      seen(static_cast<size_t>(bands_), 0);

  // Boxes handed over from a neighbour whose verdict has not come yet, in order, and the rows of
  // this band they cover: anything else touching those rows waits until they are painted, and
  // everything else goes on meanwhile.
  struct Pending {
    const DropFragment* f;
    std::uint32_t box;
    int owner;
    size_t item;
  };
  std::vector<Pending> pending;
  size_t pendingFirst = 0;
  int zoneLo = hi, zoneHi = lo;
  auto entryFrom = [&](int owner, bool block, std::uint32_t& entry) {
    Queue& q = queue(owner, b);
    std::uint64_t& n = taken[static_cast<size_t>(owner)];
    std::uint64_t& avail = handed[static_cast<size_t>(owner)];
    if (n == avail) {
      avail = q.pushed.load(std::memory_order_acquire);
      if (n == avail) {
        if (!block) return false;
        WaitFor([&] { return q.pushed.load(std::memory_order_acquire) > n; }, stay);
        avail = q.pushed.load(std::memory_order_acquire);
      }
    }
    entry = q.ring[n % kRing];
    ++n;
    q.popped.store(n, std::memory_order_release);
    return true;
  };
  auto drain = [&](bool block) {
    while (pendingFirst < pending.size()) {
      const Pending& p = pending[pendingFirst];
      std::uint32_t entry = 0;
      if (!entryFrom(p.owner, block, entry)) return;
      if (entry & 0x80000000u) paint(*p.f, p.box, entry & 0xFFFFFFu, lo, hi);
      ++pendingFirst;
    }
    pending.clear();
    pendingFirst = 0;
    zoneLo = hi;
    zoneHi = lo;
  };
  // Before anything touching rows [rlo, rhi) of this band: the boxes waiting there are painted.
  auto clear = [&](int rlo, int rhi) {
    if (pendingFirst < pending.size() && rlo < zoneHi && rhi > zoneLo) drain(true);
  };

  const bool fetchAhead = static_cast<Long>(surface.width) == W && static_cast<Long>(surface.height) == H;
  for (size_t item = 0; item < n_; ++item) {
    Slot& sl = *slots_[item % window_];
    while (sl.ready.load(std::memory_order_acquire) != item + 1)
      if (!computeOne()) WaitFor([&] { return sl.ready.load(std::memory_order_acquire) == item + 1; }, help);
    if (item < lead_) {
      state.applied.store(item + 1, std::memory_order_release);
      continue;
    }
    if (sl.serial) {
      drain(true);
      // Every band comes to the item, the first applies it alone as one thread would, with the
      // last projection, fill and current point the bands have left, and takes them back.
      share(At(item, 0), 0, bands_ - 1, [&] {
        gather(m, view);
        (*serial_)(item, item % window_);
        const std::uint64_t end = At(item, 0xFFFFFFFFu);
        me.lastAt = end + 1;
        me.X = cam.Xpic;
        me.Y = cam.Ypic;
        me.visible = cam.FlagVisible != False;
        me.fillAt = me.pointAt = end + 1;
        me.fill = view.fillColor;
        me.curX = view.currentX();
        me.curY = view.currentY();
      });
      state.applied.store(item + 1, std::memory_order_release);
      continue;
    }
    for (size_t s = 0; s < sl.used; ++s) {
      const Step& st = sl.steps[s];
      if (!st.list) {
        if (st.hi <= lo || st.lo >= hi) continue;
        clear(st.lo, st.hi);
        const std::uint64_t id = At(item, st.first);
        const int first = bandOfRow(st.lo), last = bandOfRow(st.hi - 1);
        // A band meets the others only with nothing of its own left waiting.
        if (first != last) drain(true);
        share(id, first, last, [&] { stub(sl, st, id); });
        continue;
      }
      if (b == 0) {
        me.drops += st.list->drops;
        if (st.outside >= 0) note(At(item, st.first + static_cast<std::uint64_t>(st.outside)), st.outX, st.outY, false);
      }
      const DropFragment* frags = st.list->frags.data();
      const std::vector<std::uint32_t>& bin = st.bins[static_cast<size_t>(b)];
      const size_t count = bin.size();
      const std::uint32_t jetBox = st.list->box;
      for (size_t i = 0; i < count; ++i) {
        // The depth cells and pixels of drops a few on are fetched ahead: they lie anywhere in
        // the band, and their reads would otherwise wait in turn.
        // The fragments were written on other cores: their lines are asked for well ahead.
        if (i + 32 < count) __builtin_prefetch(frags + bin[i + 32]);
        if (fetchAhead && i + 8 < count) {
          const DropFragment& a = frags[bin[i + 8]];
          const size_t cell = static_cast<size_t>(a.X) + static_cast<size_t>(a.Y) * static_cast<size_t>(W);
          if (zbuf) __builtin_prefetch(zbuf + cell, 1);
          __builtin_prefetch(surface.pixels.data() + cell, 1);
        }
        const std::uint32_t k = bin[i];
        const DropFragment& f = frags[k];
        const DropFragment::Kind kind = f.kind();
        const std::uint32_t box = f.boxFrom(jetBox);
        int rlo = 0, rhi = 0;
        RowsOf(f, kind, box, height, rlo, rhi);
        const int ownLo = std::max(rlo, lo), ownHi = std::min(rhi, hi);
        clear(ownLo, ownHi);
        const std::uint64_t id = At(item, st.first + k);
        if (rlo >= lo && rhi <= hi) {
          bool visible = false;
          const std::uint32_t c = decide(f, kind, id, visible);
          if (!visible) continue;
          if (kind == DropFragment::kSplash)
            surface.row(f.Y)[f.X] = c;
          else
            paint(f, box, c, 0, height);
          continue;
        }
        const int owner = bandOfRow(f.Y);
        if (owner == b) {
          bool visible = false;
          const std::uint32_t c = decide(f, kind, id, visible);
          const std::uint32_t entry = (visible ? 0x80000000u : 0u) | c;
          for (int o = bandOfRow(rlo); o <= bandOfRow(rhi - 1); ++o) {
            if (o == b) continue;
            Queue& q = queue(b, o);
            const std::uint64_t n = q.pushed.load(std::memory_order_relaxed);
            // The room left is looked up again only when the last look showed none.
            std::uint64_t& freed = seen[static_cast<size_t>(o)];
            if (n - freed >= kRing) {
              // The band it goes to may be holding boxes of this one: none may wait on both sides.
              drain(true);
              WaitFor([&] { return n - q.popped.load(std::memory_order_acquire) < kRing; }, stay);
              freed = q.popped.load(std::memory_order_acquire);
            }
            q.ring[n % kRing] = entry;
            q.pushed.store(n + 1, std::memory_order_release);
          }
          if (visible) paint(f, box, c, lo, hi);
          continue;
        }
        std::uint32_t entry = 0;
        if (pendingFirst == pending.size() && entryFrom(owner, false, entry)) {
          if (entry & 0x80000000u) paint(f, box, entry & 0xFFFFFFu, lo, hi);
          continue;
        }
        pending.push_back({&f, box, owner, item});
        zoneLo = std::min(zoneLo, ownLo);
        zoneHi = std::max(zoneHi, ownHi);
      }
    }
    // What has come meanwhile is painted; an item with boxes still waiting stays in its slot.
    drain(false);
    state.applied.store(pendingFirst < pending.size() ? pending[pendingFirst].item : item + 1, std::memory_order_release);
  }
  drain(true);
  state.latest = me;
}

}  // namespace quillon
