#pragma once
// The threads that compute the drops. Work is a run of items 0..n-1: any thread computes an
// item, and the items are applied strictly in their order, never more than a window of items
// behind the computing. In a plain run the calling thread applies every item and computes too
// while it would wait, so the run needs no helper to finish. In a banded run every thread owns
// one band of the picture and applies every item to it, in order, computing while it waits.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quillon {

// Threads a count of 0 stands for: QUILLON_THREADS when it holds a number from 1 to 64, else the
// machine's cores, at most 8.
int DefaultDrawThreads();
// A requested count made usable: 0 the default, else 1..64.
int ResolveDrawThreads(int requested);

class DrawPool {
 public:
  // The process's pool; its helpers start when a run first asks for them.
  static DrawPool& Shared();
  ~DrawPool();

  // Items compute into slot item % window() of the caller's buffers; window() is the number of
  // slots a run with this many threads needs.
  static size_t Window(int threads) { return static_cast<size_t>(threads) * 4; }

  // compute(item, slot) on threads - 1 helpers and the calling thread, apply(item, slot) on
  // the calling thread in order. With one thread everything runs on the calling thread, item by
  // item. compute must not throw.
  void run(size_t n, int threads, const std::function<void(size_t, size_t)>& compute,
           const std::function<void(size_t, size_t)>& apply);
  // compute(item, slot) as in run; apply(item, slot, band) brings band 0..threads - 1 through
  // the item, each band's items in order, one thread at a time per band. apply answers false
  // when the band must wait for another; it is called again for the same item later, on any
  // thread, and goes on from where it stopped. No thread ever blocks on a band: it takes up
  // another band or a piece to compute. A slot is reused once every band has applied its item.
  // For a compute of a banded run, between its parts: moves the bands that are due, so that a
  // band's item does not wait for its thread to finish a whole piece.
  void serviceBands();
  void runBanded(size_t n, int threads, int bands, const std::function<void(size_t, size_t)>& compute,
                 const std::function<bool(size_t, size_t, int)>& apply);

 private:
  void grow(int helpers);
  // A place to wait: the caller waits for an item to be computed, helpers for room in the
  // window; each is signalled apart, so that a finished item wakes only the caller.
  struct Waiters {
    std::mutex mutex;
    std::condition_variable cv;
    std::atomic<int> asleep{0};
  };
  // Waits until done() holds: a short spin, then asleep until signalled. Every change that can
  // make the condition true is followed by signal(w).
  template <class Done>
  static void waitUntil(Waiters& w, Done&& done);
  static void signal(Waiters& w);
  void helperLoop(int me, unsigned long long seen);
  void bandLoop(int me);
  bool advanceBand(int band);  // runs the band while it can; true if it made progress
  size_t appliedFloor() const;  // items every band has applied
  bool computeOne();  // claims and computes the next item within the window; false if none

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> helpers_;
  bool stopping_ = false;
  unsigned long long generation_ = 0;  // runs started, under mutex_
  int wanted_ = 0;                     // helpers that take part in the current run

  // The current run.
  const std::function<void(size_t, size_t)>* compute_ = nullptr;
  size_t n_ = 0, window_ = 1;
  std::atomic<size_t> next_{0};     // next item to claim
  std::atomic<size_t> applied_{0};  // items applied: slots below applied_ + window_ are free
  std::unique_ptr<std::atomic<size_t>[]> ready_;  // per slot: item + 1 once computed
  size_t readySize_ = 0;
  std::atomic<int> busy_{0};  // helpers inside the current run

  Waiters caller_, helpersWaiting_;

  // A banded run: each band's items applied, on a cache line of its own.
  struct alignas(64) BandProgress {
    std::atomic<size_t> applied{0};
    std::atomic<bool> taken{false};  // a thread is running the band
    std::atomic<size_t> blockedAt{0};  // item + 1 where it last had to wait for another band
  };
  static constexpr int kMaxBands = 64;
  BandProgress bands_[kMaxBands];
  int bandCount_ = 0;  // 0: a plain run
  const std::function<bool(size_t, size_t, int)>* applyBand_ = nullptr;
  std::atomic<int> bandsDone_{0};
};

}  // namespace quillon
