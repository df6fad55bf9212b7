// Memory that destroyed components leave behind, kept by size for the next ones: once a scene
// has made and dropped its copies (bubbles, falling effects, sound holders), making more takes
// nothing from the heap. Components are made and dropped on the main thread only.
//
// Built with the address sanitizer, nothing is kept (and the world keeps no destroyed objects
// either, see World::collect_garbage): kept memory would hide a use after destroy from it.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PA_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PA_HEAP_CHECKED 1
#endif
#endif

namespace pa {

class RecycledBlocks {
 public:
#if defined(PA_HEAP_CHECKED)
  static constexpr bool kKeeps = false;
#else
  /// Whether destroyed components' and objects' memory is kept for the next ones.
  static constexpr bool kKeeps = true;
#endif

  /// A block of `size` bytes, aligned for any object: a kept one when there is one.
  static void* take(std::size_t size);
  /// Keeps a block `take` gave, for the next block of its size.
  static void give_back(void* block, std::size_t size) noexcept;
};

}  // namespace pa
