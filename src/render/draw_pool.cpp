#include "render/draw_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string>

namespace quillon {

int DefaultDrawThreads() {
  static const int threads = [] {
    if (const char* env = std::getenv("QUILLON_THREADS")) {
      char* end = nullptr;
      const long v = std::strtol(env, &end, 10);
      if (end != env && *end == '\0' && v >= 1 && v <= 64) return static_cast<int>(v);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(cores == 0 ? 1 : (cores > 8 ? 8 : cores));
  }();
  return threads;
}

int ResolveDrawThreads(int requested) {
  if (requested <= 0) return DefaultDrawThreads();
  return requested > 64 ? 64 : requested;
}

DrawPool& DrawPool::Shared() {
  static DrawPool pool;
  return pool;
}

DrawPool::~DrawPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void DrawPool::grow(int helpers) {
  while (static_cast<int>(helpers_.size()) < helpers) {
    const int me = static_cast<int>(helpers_.size());
    const unsigned long long seen = generation_;
    helpers_.emplace_back([this, me, seen] { helperLoop(me, seen); });
  }
}

template <class Done>
void DrawPool::waitUntil(Waiters& w, Done&& done) {
  // Most waits are short (the next item is nearly done): spin first, then sleep rather than
  // take a core from the workers or from other programs.
  for (int spin = 0; spin < 2000; ++spin) {
    if (done()) return;
#if defined(__SSE2__)
    _mm_pause();
#endif
  }
  w.asleep.fetch_add(1);
  {
    std::unique_lock<std::mutex> lock(w.mutex);
    while (!done()) w.cv.wait_for(lock, std::chrono::milliseconds(2));
  }
  w.asleep.fetch_sub(1);
}

void DrawPool::signal(Waiters& w) {
  if (w.asleep.load() == 0) return;
  { std::lock_guard<std::mutex> lock(w.mutex); }
  w.cv.notify_all();
}

size_t DrawPool::appliedFloor() const {
  if (bandCount_ == 0) return applied_.load();
  size_t least = bands_[0].applied.load();
  for (int b = 1; b < bandCount_; ++b) least = std::min(least, bands_[b].applied.load());
  return least;
}

bool DrawPool::computeOne() {
  size_t k = next_.load();
  for (;;) {
    if (k >= n_ || k >= appliedFloor() + window_) return false;
    if (next_.compare_exchange_weak(k, k + 1)) break;
  }
  (*compute_)(k, k % window_);
  ready_[k % window_].store(k + 1);
  signal(caller_);
  return true;
}

void DrawPool::helperLoop(int me, unsigned long long seen) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    if (me >= wanted_) continue;
    busy_.fetch_add(1);
    lock.unlock();
    if (bandCount_ > 0) {
      bandLoop(me + 1);
      busy_.fetch_sub(1);
      lock.lock();
      continue;
    }
    while (next_.load() < n_) {
      if (computeOne()) continue;
      // The window is full: wait until the caller has applied half of it, or the items run out.
      waitUntil(helpersWaiting_, [&] {
        const size_t next = next_.load();
        return next >= n_ || next + window_ / 2 <= applied_.load() + window_;
      });
    }
    busy_.fetch_sub(1);
    lock.lock();
  }
}

void DrawPool::run(size_t n, int threads, const std::function<void(size_t, size_t)>& compute,
                   const std::function<void(size_t, size_t)>& apply) {
  if (threads <= 1 || n <= 1) {
    for (size_t k = 0; k < n; ++k) {
      compute(k, 0);
      apply(k, 0);
    }
    return;
  }
  const size_t window = Window(threads);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A helper joins a run only under the lock; one that woke too late for the last run may
    // still be leaving it, and must be gone before the run's values change.
    while (busy_.load() != 0) std::this_thread::yield();
    grow(threads - 1);
    if (readySize_ < window) {
      ready_.reset(new std::atomic<size_t>[window]);
      readySize_ = window;
    }
    for (size_t s = 0; s < window; ++s) ready_[s].store(0);
    compute_ = &compute;
    n_ = n;
    window_ = window;
    applied_.store(0);
    next_.store(0);
    wanted_ = threads - 1;
    ++generation_;
  }
  wake_.notify_all();
  const size_t quarter = std::max<size_t>(1, window / 4);
  for (size_t k = 0; k < n; ++k) {
    const size_t slot = k % window;
    while (ready_[slot].load() != k + 1) {
      if (computeOne()) continue;
      waitUntil(caller_, [&] { return ready_[slot].load() == k + 1; });
    }
    apply(k, slot);
    applied_.store(k + 1);
    // Helpers wait for half the window: waking them each quarter is soon enough.
    if ((k + 1) % quarter == 0 || k + 1 == n) signal(helpersWaiting_);
  }
  // Every item is computed; helpers still on their way out must leave before the caller's
  // compute goes out of scope.
  while (busy_.load() != 0) std::this_thread::yield();
}

}  // namespace quillon

namespace quillon {

bool DrawPool::advanceBand(int band) {
  BandProgress& p = bands_[band];
  // A band takes up an item once the band to its right is through it or waits in it: the boxes
  // of drops reach mostly leftwards, so started earlier it would only wait for that band.
  auto due = [&](size_t k) {
    if (k >= n_ || ready_[k % window_].load() != k + 1) return false;
    if (band + 1 >= bandCount_) return true;
    const BandProgress& right = bands_[band + 1];
    return right.applied.load() > k || right.blockedAt.load() == k + 1;
  };
  if (!due(p.applied.load())) return false;
  if (p.taken.exchange(true)) return false;
  bool moved = false;
  for (size_t k = p.applied.load(); due(k); ++k) {
    if (!(*applyBand_)(k, k % window_, band)) {
      p.blockedAt.store(k + 1);
      break;
    }
    p.blockedAt.store(0);
    p.applied.store(k + 1);
    moved = true;
    if (k + 1 == n_) bandsDone_.fetch_add(1);
  }
  p.taken.store(false);
  return moved;
}

void DrawPool::serviceBands() {
  if (bandCount_ == 0) return;
  for (int b = bandCount_ - 1; b >= 0; --b) advanceBand(b);
}

void DrawPool::bandLoop(int me) {
  // A thread keeps to a band of its own, whose columns stay in its cache, and computes while
  // that band waits; it takes up the other bands only when there is nothing to compute, going
  // from the right, since a band waits mostly for the one to its right.
  const int count = bandCount_;
  const int home = me < count ? me : -1;
  for (int idle = 0; bandsDone_.load() < count;) {
    if (home >= 0 && advanceBand(home)) {
      idle = 0;
      continue;
    }
    if (computeOne()) {
      idle = 0;
      continue;
    }
    bool moved = false;
    for (int b = count - 1; b >= 0; --b) moved |= b != home && advanceBand(b);
    if (moved) {
      idle = 0;
      continue;
    }
    if (++idle < 256) {
#if defined(__SSE2__)
      _mm_pause();
#endif
    } else {
      std::this_thread::yield();
    }
  }
}

void DrawPool::runBanded(size_t n, int threads, int bands, const std::function<void(size_t, size_t)>& compute,
                         const std::function<bool(size_t, size_t, int)>& apply) {
  bands = std::max(1, std::min(bands, kMaxBands));
  if (threads <= 1) {
    // Each band in turn as far as it can go, until all are through the item.
    std::vector<char> through(static_cast<size_t>(bands));
    for (size_t k = 0; k < n; ++k) {
      compute(k, 0);
      std::fill(through.begin(), through.end(), 0);
      for (int left = bands; left > 0;)
        for (int b = bands - 1; b >= 0; --b)
          if (!through[static_cast<size_t>(b)] && apply(k, 0, b)) {
            through[static_cast<size_t>(b)] = 1;
            --left;
          }
    }
    return;
  }
  const size_t window = Window(threads);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    while (busy_.load() != 0) std::this_thread::yield();
    grow(threads - 1);
    if (readySize_ < window) {
      ready_.reset(new std::atomic<size_t>[window]);
      readySize_ = window;
    }
    for (size_t s = 0; s < window; ++s) ready_[s].store(0);
    for (int b = 0; b < bands; ++b) {
      bands_[b].applied.store(0);
      bands_[b].taken.store(false);
      bands_[b].blockedAt.store(0);
    }
    bandsDone_.store(n == 0 ? bands : 0);
    bandCount_ = bands;
    applyBand_ = &apply;
    compute_ = &compute;
    n_ = n;
    window_ = window;
    applied_.store(0);
    next_.store(0);
    wanted_ = threads - 1;
    ++generation_;
  }
  wake_.notify_all();
  bandLoop(0);
  while (busy_.load() != 0) std::this_thread::yield();
  std::lock_guard<std::mutex> lock(mutex_);
  bandCount_ = 0;
}

}  // namespace quillon
