// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/draw_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

DrawPool::~DrawPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // A run left open ends with the items already taken, so that its helpers leave it.
  n_.store(std::min(n_.load(), next_.load()));
  open_.store(false);
  signal(helpersWaiting_, true);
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
  // No spinning: a spinning waiter takes a core from the workers or from other programs, and its
  // CPU time is spent for no picture. A waiter asleep is signalled by every change that can make
  // its condition true; the timeout only bounds a wake-up that was decided against (a helper
  // left to be woken by another).
  if (done()) return;
  w.asleep.fetch_add(1);
  {
    std::unique_lock<std::mutex> lock(w.mutex);
    while (!done()) w.cv.wait_for(lock, std::chrono::milliseconds(2));
  }
  w.asleep.fetch_sub(1);
}

void DrawPool::signal(Waiters& w, bool all) {
  if (w.asleep.load() == 0) return;
  { std::lock_guard<std::mutex> lock(w.mutex); }
  if (all)
    w.cv.notify_all();
  else
    w.cv.notify_one();
}

bool DrawPool::computeOne() {
  size_t k = next_.load();
  for (;;) {
    if (k >= n_.load() || k >= applied_.load() + window_) return false;
    if (next_.compare_exchange_weak(k, k + 1)) break;
  }
  (*compute_)(k, k % window_);
  ready_[k % window_].store(k + 1);
  signal(caller_, true);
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
    while (next_.load() < n_.load() || open_.load()) {
      if (computeOne()) {
        // Helpers asleep for want of room are woken by those awake, one at a time while there is
        // room for them: a wake-up costs the thread that asks for it dearly (on a virtual machine
        // it may lose its core for a while), and the calling thread is the one that paints.
        const size_t next = next_.load();
        if (next < n_.load() && next + window_ / 2 <= applied_.load() + window_) signal(helpersWaiting_, false);
        continue;
      }
      // The window is full, or the items so far are taken: wait until the caller has applied
      // half of it and there is an item, or the run is over.
      waitUntil(helpersWaiting_, [&] {
        const size_t next = next_.load();
        if (next >= n_.load()) return !open_.load();
        return next + window_ / 2 <= applied_.load() + window_;
      });
    }
    busy_.fetch_sub(1);
    signal(caller_, true);
    lock.lock();
  }
}

void DrawPool::begin(int threads, const std::function<void(size_t, size_t)>& compute, size_t n, bool more) {
  const size_t window = Window(threads, more);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A helper joins a run only under the lock; one that woke too late for the last run may
    // still be leaving it, and must be gone before the run's values change.
    waitUntil(caller_, [&] { return busy_.load() == 0; });
    grow(threads - 1);
    if (readySize_ < window) {
      ready_.reset(new std::atomic<size_t>[window]);
      readySize_ = window;
    }
    for (size_t s = 0; s < window; ++s) ready_[s].store(0);
    compute_ = &compute;
    n_.store(n);
    open_.store(more);
    window_ = window;
    applied_.store(0);
    next_.store(0);
    wanted_ = threads - 1;
    ++generation_;
  }
  // Every helper is woken at once: the first of them arrives much sooner than any one alone
  // would (tens of microseconds rather than a millisecond on a virtual machine), though the
  // waking costs this thread more.
  wake_.notify_all();
}

void DrawPool::extend(size_t n) {
  if (n <= n_.load()) return;
  n_.store(n);
  signal(helpersWaiting_, true);
}

void DrawPool::applyOne(size_t k, const std::function<void(size_t, size_t)>& apply) {
  apply(k, k % window_);
  applied_.store(k + 1);
  // Helpers wait for half the window: waking them each quarter is soon enough, and only when
  // none is awake to do it.
  const size_t quarter = std::max<size_t>(1, window_ / 4);
  if ((k + 1) % quarter == 0 && busy_.load() <= helpersWaiting_.asleep.load()) signal(helpersWaiting_, false);
}

void DrawPool::applyReady(const std::function<void(size_t, size_t)>& apply) {
  // What is computed when the caller comes, and no more: the caller has work of its own that
  // the helpers wait for.
  const size_t n = n_.load();
  for (size_t k = applied_.load(); k < n && ready_[k % window_].load() == k + 1; ++k) applyOne(k, apply);
}

void DrawPool::finish(size_t n, const std::function<void(size_t, size_t)>& apply) {
  n_.store(std::max(n, n_.load()));
  open_.store(false);
  signal(helpersWaiting_, true);
  for (size_t k = applied_.load(); k < n; ++k) {
    const size_t slot = k % window_;
    while (ready_[slot].load() != k + 1) {
      if (computeOne()) continue;
      waitUntil(caller_, [&] { return ready_[slot].load() == k + 1; });
    }
    applyOne(k, apply);
  }
  // At the end every helper must leave; those still on their way out must be gone before the
  // caller's compute goes out of scope.
  signal(helpersWaiting_, true);
  waitUntil(caller_, [&] { return busy_.load() == 0; });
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
  begin(threads, compute, n, false);
  finish(n, apply);
}

}  // namespace quillon
