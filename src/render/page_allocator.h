// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An allocator for the few buffers that hold one entry per jet of a frame: large blocks are
// pages of their own, given back to the system when the buffer lets them go. From the heap, the
// blocks a buffer grows through in a frame of a new shape (the design changed, the key points
// shown) would stay behind as holes of a megabyte and more, resident and rarely filled again.
#include <cstddef>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define QUILLON_HAVE_MMAP 1
#endif

namespace quillon {

template <class T>
struct PageAllocator {
  using value_type = T;
  // Below this a block comes from the heap as usual.
  static constexpr std::size_t kOwnPages = 64 * 1024;

  PageAllocator() = default;
  template <class U>
  PageAllocator(const PageAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
#if defined(QUILLON_HAVE_MMAP)
    if (bytes >= kOwnPages) {
      void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      return static_cast<T*>(p);
    }
#endif
    return static_cast<T*>(::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
#if defined(QUILLON_HAVE_MMAP)
    if (bytes >= kOwnPages) {
      munmap(p, bytes);
      return;
    }
#endif
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const PageAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const PageAllocator<U>&) const {
    return false;
  }
};

}  // namespace quillon
