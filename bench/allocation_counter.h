// Counts heap allocations made through the global operator new, so a benchmark can report
// allocations per iteration. Include from exactly one source of a benchmark program: it
// replaces the global allocation functions. While tracing is on, each allocation also writes
// "allocation" and its call stack to standard error (addr2line turns the addresses into lines).
#pragma once

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace pa::bench {

inline std::atomic<int64_t> g_allocations{0};

/// Allocations made since the program started.
inline int64_t allocations() { return g_allocations.load(std::memory_order_relaxed); }

/// Whether allocations write their call stacks; main thread only.
inline bool g_tracing = false;

inline void write_call_stack() {
  g_tracing = false;  // backtrace may allocate on its first use
  void* frames[32];
  const int count = backtrace(frames, 32);
  (void)!write(2, "allocation\n", 11);
  backtrace_symbols_fd(frames, count, 2);
  g_tracing = true;
}

}  // namespace pa::bench

// The replacements pair malloc with free; GCC cannot see that and warns at inlined deletes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  pa::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (pa::bench::g_tracing) pa::bench::write_call_stack();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
