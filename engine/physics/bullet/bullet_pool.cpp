#include "engine/physics/bullet/bullet_pool.h"

#include <LinearMath/btAlignedAllocator.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

namespace pa {
namespace {

// Each block starts with a header naming its size class, so a free knows where it goes; the
// header keeps the caller's part aligned as the heap's own blocks are.
constexpr int kClasses = 8;               // blocks of 64 bytes to 8 KiB
constexpr uint32_t kFromHeap = kClasses;  // larger requests bypass the pool
constexpr size_t kSmallest = 64;

struct alignas(std::max_align_t) Header {
  uint32_t size_class;
};
constexpr size_t kHeader = sizeof(Header);

struct FreeBlock {
  FreeBlock* next;
};

class Pool {
 public:
  void* allocate(size_t size) {
    size_t total = size + kHeader;
    uint32_t c = size_class(total);
    void* block = nullptr;
    if (c != kFromHeap) {
      std::lock_guard lock(mutex_);
      if (FreeBlock* f = free_[c]) {
        free_[c] = f->next;
        block = f;
      }
    }
    if (!block) block = ::operator new(c == kFromHeap ? total : kSmallest << c);
    static_cast<Header*>(block)->size_class = c;
    return static_cast<char*>(block) + kHeader;
  }

  /// Puts `count` fresh blocks of size class `c` on its free list.
  void reserve(uint32_t c, int count) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < count; ++i) {
      void* block = ::operator new(kSmallest << c);
      free_[c] = new (block) FreeBlock{free_[c]};
    }
  }

  void release(void* p) {
    if (!p) return;
    void* block = static_cast<char*>(p) - kHeader;
    uint32_t c = static_cast<Header*>(block)->size_class;
    if (c == kFromHeap) {
      ::operator delete(block);
      return;
    }
    std::lock_guard lock(mutex_);
    free_[c] = new (block) FreeBlock{free_[c]};
  }

 private:
  static uint32_t size_class(size_t total) {
    if (total > kSmallest << (kClasses - 1)) return kFromHeap;
    size_t rounded = std::bit_ceil(total < kSmallest ? kSmallest : total);
    return static_cast<uint32_t>(std::countr_zero(rounded / kSmallest));
  }

  std::mutex mutex_;
  FreeBlock* free_[kClasses] = {};
};

// Never destroyed: Bullet objects may be freed during static destruction.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

void* pool_allocate(size_t size) { return pool().allocate(size); }
void pool_release(void* p) { pool().release(p); }

}  // namespace

void use_bullet_pool() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Pooled objects re-entering the world take broadphase entries (mostly the 128-byte
    // class): a stock made up front keeps a long ride's new peaks off the heap.
    constexpr int kStock[kClasses] = {512, 2048, 512, 256, 64, 16, 8, 4};
    for (uint32_t c = 0; c < kClasses; ++c) pool().reserve(c, kStock[c]);
    btAlignedAllocSetCustom(pool_allocate, pool_release);
  });
}

}  // namespace pa
