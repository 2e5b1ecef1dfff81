// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's stubs and drop fragments applied on several threads at once, each thread owning a
// band of picture rows, with the picture the one thread would draw.
//
// Every band walks the frame's steps in the jets' order and applies the part of each that lies
// in its rows, so that each pixel and depth cell is written by one thread, in the order one
// thread writes it. A drop's depth test and the colour it mixes from the pixel under it belong
// to the band of its centre; when its box reaches into other bands, that band hands them the
// verdict and the colour through a queue of their own, and they paint their rows of the box
// when they come to it. A band waits only when a neighbour has not yet come to a drop it needs,
// never for a neighbour to catch up with it. A stub across a border, whose line depends on the
// depth tests of its points, is drawn whole by the topmost band it touches once the others have
// come to it, while they wait.
#include <atomic>
#include <cstdint>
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

  // Starts the steps of a frame drawn into gr with the projection of m.
  void begin(const ModelState& m, const Raster& gr);
  // The stub of job, as DrawNasadka draws it. False when a point of it lies behind the camera:
  // the frame is then drawn by one thread.
  bool addStub(const JetJob& job, Long width, bool plan, bool liveIn3D);
  // A jet's fragments, applied as ApplyJetDrops applies them. False when the list repeats a
  // point behind the camera.
  bool addDrops(const DropList& list);
  // Applies the steps in bands on up to threads of pool's threads, and leaves in m and gr what
  // the steps applied one by one leave: the last projection and its verdict, the pen and fill,
  // the current point, the drops evaluated.
  void run(ModelState& m, Raster& gr, DrawPool& pool, int threads);
  // The bands of the last run.
  int bands() const { return bands_; }

 private:
  struct Step {
    const DropList* list = nullptr;  // drops; else a stub
    std::uint64_t id = 0;            // the step's first position in the frame's sequence
    // A stub: its points, its pen, the rows it may touch.
    std::uint32_t first = 0, count = 0;
    int width = 1;
    bool liveIn3D = false, shift = false;
    int lo = 0, hi = 0;
  };
  struct StubPoint {
    Long X, Y, key;
    bool inside;
  };
  // What a band leaves for the end of the run: the last of the sequence it decided.
  struct alignas(64) BandEnd {
    std::atomic<std::uint64_t> arrived{0};  // 1 + the shared step it stands at
    std::atomic<std::uint64_t> done{0};     // 1 + the last shared step it applied
    bool final = false;                     // it decided the sequence's last step
    Long X = 0, Y = 0;
    bool visible = false;
    std::uint64_t fillAt = 0;  // 1 + the step that set the fill last; 0: none
    std::uint32_t fill = 0;
    std::uint64_t pointAt = 0;  // 1 + the last stub it drew; 0: none
    int curX = 0, curY = 0;
  };

  // The verdicts and colours band from hands to band to, in the order of the drops.
  struct alignas(64) Queue {
    std::atomic<std::uint64_t> pushed{0};
    alignas(64) std::atomic<std::uint64_t> popped{0};
    std::unique_ptr<std::uint32_t[]> ring;
  };
  static constexpr std::uint64_t kRing = 4096;
  Queue& queue(int from, int to) { return queues_[static_cast<size_t>(from * bands_ + to)]; }

  void band(int b, ModelState& m, Surface& surface);
  void borders(int bands);
  int bandOfRow(int y) const { return rowBand_[static_cast<size_t>(y)]; }

  std::vector<Step> steps_;
  std::vector<StubPoint> points_;
  std::uint64_t next_ = 0;  // positions handed out so far
  Projection proj_;
  int width_ = 0, height_ = 0;
  int bands_ = 0;
  std::vector<int> top_;             // first row of each band, and the height at the end
  std::vector<std::uint8_t> rowBand_;
  // Fragments decided per row in the last run: where the next run puts its borders.
  std::vector<std::uint32_t> rowLoad_;
  int loadHeight_ = 0;
  std::unique_ptr<BandEnd[]> ends_;
  int endsSize_ = 0;
  std::vector<std::unique_ptr<Raster>> rasters_;
  std::unique_ptr<Queue[]> queues_;
  int queuesSize_ = 0;
};

}  // namespace quillon
