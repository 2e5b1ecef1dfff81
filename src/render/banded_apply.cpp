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
template <class Ready>
void WaitFor(Ready&& ready) {
  for (int k = 0; !ready(); ++k) {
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
inline void RowsOf(const DropFragment& f, DropFragment::Kind kind, int height, int& lo, int& hi) {
  const int Y = f.Y;
  if (kind == DropFragment::kSplash) {
    lo = Y;
    hi = Y + 1;
    return;
  }
  lo = std::max(0, std::min(Y, Y - f.up()));
  hi = std::min(height, std::max(Y + 1, Y + f.down()));
}

}  // namespace

BandedApply::BandedApply() = default;
BandedApply::~BandedApply() = default;

void BandedApply::begin(const ModelState& m, const Raster& gr) {
  steps_.clear();
  points_.clear();
  next_ = 0;
  proj_ = ProjectionOf(m);
  width_ = gr.width();
  height_ = gr.height();
}

bool BandedApply::addStub(const JetJob& job, Long width, bool plan, bool liveIn3D) {
  Step st;
  st.id = next_++;
  st.first = static_cast<std::uint32_t>(points_.size());
  st.width = static_cast<int>(plan ? 5 : width);
  st.liveIn3D = liveIn3D;
  st.shift = width == 2 || width == 4;
  const StubDirection dir(job.UgolA, job.UgolB, job.Into, job.CosAz, job.SinAz);
  Long yMin = 32000, yMax = -32000;
  for (Long s = 0; s <= 2 * width; ++s) {
    Long x = 0, y = 0, z = 0;
    dir.point(job.Xstrui, job.Ystrui, job.Zstrui, s, x, y, z);
    StubPoint p{0, 0, 0, false};
    const Landing where = ProjectPoint(proj_, x, y, z, p.X, p.Y, p.key);
    if (where == Landing::Behind) return false;
    p.inside = where == Landing::Inside;
    yMin = std::min(yMin, p.Y);
    yMax = std::max(yMax, p.Y);
    points_.push_back(p);
  }
  st.count = static_cast<std::uint32_t>(points_.size()) - st.first;
  // A dab of the pen covers [p - a, p - a + w) about each point of the line, and a line's points
  // lie between its ends. A stub wholly off the picture still takes a row, so that a band runs
  // it and leaves its last projection.
  const int w = std::min(std::max(st.width, 1), 1000), a = (w - 1) / 2;
  st.lo = static_cast<int>(std::clamp<Long>(yMin - a, 0, height_ - 1));
  st.hi = static_cast<int>(std::clamp<Long>(yMax - a + w, st.lo + 1, height_));
  steps_.push_back(st);
  return true;
}

bool BandedApply::addDrops(const DropList& list) {
  if (list.hidPicture) return false;
  Step st;
  st.list = &list;
  st.id = next_;
  next_ += list.frags.size();
  steps_.push_back(st);
  return true;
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
  rowBand_.resize(static_cast<size_t>(height_));
  for (int b = 0; b < bands; ++b)
    for (int r = top_[static_cast<size_t>(b)]; r < top_[static_cast<size_t>(b) + 1]; ++r) rowBand_[static_cast<size_t>(r)] = static_cast<std::uint8_t>(b);
  rowLoad_.assign(static_cast<size_t>(height_), 0);
  loadHeight_ = height_;
}

void BandedApply::run(ModelState& m, Raster& gr, DrawPool& pool, int threads) {
  Surface& surface = gr.surface();
  const int bands = std::max(1, std::min({threads, height_, 255}));
  bands_ = bands;
  borders(bands);
  if (endsSize_ < bands) {
    ends_.reset(new BandEnd[static_cast<size_t>(bands)]);
    endsSize_ = bands;
  }
  for (int b = 0; b < bands; ++b) {
    BandEnd& e = ends_[static_cast<size_t>(b)];
    e.arrived.store(0);
    e.done.store(0);
    e.final = false;
    e.fillAt = e.pointAt = 0;
  }
  if (queuesSize_ < bands * bands) {
    queues_.reset(new Queue[static_cast<size_t>(bands * bands)]);
    queuesSize_ = bands * bands;
  }
  for (int q = 0; q < bands * bands; ++q) {
    queues_[static_cast<size_t>(q)].pushed.store(0);
    queues_[static_cast<size_t>(q)].popped.store(0);
    if (!queues_[static_cast<size_t>(q)].ring) queues_[static_cast<size_t>(q)].ring.reset(new std::uint32_t[kRing]);
  }
  while (static_cast<int>(rasters_.size()) < bands) rasters_.push_back(std::make_unique<Raster>(surface));
  // Each band takes one item of the run and stays in it until the frame is through: the pool's
  // window holds every band at once, so all of them run side by side.
  pool.run(
      static_cast<size_t>(bands), bands, [&](size_t b, size_t) { band(static_cast<int>(b), m, surface); },
      [](size_t, size_t) {});

  // What one thread would leave: the last step's projection and verdict.
  CameraState& cam = m.cam;
  const Step* lastStep = nullptr;
  for (auto s = steps_.rbegin(); s != steps_.rend(); ++s)
    if (!s->list || !s->list->frags.empty()) {
      lastStep = &*s;
      break;
    }
  if (lastStep && lastStep->list && lastStep->list->frags.back().kind() == DropFragment::kOutside) {
    cam.Xpic = lastStep->list->frags.back().X;
    cam.Ypic = lastStep->list->frags.back().Y;
    cam.FlagVisible = False;
  } else if (lastStep) {
    for (int b = 0; b < bands; ++b)
      if (ends_[static_cast<size_t>(b)].final) {
        cam.Xpic = ends_[static_cast<size_t>(b)].X;
        cam.Ypic = ends_[static_cast<size_t>(b)].Y;
        cam.FlagVisible = CBool(ends_[static_cast<size_t>(b)].visible);
      }
  }
  std::uint64_t fillAt = 0, pointAt = 0;
  for (int b = 0; b < bands; ++b) {
    const BandEnd& e = ends_[static_cast<size_t>(b)];
    if (e.fillAt > fillAt) {
      fillAt = e.fillAt;
      gr.fillColor = e.fill;
    }
    if (e.pointAt > pointAt) {
      pointAt = e.pointAt;
      gr.moveTo(e.curX, e.curY);
    }
  }
  for (const Step& s : steps_)
    if (s.list) {
      if (s.list->hidPicture) cam.pictureHidden = true;
      m.render.dropsEvaluated += s.list->drops;
    }
}

void BandedApply::band(int b, ModelState& m, Surface& surface) {
  const int lo = top_[static_cast<size_t>(b)], hi = top_[static_cast<size_t>(b) + 1];
  BandEnd& end = ends_[static_cast<size_t>(b)];
  CameraState& cam = m.cam;
  const Long W = m.GraphWidth, H = m.GraphHeight;
  const bool depth = cam.zbufWidth == W && cam.zbufHeight == H && !cam.Zbuf.empty();
  Long* zbuf = depth ? cam.Zbuf.data() : nullptr;
  Raster& gr = *rasters_[static_cast<size_t>(b)];
  gr.attach(surface);
  const int height = height_;
  const std::uint64_t finalId = next_ == 0 ? 0 : next_ - 1;
  std::uint32_t* load = rowLoad_.data();

  // A shared step: the topmost band it touches applies it once every band it touches has come
  // to it; the others wait until that band is through.
  auto share = [&](std::uint64_t id, int first, int last, auto&& apply) {
    if (first == last) {
      apply();
      return;
    }
    if (b == first) {
      for (int o = first + 1; o <= last; ++o) {
        std::atomic<std::uint64_t>& arrived = ends_[static_cast<size_t>(o)].arrived;
        WaitFor([&] { return arrived.load(std::memory_order_acquire) > id; });
      }
      apply();
      end.done.store(id + 1, std::memory_order_release);
    } else {
      end.arrived.store(id + 1, std::memory_order_release);
      std::atomic<std::uint64_t>& done = ends_[static_cast<size_t>(first)].done;
      WaitFor([&] { return done.load(std::memory_order_acquire) > id; });
    }
  };

  // The verdict of a drop or splash as ApplyJetDrops makes it, and the colour its box takes
  // (0 when not visible).
  auto decide = [&](const DropFragment& f, DropFragment::Kind kind, std::uint64_t id, bool& visible) {
    const Long X = f.X, Y = f.Y;
    visible = true;
    if (zbuf) {
      Long& cell = zbuf[static_cast<size_t>(X) + static_cast<size_t>(Y) * static_cast<size_t>(W)];
      visible = f.key < cell;
      if (visible) {
        cell = f.key;
        TouchZbuf(cam, X, Y);
      }
    }
    ++load[Y];
    if (id == finalId) {
      end.final = true;
      end.X = X;
      end.Y = Y;
      end.visible = visible;
    }
    if (!visible) return 0u;
    // The centre lies inside the picture, so the mixing always gives the colour.
    Long fill = static_cast<Long>(f.colour());
    MixColor(surface, X, Y, static_cast<Long>(f.colour()), kind == DropFragment::kSplash ? -0.5f : f.c, fill);
    const std::uint32_t c = static_cast<std::uint32_t>(fill);
    if (kind != DropFragment::kSplash) {
      end.fillAt = id + 1;
      end.fill = c;
    }
    return c;
  };
  // The box of a visible drop in colour c, its rows within [rlo, rhi).
  auto paint = [&](const DropFragment& f, std::uint32_t c, int rlo, int rhi) {
    const int X = f.X, Y = f.Y;
    const int x0 = X - f.left(), y0 = Y - f.up(), x1 = X + f.right(), y1 = Y + f.down();
    if (x1 - x0 <= 2 && y1 - y0 <= 2 && x0 >= 0 && y0 >= rlo && x1 <= surface.width && y1 <= rhi) {
      for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = surface.row(y);
        for (int x = x0; x < x1; ++x) row[x] = c;
      }
    } else {
      gr.fillEllipseBoxRows(x0, y0, x1, y1, c, rlo, rhi);
    }
  };
  // A drop wholly in this band's rows.
  auto drop = [&](const DropFragment& f, DropFragment::Kind kind, std::uint64_t id) {
    bool visible = false;
    const std::uint32_t c = decide(f, kind, id, visible);
    if (!visible) return;
    if (kind == DropFragment::kSplash)
      surface.row(f.Y)[f.X] = c;
    else
      paint(f, c, 0, height);
  };
  // Per band: the entries taken from it and those it had handed over at the last look; the
  // entries the band to it had taken at the last look.
  std::vector<std::uint64_t> taken(static_cast<size_t>(bands_), 0), handed(static_cast<size_t>(bands_), 0),
      seen(static_cast<size_t>(bands_), 0);

  // A stub as DrawNasadka draws it.
  auto stub = [&](const Step& st) {
    Long Xpic = 0, Ypic = 0;
    bool visible = false;
    gr.penStyle = kPenSolid;
    gr.fillStyle = kFillSolid;
    gr.penWidth = st.width;
    gr.penColor = kStubPen;
    gr.fillColor = kStubFill;
    for (std::uint32_t k = 0; k < st.count; ++k) {
      const StubPoint& p = points_[st.first + k];
      Xpic = p.X;
      Ypic = p.Y;
      visible = p.inside && DepthTest(cam, W, H, p.X, p.Y, p.key);
      if (st.shift) Xpic += st.liveIn3D ? -1 : 1;
      if (k == 0) gr.moveTo(static_cast<int>(Xpic), static_cast<int>(Ypic));
      if (visible) gr.lineTo(static_cast<int>(Xpic), static_cast<int>(Ypic));
    }
    end.fillAt = st.id + 1;
    end.fill = kStubFill;
    end.pointAt = st.id + 1;
    end.curX = gr.currentX();
    end.curY = gr.currentY();
    if (st.id == finalId) {
      end.final = true;
      end.X = Xpic;
      end.Y = Ypic;
      end.visible = visible;
    }
  };

  for (const Step& st : steps_) {
    if (!st.list) {
      if (st.hi <= lo || st.lo >= hi) continue;
      share(st.id, bandOfRow(st.lo), bandOfRow(st.hi - 1), [&] { stub(st); });
      continue;
    }
    const DropFragment* frags = st.list->frags.data();
    const size_t count = st.list->frags.size();
    for (size_t k = 0; k < count; ++k) {
      const DropFragment& f = frags[k];
      const DropFragment::Kind kind = f.kind();
      // A point off the picture changes only the last projection, which the run's end sets.
      if (kind == DropFragment::kOutside) continue;
      int rlo = 0, rhi = 0;
      RowsOf(f, kind, height, rlo, rhi);
      if (rhi <= lo || rlo >= hi) continue;
      const std::uint64_t id = st.id + k;
      if (rlo >= lo && rhi <= hi) {
        drop(f, kind, id);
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
            WaitFor([&] { return n - q.popped.load(std::memory_order_acquire) < kRing; });
            freed = q.popped.load(std::memory_order_acquire);
          }
          q.ring[n % kRing] = entry;
          q.pushed.store(n + 1, std::memory_order_release);
        }
        if (visible) paint(f, c, lo, hi);
        continue;
      }
      Queue& q = queue(owner, b);
      std::uint64_t& n = taken[static_cast<size_t>(owner)];
      std::uint64_t& avail = handed[static_cast<size_t>(owner)];
      if (n == avail) {
        WaitFor([&] { return q.pushed.load(std::memory_order_acquire) > n; });
        avail = q.pushed.load(std::memory_order_acquire);
      }
      const std::uint32_t entry = q.ring[n % kRing];
      ++n;
      q.popped.store(n, std::memory_order_release);
      if (entry & 0x80000000u) paint(f, entry & 0xFFFFFFu, lo, hi);
    }
  }
}

}  // namespace quillon
