// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's stubs and drop fragments applied on several threads at once, each thread owning a
// band of picture rows, with the picture the one thread would draw.
//
// The jets come in items, computed by any of the threads into a window of slots. Every band
// takes the items in order and applies the part of each that lies in its rows, so that each
// pixel and depth cell is written by one thread, in the order one thread writes it; a band
// waiting for an item computes one meanwhile. While an item is computed its fragments are sorted
// into the bands their boxes touch, so that a band reads only its own.
//
// A drop's depth test and the colour it mixes from the pixel under it belong to the band of its
// centre; when its box reaches into other bands, that band hands them the verdict and the colour
// through a queue of their own, and they paint their rows of the box when they come to it. A band
// waits only when a neighbour has not yet come to a drop it needs, never for a neighbour to catch
// up with it. A stub across a border, whose line depends on the depth tests of its points, is
// drawn whole by the topmost band it touches once the others have come to it, while they wait;
// an item with a point behind the camera, whose fragments repeat the last projection of whatever
// came before, is applied by one thread while all the others wait.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/model_state.h"
#include "render/camera.h"
#include "render/live_streams.h"
#include "render/raster.h"

namespace quillon {

class DrawPool;

class BandedApply {
 public:
  BandedApply();
  ~BandedApply();
  BandedApply(const BandedApply&) = delete;
  BandedApply& operator=(const BandedApply&) = delete;

  // Filling a slot, from the thread that computes its item: the steps of the item in order.
  void clearSlot(size_t slot);
  // A stub projected by ProjectStub, as DrawNasadka draws it.
  void addStub(size_t slot, const ProjectedStub& stub, Long width, bool plan, bool liveIn3D);
  // A jet's fragments, applied as ApplyJetDrops applies them.
  void addDrops(size_t slot, const DropList& list);

  // compute(item, slot) computes an item and fills its slot, on any thread; serial(item, slot)
  // applies an item alone, with m and gr as one thread would have left them. Applies items
  // 0..n-1 in bands on threads of pool's threads, up to window items computed ahead, and leaves
  // in m and gr what one thread leaves: the last projection and its verdict, the fill, the
  // current point, the drops evaluated. The first lead items are computed and not applied.
  using ItemFn = std::function<void(size_t item, size_t slot)>;
  // Of the threads, bands apply (and compute between items while the next is not ready); the
  // others only compute.
  void run(ModelState& m, Raster& gr, DrawPool& pool, int threads, int bands, size_t n, size_t lead, size_t window,
           const ItemFn& compute, const ItemFn& serial);
  // The bands of the last run (0: none yet).
  int bands() const { return bands_; }

 private:
  struct Step {
    const DropList* list = nullptr;  // drops; else a stub
    std::uint32_t first = 0;         // the step's first position within its item
    // Drops: per band, the fragments whose rows reach it; the last point off the picture.
    std::vector<std::vector<std::uint32_t>> bins;
    long long outside = -1;
    Long outX = 0, outY = 0;
    // A stub: its points, its pen, the rows it may touch.
    std::uint32_t points = 0, count = 0;
    int width = 1;
    bool liveIn3D = false, shift = false;
    int lo = 0, hi = 0;
  };
  struct Slot {
    std::vector<Step> steps;
    size_t used = 0;  // steps of the current item
    std::vector<ProjectedStub::Point> points;
    std::uint32_t next = 0;  // positions within the item handed out
    bool serial = false;
    std::atomic<size_t> ready{0};  // 1 + the item it holds once computed
  };
  // What a band leaves of the sequence: the latest of it that it decided, each as 1 + position.
  // Kept by the band as it goes and written here only before it meets the others and at the end,
  // away from the counters the others watch.
  struct Latest {
    std::uint64_t lastAt = 0;  // the last projection
    Long X = 0, Y = 0;
    bool visible = false;
    std::uint64_t fillAt = 0;  // the fill
    std::uint32_t fill = 0;
    std::uint64_t pointAt = 0;  // the current point
    int curX = 0, curY = 0;
    long long drops = 0;
  };
  struct alignas(64) BandState {
    std::atomic<std::uint64_t> arrived{0};  // 1 + the shared step it stands at
    std::atomic<std::uint64_t> done{0};     // 1 + the last shared step it applied
    std::atomic<size_t> applied{0};         // items it is through
    alignas(64) Latest latest;
  };
  // The verdicts and colours band from hands to band to, in the order of the drops.
  struct alignas(64) Queue {
    std::atomic<std::uint64_t> pushed{0};
    alignas(64) std::atomic<std::uint64_t> popped{0};
    std::unique_ptr<std::uint32_t[]> ring;
  };
  static constexpr std::uint64_t kRing = 4096;
  Queue& queue(int from, int to) { return queues_[static_cast<size_t>(from * bands_ + to)]; }
  static std::uint64_t At(size_t item, std::uint64_t within) { return static_cast<std::uint64_t>(item) << 32 | within; }

  void borders(int bands);
  int bandOfRow(int y) const { return rowBand_[static_cast<size_t>(y)]; }
  void band(int b, ModelState& m, Raster& gr);
  bool computeOne();
  size_t slowest() const;  // items every band is through
  bool roomToCompute() const;
  // Puts the latest of every band into m and gr, and takes it back from them after an item
  // applied alone.
  void gather(ModelState& m, Raster& gr) const;

  int height_ = 0;
  int bands_ = 0;
  std::vector<int> top_;  // first row of each band, and the height at the end
  std::vector<std::uint8_t> rowBand_;
  // Fragments decided per row in the last run: where the next run puts its borders.
  std::vector<std::uint32_t> rowLoad_;
  int loadHeight_ = 0;
  std::unique_ptr<BandState[]> states_;
  int statesSize_ = 0;
  std::unique_ptr<Queue[]> queues_;
  int queuesSize_ = 0;
  std::vector<std::unique_ptr<Raster>> rasters_;
  std::vector<std::unique_ptr<Slot>> slots_;

  // The current run.
  const ItemFn* compute_ = nullptr;
  const ItemFn* serial_ = nullptr;
  size_t n_ = 0, lead_ = 0, window_ = 1;
  std::atomic<size_t> nextItem_{0};
};

}  // namespace quillon
