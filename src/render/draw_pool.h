// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The threads that compute the drops. Work is a run of items 0..n-1: any thread computes an
// item, and the calling thread applies the items strictly in their order, never more than a
// window of items behind the computing. The calling thread computes too while it would wait, so
// a run needs no helper to finish.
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
  // The helpers start when a run first asks for them.
  DrawPool() = default;
  DrawPool(const DrawPool&) = delete;
  DrawPool& operator=(const DrawPool&) = delete;
  ~DrawPool();

  // Items compute into slot item % window() of the caller's buffers; window() is the number of
  // slots a run with this many threads needs. Each slot holds an item's drop lists, so the
  // window is what the lists cost: three items a thread keep the helpers busy in a run of items
  // known at its start (four were no faster, and held 0.5 MB more of lists at 16 x 64). A run
  // whose items arrive while it runs (begin()) keeps more of them in hand: its caller applies
  // them only between its own work, and helpers that fill the window sleep until half of it is
  // free.
  static size_t Window(int threads, bool arriving = false) { return static_cast<size_t>(threads) * (arriving ? 6 : 3); }

  // compute(item, slot) on threads - 1 helpers and the calling thread, apply(item, slot) on
  // the calling thread in order. With one thread everything runs on the calling thread, item by
  // item. compute must not throw.
  void run(size_t n, int threads, const std::function<void(size_t, size_t)>& compute,
           const std::function<void(size_t, size_t)>& apply);

  // A run whose items arrive while it runs, for a caller that has work of its own between them:
  // begin() opens it with n items, extend(n) lets items 0..n-1 be computed, applyReady() applies
  // in order those already computed without waiting for any, and finish(n) takes the last count,
  // applies the rest (computing while it would wait) and closes the run. compute and apply as
  // for run(); compute must stay valid until finish() returns.
  void begin(int threads, const std::function<void(size_t, size_t)>& compute, size_t n = 0, bool more = true);
  void extend(size_t n);
  void applyReady(const std::function<void(size_t, size_t)>& apply);
  void finish(size_t n, const std::function<void(size_t, size_t)>& apply);

 private:
  void grow(int helpers);
  // A place to wait: the caller waits for an item to be computed, helpers for room in the
  // window; each is signalled apart, so that a finished item wakes only the caller.
  struct Waiters {
    std::mutex mutex;
    std::condition_variable cv;
    std::atomic<int> asleep{0};
  };
  // Waits until done() holds, asleep until signalled. Every change that can
  // make the condition true is followed by signal(w, ...).
  template <class Done>
  static void waitUntil(Waiters& w, Done&& done);
  // Wakes every waiter, or one.
  static void signal(Waiters& w, bool all);
  void helperLoop(int me, unsigned long long seen);
  bool computeOne();  // claims and computes the next item within the window; false if none
  void applyOne(size_t k, const std::function<void(size_t, size_t)>& apply);  // item k, computed, in its turn

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> helpers_;
  bool stopping_ = false;
  unsigned long long generation_ = 0;  // runs started, under mutex_
  int wanted_ = 0;                     // helpers that take part in the current run

  // The current run.
  const std::function<void(size_t, size_t)>* compute_ = nullptr;
  std::atomic<size_t> n_{0};       // items that may be computed
  std::atomic<bool> open_{false};  // more items may come
  size_t window_ = 1;
  std::atomic<size_t> next_{0};     // next item to claim
  std::atomic<size_t> applied_{0};  // items applied: slots below applied_ + window_ are free
  std::unique_ptr<std::atomic<size_t>[]> ready_;  // per slot: item + 1 once computed
  size_t readySize_ = 0;
  std::atomic<int> busy_{0};  // helpers inside the current run

  Waiters caller_, helpersWaiting_;
};

}  // namespace quillon
